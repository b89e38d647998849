// A top-level window: caption, outer size in pixels (the top-left corner stays when it changes),
// the stay-on-top style, the hint display, the keyboard focus and the menu shortcuts, which run
// before the focused control sees the key.
#pragma once

#include "control.h"

#include <vector>

namespace huemill {

class MenuItem;

class Window : public Control {
public:
    using Control::Control;

    int width() const { return m_width; }
    int height() const { return m_height; }
    void setWidth(int width);
    void setHeight(int height);

    bool stayOnTop() const { return m_stayOnTop; }
    // Changes the style only: every control keeps its state.
    void setStayOnTop(bool stayOnTop);

    bool showHint() const { return m_showHint; }
    void setShowHint(bool showHint);

    // The control that has the keyboard focus, or none.
    const Control* focusedControl() const { return m_focused; }
    void setFocus(Control& control);
    // The view reports where the user moved the focus.
    void userFocus(Control* control) { m_focused = control; }

    void addMenuItem(MenuItem& item) { m_menuItems.push_back(&item); }
    // User action: a key pressed anywhere in the window. Runs the click of the item with that
    // shortcut, if the item is enabled, and tells whether the key is a menu shortcut at all.
    bool userShortcut(const Text& shortcut);

    bool closed() const { return m_closed; }
    // Closing the main window ends the program.
    void close();

private:
    int m_width = 0;
    int m_height = 0;
    bool m_stayOnTop = false;
    bool m_showHint = true;
    bool m_closed = false;
    Control* m_focused = nullptr;
    std::vector<MenuItem*> m_menuItems;
};

} // namespace huemill
