#include "qt/widgets/combo_box_widget.h"

#include "qt/accessibility/combo_box_accessible.h"
#include "qt/text/qt_text.h"
#include "qt/text/single_line_edit.h"
#include "qt/widgets/control_view.h"

#include <QItemDelegate>
#include <QKeyEvent>
#include <QListView>
#include <QTimer>

namespace huemill {

// QComboBox activates the item matching the typed text when the edit field's editing ends
// (Return, or the focus leaving): that is not the user choosing an item, so activations while
// the field handles those events are not passed on.
class ComboBoxWidget::EditField : public SingleLineEdit {
public:
    using SingleLineEdit::SingleLineEdit;
    using SingleLineEdit::userEdit;

    bool finishingEdit() const { return m_finishing; }

protected:
    // While the list is open, and as it closes, QComboBox sets the field to the item the user
    // chooses there.
    bool takesOutsideText() const override {
        return !box().view()->isVisible() && !box().m_listClosing;
    }
    bool undoAvailable() const override { return box().m_model.undoAvailable(); }
    const Text& shownBytes() const override { return box().m_model.text(); }
    std::optional<FieldState> userUndo(const FieldState& now) override {
        auto back = box().m_model.userUndo(now);
        box().showModel();
        return back;
    }

    void focusOutEvent(QFocusEvent* event) override {
        m_finishing = true;
        programChange([&] { SingleLineEdit::focusOutEvent(event); });
        m_finishing = false;
    }
    void keyPressEvent(QKeyEvent* event) override {
        const bool finishing = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        m_finishing = finishing;
        if (finishing)
            programChange([&] { SingleLineEdit::keyPressEvent(event); });
        else
            SingleLineEdit::keyPressEvent(event);
        m_finishing = false;
    }

private:
    ComboBoxWidget& box() const { return *static_cast<ComboBoxWidget*>(parentWidget()); }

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

// The drop-down list. A key that moves its highlight selects the item, as the arrow keys do on
// the closed box, and moves from the selected item (from none: to the first), wherever the
// pointer or the focus left the highlight. Typing in the list does not search it.
class ComboBoxWidget::ListView : public QListView {
public:
    ListView(const ComboBox& model, std::function<void(int)> selectRow)
        : m_model(model)
        , m_selectRow(std::move(selectRow)) {
        setUniformItemSizes(true);
    }

    void keyboardSearch(const QString&) override { }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const QModelIndex selected = QListView::model()->index(m_model.itemIndex(), 0);
        selectionModel()->setCurrentIndex(selected, QItemSelectionModel::ClearAndSelect);
        QListView::keyPressEvent(event);
        if (currentIndex() != selected && currentIndex().isValid())
            m_selectRow(currentIndex().row());
    }

private:
    const ComboBox& m_model;
    std::function<void(int)> m_selectRow;
};

ComboBoxWidget::ComboBoxWidget(ComboBox& model, QWidget* parent)
    : QComboBox(parent)
    , m_model(model)
    , m_items(model) {
    installComboBoxAccessibility();
    setEditable(true);
    m_editField = new EditField(m_model.codePage(), this);
    setLineEdit(m_editField);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    // Sizing to the contents would measure every item; the layout gives the size.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(1);
    setModel(&m_items);
    setView(new ListView(m_model, [this](int row) { selectFromList(row); }));
    nameWidget(*this, m_model);

    connect(this, &QComboBox::activated, this, [this](int index) {
        // Return or a click on the item the list's keys have just selected changes nothing.
        const bool selectedAlready = index == m_listSelected;
        m_listSelected = -1;
        if (!m_editField->finishingEdit() && !selectedAlready)
            m_model.userSelect(index);
        showModel();
    });
    // The field shows what the model kept, also when a typed character did not fit or the code
    // page cannot hold the text.
    connect(m_editField, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (const auto edit = m_editField->userEdit(text))
            m_model.userType(*edit);
        showModel();
    });
    // The selection and text QComboBox picks by itself as items come and go are put right when
    // the model's view change follows.
    m_itemsChange = m_model.itemsChanged.connect([this](ComboBox::ItemsChange change) {
        m_editField->programChange([&] { m_items.itemsChanged(change); });
    });
    m_viewChange = m_model.viewChanged.connect([this] { showModel(); });
    showModel();
}

void ComboBoxWidget::setItemHeight(int height) {
    setItemDelegate(new FixedHeightRows(height, this));
}

void ComboBoxWidget::showPopup() {
    m_listSelected = -1;
    QComboBox::showPopup();
}

void ComboBoxWidget::hidePopup() {
    // Qt asks for this also when the box is hidden with its list closed: nothing closes then.
    if (!view()->isVisible()) {
        QComboBox::hidePopup();
        return;
    }
    m_listClosing = true;
    QComboBox::hidePopup();
    // Qt hides the list before it shows and activates the item a click or Return chose there;
    // after that, what the list's keys selected is no longer the item on show.
    QTimer::singleShot(0, this, [this] {
        m_listClosing = false;
        m_listSelected = -1;
    });
}

void ComboBoxWidget::selectFromList(int row) {
    m_listSelected = row;
    m_model.userSelect(row);
    showModel();
}

bool ComboBoxWidget::event(QEvent* event) {
    // The box's own keys and wheel make QComboBox set the field to an item; the user's typing
    // reaches the field as edits of its own.
    // Events come before the field exists too, while the box is being made.
    if (!m_editField)
        return QComboBox::event(event);
    bool handled = false;
    m_editField->programChange([&] { handled = QComboBox::event(event); });
    return handled;
}

void ComboBoxWidget::showModel() {
    m_editField->programChange([&] {
        if (currentIndex() != m_model.itemIndex())
            setCurrentIndex(m_model.itemIndex());
        const QString shown = toQt(m_model.codePage(), m_model.text());
        if (m_editField->text() != shown)
            m_editField->setText(shown);
    });
    mirrorControlState(*this, m_model);
}

} // namespace huemill
