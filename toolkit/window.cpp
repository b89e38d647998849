/*
 * Holds the window's state and looks up its controls and menu items in the lists they registered
 * in. The property setters notify the view only when the value differs, while setFocus notifies on
 * each call.
 */
#include "window.h"

#include "menu_item.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace huemill {

void Window::setWidth(int width) {
    if (width == m_width)
        return;
    m_width = width;
    notifyView();
}

void Window::setHeight(int height) {
    if (height == m_height)
        return;
    m_height = height;
    notifyView();
}

void Window::setStayOnTop(bool stayOnTop) {
    if (stayOnTop == m_stayOnTop)
        return;
    m_stayOnTop = stayOnTop;
    notifyView();
}

void Window::setShowHint(bool showHint) {
    if (showHint == m_showHint)
        return;
    m_showHint = showHint;
    notifyView();
}

void Window::setFocus(Control& control) {
    m_focused = &control;
    notifyView();
}

// The window's own name is tried first, then the controls in the order they were made, so the
// first match wins if a name occurs twice.
Control& Window::control(std::string_view name) {
    if (name == this->name())
        return *this;
    for (Control* control : m_controls) {
        if (control->name() == name)
            return *control;
    }
    throw std::logic_error("no control named " + std::string(name) + " in " + this->name());
}

std::string Window::wrongKind(const Control& control, const std::type_info& kind) {
    // The demangled name is allocated with malloc, hence std::free as the deleter. When demangling
    // fails the pointer is null, and the raw type name is used instead.
    auto readable = [](const std::type_info& type) {
        int status = 0;
        const std::unique_ptr<char, void (*)(void*)> name {
            abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free
        };
        return std::string(status == 0 ? name.get() : type.name());
    };
    return "the control " + control.name() + " is a " + readable(typeid(control)) + ", not a "
        + readable(kind);
}

bool Window::userShortcut(const Text& shortcut) {
    for (MenuItem* item : m_menuItems) {
        // Items without a shortcut of their own never answer a key.
        if (!item->shortcut().empty() && item->shortcut() == shortcut) {
            // A disabled item's shortcut does nothing, and the focused control does not get it.
            item->userClick();
            // Only the first item with the shortcut is clicked. Returning here also keeps the loop
            // off m_menuItems after a handler that may have changed the list.
            return true;
        }
    }
    return false;
}

void Window::close() {
    if (m_closed)
        return;
    m_closed = true;
    notifyView();
}

} // namespace huemill
