// The panel and the group box on screen: frames that hold other widgets and have no behaviour.
// The panel is a raised one-pixel bevel filled with its colour; the group box is an etched frame
// whose top line runs through the middle of its caption, so that what it frames lies inside.
#pragma once

#include "ui/toolkit/clickable.h"

#include <QFrame>
#include <QGroupBox>

namespace huemill {

class PanelWidget : public QFrame {
public:
    PanelWidget(Frame& model, QWidget* parent);
    ~PanelWidget() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showModel();

    Frame& m_model;
};

class GroupBoxWidget : public QGroupBox {
public:
    GroupBoxWidget(Frame& model, QWidget* parent);
    ~GroupBoxWidget() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showModel();

    Frame& m_model;
};

} // namespace huemill
