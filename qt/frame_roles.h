// The roles a screen reader is told for the controls Qt has no fitting role for: a panel is a
// pane that holds other controls, a shape a picture (Qt would call them a border and a client
// area).
#pragma once

namespace huemill {

// Puts those roles in place for every panel and shape widget of the program.
void installFrameRoles();

} // namespace huemill
