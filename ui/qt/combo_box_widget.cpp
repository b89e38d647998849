#include "combo_box_widget.h"

#include "control_view.h"
#include "qt_text.h"

#include <QItemDelegate>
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

namespace {

// Draws the drop-down rows as a combo box does, each of one fixed height.
class FixedHeightRows : public QItemDelegate {
public:
    FixedHeightRows(int height, QObject* parent)
        : QItemDelegate(parent)
        , m_height(height) { }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return { QItemDelegate::sizeHint(option, index).width(), m_height };
    }

private:
    int m_height;
};

} // namespace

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
    m_model.onItemsChange = [this](ComboBox::ItemsChange change) {
        m_items.itemsChanged(change);
        showModel();
    };
    m_model.onViewChange = [this] { showModel(); };
    showModel();
}

ComboBoxWidget::~ComboBoxWidget() {
    m_model.onViewChange = nullptr;
    m_model.onItemsChange = nullptr;
}

void ComboBoxWidget::setItemHeight(int height) {
    setItemDelegate(new FixedHeightRows(height, this));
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
