// The rectangle shape on screen: filled with its model's brush colour inside a one-pixel black
// outline. Any mouse button pressed on it goes to Shape::userMouseDown.
#pragma once

#include "toolkit/clickable.h"

#include <QWidget>

namespace huemill {

class ShapeWidget : public QWidget {
public:
    ShapeWidget(Shape& model, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showModel();

    Shape& m_model;
    Connection m_viewChange;
};

} // namespace huemill
