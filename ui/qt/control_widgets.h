// Creates the widget for one control of the layout over its model: the widget class that fits
// the model's kind, placed and sized as the layout says, with the layout's font and colours.
// Focus, tab order and hints are the window's business (main_window.h).
#pragma once

#include "ui/form1_layout.h"
#include "ui/toolkit/control.h"

#include <QWidget>

namespace huemill {

QWidget* createControlWidget(const ControlLayout& layout, Control& model, QWidget& parent);

} // namespace huemill
