#include "edit_box.h"

#include "application.h"

#include <algorithm>

namespace huemill {

void EditBox::setSelection(std::size_t start, std::size_t length) {
    m_selectionStart = std::min(start, text().size());
    // The start is already clamped, so the subtraction cannot wrap: in 5 bytes, start 3 and length
    // 10 select 2.
    m_selectionLength = std::min(length, text().size() - m_selectionStart);
    notifyView();
}

void EditBox::copySelectionToClipboard() {
    app().platform().setClipboardText(selectedText());
}

void EditBox::userEdit(const FieldEdit& edit) {
    // Only the program writes a read-only box, whatever reaches the field on screen.
    if (m_readOnly)
        return;
    app().runUnit([&] {
        if (!replaceEditedText(edit.after.text))
            return;
        // Before the handler, which may set a text of its own and so end the step.
        m_undo.edited(edit, text());
        userChanged();
    });
}

void EditBox::userEdit(Text newText) {
    const std::size_t end = newText.size();
    userEdit({ { text(), m_selectionStart, m_selectionStart + m_selectionLength },
        { std::move(newText), end, end }, {} });
}

std::optional<FieldState> EditBox::userUndo(const FieldState& now) {
    if (!undoAvailable())
        return std::nullopt;
    // Swapped before the handler runs, so that a text the handler sets ends the new step.
    FieldState back = m_undo.undo(now);
    app().runUnit([&] {
        if (replaceText(back.text))
            userChanged();
    });
    return back;
}

void EditBox::textChanged() {
    m_undo.clear();
    placeCaretAtEnd();
    notifyView();
    if (onChange)
        app().runUnit(onChange);
}

void EditBox::userChanged() {
    placeCaretAtEnd();
    if (onChange)
        onChange();
}

void EditBox::placeCaretAtEnd() {
    m_selectionStart = text().size();
    m_selectionLength = 0;
}

} // namespace huemill
