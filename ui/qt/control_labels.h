// Which label of the main window reads out a control that has no caption of its own, so that a
// screen reader names the red field "R:" as a sighted user reads it beside the field. It only
// pairs names; the main window sets the accessible names.
#pragma once

#include <span>
#include <string_view>

namespace huemill {

struct ControlLabel {
    std::string_view control;
    // The label or captioned control beside it on screen.
    std::string_view label;
};

std::span<const ControlLabel> form1ControlLabels();

} // namespace huemill
