#include "qt/widgets/edit_box_widget.h"

#include "qt/text/qt_text.h"
#include "qt/widgets/control_view.h"

namespace huemill {

EditBoxWidget::EditBoxWidget(EditBox& model, QWidget* parent)
    : SingleLineEdit(model.codePage(), parent)
    , m_model(model) {
    nameWidget(*this, m_model);
    // textEdited comes from the user only: typing, deleting, pasting, dropping, cutting, undoing,
    // dragging text out of the field, and an assistive technology setting its text.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        const bool outer = m_userEditing;
        m_userEditing = true;
        // A text the code page cannot hold is refused, as the model refuses any edit of a
        // read-only box: the field shows the model's text again.
        if (const auto edit = userEdit(text))
            m_model.userEdit(*edit);
        showModel();
        m_userEditing = outer;
    });
    m_viewChange = m_model.viewChanged.connect([this] { showModel(); });
    showModel();
}

std::optional<FieldState> EditBoxWidget::userUndo(const FieldState& now) {
    auto back = m_model.userUndo(now);
    showModel();
    return back;
}

void EditBoxWidget::showModel() {
    const QString shown = toQt(m_model.codePage(), m_model.text());
    const bool replaced = text() != shown;
    if (replaced)
        programChange([&] { setText(shown); });
    setReadOnly(m_model.readOnly());
    mirrorControlState(*this, m_model);
    if (replaced || !m_userEditing)
        showSelection();
}

void EditBoxWidget::showSelection() {
    const Text& bytes = m_model.text();
    const int start = positionOf(codePage(), bytes, m_model.selectionStart());
    const int length
        = positionOf(codePage(), bytes, m_model.selectionStart() + m_model.selectionLength())
        - start;
    if (length == 0) {
        if (hasSelectedText() || cursorPosition() != start)
            setCursorPosition(start);
    } else if (selectionStart() != start || selectionLength() != length) {
        setSelection(start, length);
    }
}

} // namespace huemill
