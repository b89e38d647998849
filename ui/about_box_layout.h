// The about dialog as data: its client size, caption, colours and first focus, and each control
// with its place, size, text, font, colours and settings and the TAboutBox handler bound to its
// click. TAboutBox takes the start state from here; the Qt binding builds and
// places the widgets from it. Places are relative to the parent's client area, in pixels.
#pragma once

#include "ui/form1_layout.h"

#include <span>
#include <string_view>

namespace huemill {

class TAboutBox;
using AboutBoxHandler = void (TAboutBox::*)();

enum class AboutControlKind { Panel, Picture, Label, Button };
enum class TextAlignment { Left, Center };
enum class Bevel { None, Raised, Lowered };
// The standard picture a button of a given kind shows beside its caption.
enum class ButtonGlyph { None, Check };

struct AboutControlLayout {
    std::string_view name;
    AboutControlKind kind;
    std::string_view parent; // "AboutBox" or "Panel1"
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    Text text {};
    LayoutFont font {};
    LayoutColor fontColor {};
    LayoutColor color {}; // Default: the parent's background shows through
    bool visible = true;
    // A label that fits its size to its text; with word wrap it keeps its width.
    bool autoSize = false;
    bool wordWrap = false;
    TextAlignment alignment = TextAlignment::Left;
    Bevel bevelInner = Bevel::None;
    Bevel bevelOuter = Bevel::None;
    bool stretch = false; // a picture drawn to fill the control
    ButtonGlyph glyph = ButtonGlyph::None;
    int glyphMargin = 0; // pixels from the button's left edge to its picture
    bool defaultButton = false; // Enter presses it
    AboutBoxHandler handler = nullptr;
};

struct DialogLayout {
    std::string_view name;
    Text caption {};
    int clientWidth = 0;
    int clientHeight = 0;
    LayoutColor color {};
    std::string_view initialFocus {};
};

const DialogLayout& aboutBoxWindow();
// In creation order: a later control is drawn over an earlier one and takes the clicks where
// they overlap.
std::span<const AboutControlLayout> aboutBoxControls();

} // namespace huemill
