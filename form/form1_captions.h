// Captions that are the program's state as well as its texts: a command reads the caption to
// learn which of two states it is in, and writes the other one. Every reader and writer, and the
// window's start state, use these names.
#pragma once

namespace huemill::form1_captions {

// Options > Enable Lists: the lists are on while the item offers to disable them.
inline constexpr char kEnableLists[] = "Enable &Lists";
inline constexpr char kDisableLists[] = "Disable &Lists";
// The full list view is open while the button offers to close it.
inline constexpr char kViewFullList[] = "View Full List";
inline constexpr char kCloseFullList[] = "Close Full List";
// Options > Disable Hints: hints show while the item offers to disable them.
inline constexpr char kDisableHints[] = "Disable &Hints";
inline constexpr char kEnableHints[] = "Enable Hints";
// The factor button: the factor bar is on while the button offers to be done with it.
inline constexpr char kFactor[] = "Factor";
inline constexpr char kDone[] = "Done";
// Options > Roll Up: the window is rolled up while the item offers to roll it down.
inline constexpr char kRollUp[] = "&Roll Up";
inline constexpr char kRollDown[] = "&Roll Down";

} // namespace huemill::form1_captions
