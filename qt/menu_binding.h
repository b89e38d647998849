// The menu bar on screen: one QMenu per menu and one QAction per item, each showing its model's
// caption (with its "&" accelerator), check mark, enabled and visible state, and the item's
// shortcut as text beside it. Choosing an item goes to MenuItem::userClick. The shortcut keys
// themselves are not Qt shortcuts: the window routes them to Window::userShortcut.
#pragma once

#include "form/layout.h"
#include "toolkit/menu_item.h"
#include "toolkit/window.h"

#include <QMenuBar>
#include <memory>
#include <vector>

class QAction;
class QMenu;

namespace huemill {

class MenuBinding {
public:
    // The menus and items the layout names, found among the window's controls.
    MenuBinding(Window& window, const FormLayout& layout, QMenuBar& bar);
    MenuBinding(const MenuBinding&) = delete;
    MenuBinding& operator=(const MenuBinding&) = delete;

private:
    struct Entry {
        MenuItem& model;
        QAction& action;
        QMenu* menu = nullptr; // for a menu on the bar, the menu that its action opens
        Connection viewChange {};
    };
    void show(const Entry& entry);

    std::vector<std::unique_ptr<Entry>> m_entries;
};

} // namespace huemill
