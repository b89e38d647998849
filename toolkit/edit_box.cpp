#include "edit_box.h"

#include "application.h"

#include <algorithm>

namespace huemill {

void EditBox::setSelection(std::size_t start, std::size_t length) {
    m_selectionStart = std::min(start, text().size());
    m_selectionLength = std::min(length, text().size() - m_selectionStart);
    notifyView();
}

void EditBox::copySelectionToClipboard() {
    app().platform().setClipboardText(selectedText());
}

void EditBox::userEdit(Text newText) {
    app().runUnit([&] {
        if (!replaceText(std::move(newText)))
            return;
        placeCaretAtEnd();
        if (onChange)
            onChange();
    });
}

void EditBox::textChanged() {
    placeCaretAtEnd();
    notifyView();
    if (onChange)
        app().runUnit(onChange);
}

void EditBox::placeCaretAtEnd() {
    m_selectionStart = text().size();
    m_selectionLength = 0;
}

} // namespace huemill
