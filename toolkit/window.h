// A top-level window: caption, outer size in pixels (the top-left corner stays when it changes),
// the stay-on-top style, the hint display, the keyboard focus and the menu shortcuts, which run
// before the focused control sees the key. Its controls register with it as they are made, and
// it finds them by name, checking the kind: a name or kind that is not there throws.
#pragma once

#include "control.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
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

    // The window's controls in the order they were made; the window itself is not among them.
    const std::vector<Control*>& controls() const { return m_controls; }
    // The control of that name, or the window itself. Throws std::logic_error naming what was
    // asked for when there is no such control or it is of another kind.
    Control& control(std::string_view name);
    template<typename Kind> Kind& control(std::string_view name) {
        Control& found = control(name);
        if (auto* ofKind = dynamic_cast<Kind*>(&found))
            return *ofKind;
        throw std::logic_error(wrongKind(found, typeid(Kind)));
    }

    // User action: a key pressed anywhere in the window. Runs the click of the menu item with
    // that shortcut, if the item is enabled, and tells whether the key is a menu shortcut at all.
    bool userShortcut(const Text& shortcut);

    bool closed() const { return m_closed; }
    // Closing the main window ends the program.
    void close();

private:
    friend class Control;
    friend class MenuItem;
    void adopt(Control& control) { m_controls.push_back(&control); }
    void release(Control& control) { std::erase(m_controls, &control); }
    void adoptMenuItem(MenuItem& item) { m_menuItems.push_back(&item); }
    void releaseMenuItem(MenuItem& item) { std::erase(m_menuItems, &item); }
    static std::string wrongKind(const Control& control, const std::type_info& kind);

    int m_width = 0;
    int m_height = 0;
    bool m_stayOnTop = false;
    bool m_showHint = true;
    bool m_closed = false;
    Control* m_focused = nullptr;
    std::vector<Control*> m_controls;
    std::vector<MenuItem*> m_menuItems;
};

} // namespace huemill
