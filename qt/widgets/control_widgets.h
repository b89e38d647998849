// Creates the widget for one control of a window's layout over its model: the widget class that
// fits the row's kind, placed and sized as the row says, with its font and colours. Both windows
// build their controls here. Focus, tab order and hints are the window's business
// (main_window.h, about_box_widget.h).
#pragma once

#include "form/layout.h"
#include "toolkit/window.h"

#include <QWidget>

namespace huemill {

// The model is the window's control of the row's name, which must be of the row's kind.
QWidget* createControlWidget(const ControlLayout& layout, Window& window, QWidget& parent);

} // namespace huemill
