// The layout's colours as Qt colours: the desktop's application-workspace and window-text
// colours come from the palette, fixed colours are converted. Fonts are in fonts.h.
#pragma once

#include "form/layout.h"

#include <QColor>
#include <QPalette>

namespace huemill {

// The colour a layout colour stands for, or an invalid QColor for "as the widget draws it".
// The application-workspace colour is the palette's Dark role, which Qt's own MDI area uses
// for its workspace.
QColor layoutColor(const LayoutColor& color, const QPalette& palette);

} // namespace huemill
