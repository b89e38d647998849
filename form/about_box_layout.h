// The about dialog as data (see layout.h): its client size, caption, colour and first focus, and
// its panel, picture, labels and OK button.
#pragma once

#include "layout.h"

namespace huemill {

const FormLayout& aboutBoxLayout();

} // namespace huemill
