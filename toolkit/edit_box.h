// A single-line edit box. A text set from code that changes the text runs the change handler in
// a failure unit of its own, so the setting code goes on whatever the handler does. A user's
// edit is one unit, with the handler inside it. It keeps the one undo step (edit_undo.h): each
// user's edit that changes the text makes it, a text set from code ends it, and the user's undo
// is an edit like any other.
#pragma once

#include "control.h"
#include "edit_undo.h"

#include <optional>

namespace huemill {

class EditBox : public Control {
public:
    using Control::Control;

    std::function<void()> onChange;

    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    // The selection as a byte range of the text.
    std::size_t selectionStart() const { return m_selectionStart; }
    std::size_t selectionLength() const { return m_selectionLength; }
    Text selectedText() const { return text().substr(m_selectionStart, m_selectionLength); }
    // Always tells the view, so that it shows the selection again if the user changed it there.
    void setSelection(std::size_t start, std::size_t length);
    void selectAll() { setSelection(0, text().size()); }
    // Puts the selected text on the clipboard as plain text.
    void copySelectionToClipboard();

    // User actions. An edit: the user typed, deleted, pasted, cut or dropped text, leaving the
    // field as edit.after. One that leaves the text as it was (cut to the box's limit) changes
    // nothing, the undo step included.
    void userEdit(const FieldEdit& edit);
    // An edit known only by the text it leaves: the selection before it is the box's own.
    void userEdit(Text newText);
    bool undoAvailable() const { return !m_readOnly && m_undo.available(); }
    // Undo, with the field as it is now: the field before the last edit comes back as the user's
    // edit; returned for the view to show its selection. Nothing when there is no step to take.
    std::optional<FieldState> userUndo(const FieldState& now);

protected:
    void textChanged() override;

private:
    void placeCaretAtEnd();
    // What follows a user's edit or undo that changed the text.
    void userChanged();

    bool m_readOnly = false;
    std::size_t m_selectionStart = 0;
    std::size_t m_selectionLength = 0;
    EditUndo m_undo;
};

} // namespace huemill
