/*
 * Holds the main window's state and tells the view when it changes. The setters return early on an
 * equal value, so repeated calls cause no extra notification.
 */
#include "window.h"

#include "menu_item.h"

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

// Notifies even when the control already has the focus, unlike the setters above.
void Window::setFocus(Control& control) {
    m_focused = &control;
    notifyView();
}

// The first item with an equal shortcut text takes the key, and later duplicates are not reached.
bool Window::userShortcut(const Text& shortcut) {
    for (MenuItem* item : m_menuItems) {
        if (item->shortcut() == shortcut) {
            // A disabled item's shortcut does nothing, and the focused control does not get it.
            item->userClick();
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
