// Push buttons, labels, shapes, panels and group boxes: controls whose only behaviour is a click
// (or mouse-down) handler. Their texts run no handler of the program.
#pragma once

#include "color.h"
#include "control.h"

namespace huemill {

// A control with a click handler.
class Clickable : public Control {
public:
    using Control::Control;

    std::function<void()> onClick;
    // User action: a click, or Enter on a default button.
    void userClick();
};

class Button : public Clickable {
public:
    using Clickable::Clickable;
};

class Label : public Clickable {
public:
    using Clickable::Clickable;

    Color fontColor() const { return m_fontColor; }
    void setFontColor(Color color);

private:
    Color m_fontColor = kBlack;
};

class Shape : public Control {
public:
    using Control::Control;

    std::function<void()> onMouseDown;
    Color brushColor() const { return m_brushColor; }
    void setBrushColor(Color color);
    // User action: any mouse button pressed anywhere on the shape.
    void userMouseDown();

private:
    Color m_brushColor = kWhite;
};

// A panel or a group box: it frames other controls and has no behaviour.
class Frame : public Control {
public:
    using Control::Control;
};

// A picture: it shows, and does nothing else.
class Picture : public Control {
public:
    using Control::Control;
};

} // namespace huemill
