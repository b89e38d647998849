// The roles a screen reader is told for the widgets Qt has no fitting role for: a panel is a
// pane that holds other controls, a shape a picture, the help viewer a window (Qt would call them
// a border and client areas). A scroll area's viewport, which takes the focus for its scroll area,
// does not claim the focus beside it.
#pragma once

namespace huemill {

// Puts those roles in place for every panel, shape widget, help viewer and viewport.
void installFrameRoles();

} // namespace huemill
