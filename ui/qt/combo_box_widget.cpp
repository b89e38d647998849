#include "combo_box_widget.h"

#include "control_view.h"
#include "qt_text.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>

namespace huemill {

// QComboBox activates the item matching the typed text when the edit field's editing ends
// (Return, or the focus leaving): that is not the user choosing an item, so activations while
// the field handles those events are not passed on.
class ComboBoxWidget::EditField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    bool finishingEdit() const { return m_finishing; }

protected:
    void focusOutEvent(QFocusEvent* event) override {
        m_finishing = true;
        QLineEdit::focusOutEvent(event);
        m_finishing = false;
    }
    void keyPressEvent(QKeyEvent* event) override {
        const bool finishing = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        m_finishing = finishing;
        QLineEdit::keyPressEvent(event);
        m_finishing = false;
    }

private:
    bool m_finishing = false;
};

ComboBoxWidget::ComboBoxWidget(ComboBox& model, QWidget* parent)
    : QComboBox(parent)
    , m_model(model)
    , m_items(model) {
    setEditable(true);
    m_editField = new EditField(this);
    setLineEdit(m_editField);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    // Sizing to the contents would measure every item; the layout gives the size.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(1);
    setModel(&m_items);
    if (auto* list = qobject_cast<QListView*>(view()))
        list->setUniformItemSizes(true);
    nameWidget(*this, m_model);

    connect(this, &QComboBox::activated, this, [this](int index) {
        if (!m_editField->finishingEdit())
            m_model.userSelect(index);
        showModel();
    });
    connect(m_editField, &QLineEdit::textEdited, this,
        [this](const QString& text) { m_model.userType(fromQt(text)); });
    // The selection and text QComboBox picks by itself as items come and go are put right when
    // the model's view change follows.
    m_model.onItemsChange = [this](ComboBox::ItemsChange change) { m_items.itemsChanged(change); };
    m_model.onViewChange = [this] { showModel(); };
    showModel();
}

ComboBoxWidget::~ComboBoxWidget() {
    m_model.onViewChange = nullptr;
    m_model.onItemsChange = nullptr;
}

void ComboBoxWidget::showModel() {
    if (currentIndex() != m_model.itemIndex())
        setCurrentIndex(m_model.itemIndex());
    const QString shown = toQt(m_model.text());
    if (m_editField->text() != shown)
        m_editField->setText(shown);
    mirrorControlState(*this, m_model);
}

} // namespace huemill
