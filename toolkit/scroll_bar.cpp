/*
 * Clamps a position into the range before storing it; user moves take the same road as code,
 * wrapped in a unit.
 */
#include "scroll_bar.h"

#include "application.h"

#include <algorithm>

namespace huemill {

void ScrollBar::configure(int min, int max, int position, int lineStep, int pageStep) {
    m_min = min;
    m_max = max;
    // std::clamp requires that min is not above max.
    m_position = std::clamp(position, min, max);
    m_lineStep = lineStep;
    m_pageStep = pageStep;
    notifyView();
}

void ScrollBar::setPosition(int position) {
    // Clamped before comparing: at the maximum of 100, a step to 101 runs no handler.
    position = std::clamp(position, m_min, m_max);
    if (position == m_position)
        return;
    m_position = position;
    notifyView();
    if (onChange)
        onChange();
}

void ScrollBar::userMoveTo(int position) {
    if (enabled())
        app().runUnit([&] { setPosition(position); });
}

} // namespace huemill
