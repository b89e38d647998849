/*
 * Keeps an item on its window's menu item list for its lifetime and tells the view of check
 * changes.
 */
#include "menu_item.h"

#include "application.h"
#include "window.h"

namespace huemill {

MenuItem::MenuItem(Window& window, std::string name)
    : Control(window, std::move(name))
    , m_window(&window) {
    window.adoptMenuItem(*this);
}

MenuItem::~MenuItem() {
    // Null for an item made on the application alone.
    if (m_window)
        m_window->releaseMenuItem(*this);
}

void MenuItem::setChecked(bool checked) {
    if (checked == m_checked)
        return;
    m_checked = checked;
    notifyView();
}

void MenuItem::userClick() {
    runUserHandler(onClick);
}

} // namespace huemill
