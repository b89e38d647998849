// The main window's outer sizes, in pixels, as its commands set and read them: normal, rolled up
// to its title and menu bars, and widened to show the full colour list beside the controls.
#pragma once

namespace huemill::form1_sizes {

inline constexpr int kNormalWidth = 292;
inline constexpr int kFullListWidth = 560;
inline constexpr int kRolledUpWidth = 220;
inline constexpr int kRolledDownHeight = 380;
inline constexpr int kRolledUpHeight = 38;

// Wider than this, the full list view is open; taller, the window is not rolled up.
inline constexpr int kFullListThreshold = 320;
inline constexpr int kRolledDownThreshold = 350;

} // namespace huemill::form1_sizes
