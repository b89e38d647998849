// A single-line edit box. A text set from code that changes the text runs the change handler in
// a failure unit of its own, so the setting code goes on whatever the handler does. A user's
// edit is one unit, with the handler inside it.
#pragma once

#include "control.h"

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

    // User action: the user typed, deleted, pasted or cut, leaving this text.
    void userEdit(Text newText);

protected:
    void textChanged() override;

private:
    void placeCaretAtEnd();

    bool m_readOnly = false;
    std::size_t m_selectionStart = 0;
    std::size_t m_selectionLength = 0;
};

} // namespace huemill
