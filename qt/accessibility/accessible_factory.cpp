#include "qt/accessibility/accessible_factory.h"

#include <algorithm>
#include <vector>

namespace huemill {

void installAccessibleFactory(QAccessible::InterfaceFactory factory) {
    // Widgets are made on the main thread only.
    static std::vector<QAccessible::InterfaceFactory> installed;
    if (std::ranges::find(installed, factory) != installed.end())
        return;
    installed.push_back(factory);
    QAccessible::installFactory(factory);
}

} // namespace huemill
