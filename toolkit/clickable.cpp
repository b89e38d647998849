/*
 * Runs the handlers behind clicks and mouse presses, and sets colours, telling the view only when
 * a colour differs from the held one.
 */
#include "clickable.h"

namespace huemill {

void Clickable::userClick() {
    runUserHandler(onClick);
}

void Label::setFontColor(Color color) {
    if (color == m_fontColor)
        return;
    m_fontColor = color;
    notifyView();
}

void Shape::setBrushColor(Color color) {
    if (color == m_brushColor)
        return;
    m_brushColor = color;
    notifyView();
}

void Shape::userMouseDown() {
    runUserHandler(onMouseDown);
}

} // namespace huemill
