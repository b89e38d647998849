#include "menu_item.h"

#include "application.h"

namespace huemill {

void MenuItem::setChecked(bool checked) {
    if (checked == m_checked)
        return;
    m_checked = checked;
    notifyView();
}

void MenuItem::userClick() {
    if (enabled() && onClick)
        app().runUnit(onClick);
}

} // namespace huemill
