// The scroll bar on screen: a horizontal QScrollBar that shows its model's range, steps and
// position, and turns arrows, trough clicks and drags into the model's user actions. The bar
// never moves by itself: after each action it stands where the model put it.
#pragma once

#include "ui/toolkit/scroll_bar.h"

#include <QScrollBar>

namespace huemill {

class ScrollBarWidget : public QScrollBar {
public:
    ScrollBarWidget(ScrollBar& model, QWidget* parent);
    ~ScrollBarWidget() override;

private:
    void showModel();
    void passAction(int action);

    ScrollBar& m_model;
};

} // namespace huemill
