// Installs one of the program's factories of accessible interfaces, the first time it is asked
// for: the widgets that need one ask as they are made, and Qt would ask a factory installed twice
// twice for every widget.
#pragma once

#include <QAccessible>

namespace huemill {

void installAccessibleFactory(QAccessible::InterfaceFactory factory);

} // namespace huemill
