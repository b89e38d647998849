// What a window built from a layout table needs from its controls: finding one by its name, and
// binding a handler to the one event each kind of control sends (a change, a click, a mouse-down
// or a double click).
#pragma once

#include "control.h"

#include <functional>
#include <span>
#include <string_view>

namespace huemill {

// The control of that name, or null.
Control* findControl(std::span<Control* const> controls, std::string_view name);

void bindHandler(Control& control, std::function<void()> handler);

} // namespace huemill
