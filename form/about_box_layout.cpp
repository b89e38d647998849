/*
 * Describes the dialog as constant data: one record for the window and one row for each control,
 * with the shared fonts and texts defined ahead of them. Rows refer to their parents by name, so
 * renaming the window or the panel means changing the rows that name it too. kForm joins the two
 * parts, and aboutBoxLayout is the way to reach them from outside, since everything else here has
 * internal linkage.
 */
#include "about_box_layout.h"

#include <array>

namespace huemill {
namespace {

// The three bytes are equal, so the blue, green, red order of a Color makes no difference here.
constexpr Color kSilver = 0xC0C0C0;
constexpr LayoutFont kNoticeFont { "Lydian BT", 13, true };
constexpr LayoutFont kTitleFont { "Lydian BT", 19, true };
constexpr LayoutFont kLineFont { "Lydian BT", 16, true };
constexpr LayoutFont kAddressFont { "Raleigh Md BT", 16, false };
constexpr LayoutFont kButtonFont { "MS Sans Serif", 11, true };

constexpr char kCopyrightNotice[] = "Copyright (c) 2026\nHuemill authors";
constexpr char kContactLine[] = "Write to us!";
// Shown by Label1, whose row starts it hidden.
constexpr char kPostalAddress[] = "Huemill, 7 Rainbow Row\nPrismville, Fictland 00000";

// Panel1 and OKButton give this name as their parent, and initialFocus refers to a row of
// kControls in the same way.
const WindowLayout kDialog {
    .name = "AboutBox",
    .caption = "",
    .clientWidth = 298,
    .clientHeight = 213,
    .color = kAppWorkspace,
    .initialFocus = "OKButton",
    .accessibleName = "About",
};

const std::array kControls = {
    ControlLayout { .name = "Panel1",
        .kind = ControlKind::Panel,
        .parent = "AboutBox",
        .left = 8,
        .top = 8,
        .width = 281,
        .height = 161,
        .accessibleName = "Program information",
        .color = fixedColor(kSilver),
        .bevelInner = Bevel::Raised,
        .bevelOuter = Bevel::Lowered },
    ControlLayout { .name = "ProgramIcon",
        .kind = ControlKind::Picture,
        .parent = "Panel1",
        .left = 2,
        .top = 2,
        .width = 87,
        .height = 87,
        .accessibleName = "Huemill icon",
        .stretch = true },
    ControlLayout { .name = "ProductName",
        .kind = ControlKind::Label,
        .parent = "Panel1",
        .left = 88,
        .top = 24,
        .width = 179,
        .height = 23,
        .text = "Huemill",
        .font = kTitleFont,
        .fontColor = fixedColor(kBlack),
        .transparent = true,
        .autoSize = true },
    ControlLayout { .name = "Version",
        .kind = ControlKind::Label,
        .parent = "Panel1",
        .left = 128,
        .top = 48,
        .width = 70,
        .height = 19,
        .text = "Final Beta",
        .font = kLineFont,
        .fontColor = fixedColor(kBlack),
        .transparent = true,
        .autoSize = true },
    ControlLayout { .name = "Copyright",
        .kind = ControlKind::Label,
        .parent = "Panel1",
        .left = 96,
        .top = 96,
        .width = 149,
        .height = 32,
        .text = kCopyrightNotice,
        .font = kNoticeFont,
        .fontColor = fixedColor(kBlack),
        .transparent = true,
        .autoSize = true,
        .wordWrap = true },
    ControlLayout { .name = "Comments",
        .kind = ControlKind::Label,
        .parent = "Panel1",
        .left = 96,
        .top = 136,
        .width = 149,
        .height = 19,
        .text = kContactLine,
        .font = kLineFont,
        .fontColor = fixedColor(kBlack),
        .transparent = true,
        .autoSize = true,
        .wordWrap = true },
    ControlLayout { .name = "Label1",
        .kind = ControlKind::Label,
        .parent = "Panel1",
        .left = 36,
        .top = 96,
        .width = 237,
        .height = 41,
        .text = kPostalAddress,
        .font = kAddressFont,
        .fontColor = fixedColor(kBlack),
        .color = fixedColor(kSilver),
        .visible = false,
        .wordWrap = true,
        .alignment = TextAlignment::Center },
    ControlLayout { .name = "OKButton",
        .kind = ControlKind::Button,
        .parent = "AboutBox",
        .left = 111,
        .top = 178,
        .width = 77,
        .height = 27,
        .text = "OK",
        .font = kButtonFont,
        .fontColor = fixedColor(kBlack),
        .glyph = ButtonGlyph::Check,
        .glyphMargin = 2,
        .defaultButton = true },
};

// Stands after both parts because objects in one source file are initialised in the order of their
// definitions.
const FormLayout kForm { kDialog, kControls };

} // namespace

const FormLayout& aboutBoxLayout() {
    return kForm;
}

} // namespace huemill
