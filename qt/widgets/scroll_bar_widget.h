// The scroll bar on screen: a horizontal QScrollBar that shows its model's range, steps and
// position, and turns arrows, trough clicks, drags, the wheel, keys and its context menu into
// the model's user actions. The bar never moves by itself: after each action it stands where the
// model put it. The arrow keys move it the way they point: Right and Down one step up, Left and
// Up one step down (QScrollBar turns them round for the wheel's sake). A press ends, auto-repeat
// included, as soon as the bar no longer has the mouse: a modal box or dialog opened (it takes the
// release), or a pop-up or another widget took it.
#pragma once

#include "toolkit/scroll_bar.h"

#include <QScrollBar>

namespace huemill {

class ScrollBarWidget : public QScrollBar {
public:
    ScrollBarWidget(ScrollBar& model, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void showModel();
    void passAction(int action);
    void passValue(int value);
    bool holdsTheMouse() const;
    void endPress();

    ScrollBar& m_model;
    Connection m_viewChange;
    // Set while the bar shows its model or passes an action on, so that the value changes this
    // makes are not taken for the user's.
    bool m_settingValue = false;
};

} // namespace huemill
