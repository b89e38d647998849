// Gives a window and its registered controls the start state its layout describes: caption and
// size, each control's texts, enabled, visible and its kind's own state, the menus, and the
// first focus. It checks the layout against the controls as it goes: a row whose control is
// missing or of another kind, a control without a row, or a row whose parent, label or menu is
// no row of the layout, throws std::logic_error naming it.
// It binds no handler, so nothing of the program runs while a window is being made.
#pragma once

#include "layout.h"
#include "toolkit/window.h"

namespace huemill {

void applyStartState(Window& window, const FormLayout& layout);

} // namespace huemill
