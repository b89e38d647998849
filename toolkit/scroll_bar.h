// A scroll bar. Its position is clamped into the range; a position set from code that moves it
// runs the change handler synchronously, inside the setting code's failure unit.
#pragma once

#include "control.h"

namespace huemill {

class ScrollBar : public Control {
public:
    using Control::Control;

    std::function<void()> onChange;

    int min() const { return m_min; }
    int max() const { return m_max; }
    int position() const { return m_position; }
    int lineStep() const { return m_lineStep; }
    int pageStep() const { return m_pageStep; }

    // Sets up the bar without running the handler, as the window layout does.
    void configure(int min, int max, int position, int lineStep, int pageStep);
    void setPosition(int position);

    // User actions, each one unit: dragging the thumb, an arrow (by the line step), a click in
    // the trough (by the page step). direction is +1 or -1.
    void userMoveTo(int position);
    void userLineStep(int direction) { userMoveTo(m_position + direction * m_lineStep); }
    void userPageStep(int direction) { userMoveTo(m_position + direction * m_pageStep); }

private:
    int m_min = 0;
    int m_max = 100;
    int m_position = 0;
    int m_lineStep = 1;
    int m_pageStep = 10;
};

} // namespace huemill
