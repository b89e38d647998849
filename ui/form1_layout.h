// The main window as data: every control with its place, size, texts, font, colours and start
// state, the TForm1 handler bound to its event, the menu bar, and the tab
// order. TForm1 takes the start state from here; the Qt binding builds and places the widgets
// from it. Places are relative to the parent's client area, in pixels.
#pragma once

#include "ui/toolkit/color.h"
#include "ui/toolkit/text.h"

#include <span>
#include <string_view>

namespace huemill {

class TForm1;
using Form1Handler = void (TForm1::*)();

enum class ControlKind {
    Panel,
    GroupBox,
    Shape,
    Label,
    EditBox,
    ComboBox,
    ScrollBar,
    Button,
    RadioButton,
    StringGrid,
};

// Colours the desktop decides, or a fixed one.
struct LayoutColor {
    enum class Source { Default, AppWorkspace, WindowText, Fixed };
    Source source = Source::Default;
    Color value = kBlack;
};
inline constexpr LayoutColor kAppWorkspace { LayoutColor::Source::AppWorkspace };
inline constexpr LayoutColor kWindowText { LayoutColor::Source::WindowText };
constexpr LayoutColor fixedColor(Color color) {
    return { LayoutColor::Source::Fixed, color };
}

// A font as the layout names it; the binding maps the face to one the desktop has.
struct LayoutFont {
    std::string_view face;
    int pixelHeight = 0;
    bool bold = false;
};

struct ScrollRange {
    int min = 0;
    int max = 100;
    int position = 0;
    int lineStep = 1;
    int pageStep = 10;
};

struct ControlLayout {
    std::string_view name;
    ControlKind kind;
    std::string_view parent; // "Form1" or "Panel1"
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    Text text {};
    Text hint {}; // empty: the control never shows a hint
    LayoutFont font {}; // empty face: the window's font
    LayoutColor fontColor {};
    LayoutColor color {}; // background, or a shape's fill
    bool tabStop = true;
    bool enabled = true;
    bool visible = true;
    bool checked = false;
    bool readOnly = false;
    bool transparent = false;
    bool wordWrap = false;
    ScrollRange range {};
    // The string grid's columns and rows.
    int defaultColumnWidth = 0;
    int defaultRowHeight = 0;
    int itemHeight = 0; // a combo box's rows in its drop-down list; 0: the style's
    Form1Handler handler = nullptr;
};

struct MenuItemLayout {
    std::string_view name;
    std::string_view menu; // the name of the menu on the bar it belongs to
    Text caption {};
    Text shortcut {};
    bool enabled = true;
    bool checked = false;
    Form1Handler handler = nullptr;
};

struct MenuLayout {
    std::string_view name;
    Text caption {};
};

struct WindowLayout {
    std::string_view name;
    Text caption {};
    int left = 0;
    int top = 0;
    // The outer size that the window's commands read and set.
    int outerWidth = 0;
    int outerHeight = 0;
    LayoutFont font {};
    LayoutColor fontColor {};
    LayoutColor color {};
    std::string_view initialFocus {};
};

const WindowLayout& form1Window();
// In creation order: a later control is drawn over an earlier one and takes the clicks where
// they overlap. The panel's children come first, so the window's own controls lie over them.
std::span<const ControlLayout> form1Controls();
std::span<const MenuLayout> form1Menus();
std::span<const MenuItemLayout> form1MenuItems();
// Tab order: the window's own controls, then the panel's.
std::span<const std::string_view> form1TabOrder();

const ControlLayout* findControlLayout(std::string_view name);

} // namespace huemill
