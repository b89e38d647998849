// A menu item: caption, check mark, enabled state and an optional shortcut such as "Ctrl+X" or
// "F1". A click on a disabled item does nothing.
#pragma once

#include "control.h"

namespace huemill {

class MenuItem : public Control {
public:
    using Control::Control;

    std::function<void()> onClick;

    const Text& shortcut() const { return m_shortcut; }
    void setShortcut(Text shortcut) { m_shortcut = std::move(shortcut); }
    bool checked() const { return m_checked; }
    void setChecked(bool checked);

    // User action: choosing the item in the menu, or pressing its shortcut.
    void userClick();

private:
    Text m_shortcut;
    bool m_checked = false;
};

} // namespace huemill
