#include "qt/menu_binding.h"

#include "qt/accessibility/menu_item_accessible.h"
#include "qt/text/qt_text.h"
#include "qt/widgets/control_view.h"

#include <QAction>
#include <QMenu>

namespace huemill {
MenuBinding::MenuBinding(Window& window, const FormLayout& layout, QMenuBar& bar) {
    installMenuItemAccessibility();
    for (const MenuLayout& menuLayout : layout.menus) {
        MenuItem& menuModel = window.control<MenuItem>(menuLayout.name);
        QMenu* menu = bar.addMenu(QString());
        menu->setObjectName(QString::fromStdString(menuModel.name()));
        m_entries.push_back(
            std::make_unique<Entry>(Entry { menuModel, *menu->menuAction(), menu, {} }));

        for (const MenuItemLayout& itemLayout : layout.menuItems) {
            if (itemLayout.menu != menuLayout.name)
                continue;
            MenuItem& itemModel = window.control<MenuItem>(itemLayout.name);
            QAction* action = menu->addAction(QString());
            action->setObjectName(QString::fromStdString(itemModel.name()));
            QObject::connect(action, &QAction::triggered, action, [this, &itemModel, action] {
                itemModel.userClick();
                // The model decides the check mark, whatever Qt did on the trigger.
                for (const auto& entry : m_entries) {
                    if (&entry->action == action)
                        show(*entry);
                }
            });
            m_entries.push_back(std::make_unique<Entry>(Entry { itemModel, *action, nullptr, {} }));
        }
    }
    for (const auto& entry : m_entries) {
        Entry* shown = entry.get();
        shown->viewChange = shown->model.viewChanged.connect([this, shown] { show(*shown); });
        show(*shown);
    }
}

void MenuBinding::show(const Entry& entry) {
    QString caption = toQt(entry.model.codePage(), entry.model.text());
    // Text after a tab is drawn in the menu's shortcut column; a screen reader is told it as the
    // item's key binding, not as part of its name.
    if (!entry.model.shortcut().empty())
        caption += u'\t' + toQt(entry.model.codePage(), entry.model.shortcut());
    entry.action.setText(caption);
    // A menu's own window is read out by the caption of the item that opens it.
    if (entry.menu)
        entry.menu->setAccessibleName(
            plainCaption(toQt(entry.model.codePage(), entry.model.text())));
    // Only a checked item shows a mark; the others draw no empty box.
    entry.action.setCheckable(entry.model.checked());
    entry.action.setChecked(entry.model.checked());
    entry.action.setEnabled(entry.model.enabled());
    entry.action.setVisible(entry.model.visible());
}

} // namespace huemill
