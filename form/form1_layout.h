// The main window as data (see layout.h): its controls on the panel and on the window, the menu
// bar, the caption, place, sizes, fonts and colours, and the first focus.
#pragma once

#include "layout.h"

namespace huemill {

const FormLayout& form1Layout();

} // namespace huemill
