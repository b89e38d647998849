// How a window is described as data, for both windows: each control with its kind, parent, place,
// size, texts, font, colours, start state, tab order and the label that names it, the menu bar,
// and the window itself. The window's control models take their start state from here (see
// start_state.h); the Qt binding builds and places the widgets from it. Places are relative to
// the parent's client area, in pixels. Handlers are not data: each window class binds its own.
#pragma once

#include "toolkit/color.h"
#include "toolkit/text.h"

#include <span>
#include <string_view>

namespace huemill {

enum class ControlKind {
    Panel,
    GroupBox,
    Picture,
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

enum class TextAlignment { Left, Center };
enum class Bevel { None, Raised, Lowered };
// The standard picture a button of a given kind shows beside its caption.
enum class ButtonGlyph { None, Check };

struct ControlLayout {
    std::string_view name;
    ControlKind kind;
    std::string_view parent; // the window's name, or a panel's
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // The control's place among its parent's controls when Tab moves the focus; -1: not in it.
    int tabOrder = -1;
    // The label or captioned control beside it on screen, which names a control without a
    // caption of its own for a screen reader, as a sighted user reads it.
    std::string_view labelledBy {};
    // What a screen reader calls a control that has neither a caption nor a label beside it.
    Text accessibleName {};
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
    // A label that fits its size to its text; with word wrap it keeps its width.
    bool autoSize = false;
    bool wordWrap = false;
    TextAlignment alignment = TextAlignment::Left;
    ScrollRange range {};
    // The string grid's columns and rows.
    int defaultColumnWidth = 0;
    int defaultRowHeight = 0;
    int itemHeight = 0; // a combo box's rows in its drop-down list; 0: the style's
    Bevel bevelInner = Bevel::None;
    Bevel bevelOuter = Bevel::None;
    bool stretch = false; // a picture drawn to fill the control
    ButtonGlyph glyph = ButtonGlyph::None;
    int glyphMargin = 0; // pixels from the button's left edge to its picture
    bool defaultButton = false; // Enter presses it
    // A sample: a screen reader is told the colour it shows (a shape's fill, a label's text) as
    // #RRGGBB in its description.
    bool describesColor = false;
};

struct MenuItemLayout {
    std::string_view name;
    std::string_view menu; // the name of the menu on the bar it belongs to
    Text caption {};
    Text shortcut {};
    bool enabled = true;
    bool checked = false;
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
    // A main window gives its outer size, which its commands read and set; a dialog gives the
    // fixed size of its client area.
    int outerWidth = 0;
    int outerHeight = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    LayoutFont font {};
    LayoutColor fontColor {};
    LayoutColor color {};
    std::string_view initialFocus {};
    // What a screen reader calls the window when its caption is empty, and its menu bar.
    Text accessibleName {};
    Text menuBarName {};
};

// A whole window. Controls are in creation order: a later control is drawn over an earlier one
// and takes the clicks where they overlap.
struct FormLayout {
    const WindowLayout& window;
    std::span<const ControlLayout> controls;
    std::span<const MenuLayout> menus {};
    std::span<const MenuItemLayout> menuItems {};

    // The row of that name; throws std::logic_error naming it when there is none.
    const ControlLayout& control(std::string_view name) const;
};

} // namespace huemill
