/*
 * Passes clicks and mouse presses to a control's handler as failure units, and notifies the view
 * when a colour really changes.
 */
#include "clickable.h"

#include "application.h"

namespace huemill {
namespace {

void runClick(Application& app, const Control& control, const std::function<void()>& handler) {
    // A disabled control, or one without a handler, ignores the action and starts no unit.
    if (control.enabled() && handler)
        app.runUnit(handler);
}

} // namespace

void Button::userClick() {
    runClick(app(), *this, onClick);
}

void Label::setFontColor(Color color) {
    if (color == m_fontColor)
        return;
    m_fontColor = color;
    notifyView();
}

void Label::userClick() {
    runClick(app(), *this, onClick);
}

void Shape::setBrushColor(Color color) {
    if (color == m_brushColor)
        return;
    m_brushColor = color;
    notifyView();
}

void Shape::userMouseDown() {
    runClick(app(), *this, onMouseDown);
}

} // namespace huemill
