// The panel and the group box on screen: frames that hold other widgets and have no behaviour.
// The panel is a raised one-pixel bevel filled with its colour, or the outer and inner bevels its
// layout gives; the group box is an etched frame whose top line runs through the middle of its
// caption, so that what it frames lies inside.
#pragma once

#include "form/layout.h"
#include "toolkit/clickable.h"

#include <QFrame>
#include <QGroupBox>

namespace huemill {

class PanelWidget : public QFrame {
    Q_OBJECT

public:
    PanelWidget(Frame& model, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showModel();

    Frame& m_model;
    Connection m_viewChange;
};

// One-pixel bevels, outer then inner, drawn in fixed highlight and shadow colours over the
// panel's colour.
class BevelPanelWidget : public QWidget {
public:
    BevelPanelWidget(Frame& model, Bevel outer, Bevel inner, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showModel();

    Frame& m_model;
    Connection m_viewChange;
    Bevel m_outer;
    Bevel m_inner;
};

class GroupBoxWidget : public QGroupBox {
    Q_OBJECT

public:
    GroupBoxWidget(Frame& model, QWidget* parent);

    // Where the caption may run: along the top line, as far in from the right as it starts
    // from the left.
    QRect captionRoom() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showModel();

    Frame& m_model;
    Connection m_viewChange;
};

} // namespace huemill
