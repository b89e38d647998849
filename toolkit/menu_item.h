// A menu item: caption, check mark, enabled state and an optional shortcut such as "Ctrl+X" or
// "F1". A click on a disabled item does nothing. An item of a window registers with it as a menu
// item too, so that the window finds the item of a shortcut among its items alone.
#pragma once

#include "control.h"

namespace huemill {

class MenuItem : public Control {
public:
    MenuItem(Application& app, std::string name)
        : Control(app, std::move(name)) { }
    MenuItem(Window& window, std::string name);
    ~MenuItem() override;

    std::function<void()> onClick;

    const Text& shortcut() const { return m_shortcut; }
    void setShortcut(Text shortcut) { m_shortcut = std::move(shortcut); }
    bool checked() const { return m_checked; }
    void setChecked(bool checked);

    // User action: choosing the item in the menu, or pressing its shortcut.
    void userClick();

private:
    Window* m_window = nullptr; // the window it registered with, if any
    Text m_shortcut;
    bool m_checked = false;
};

} // namespace huemill
