// The rectangle shape on screen: filled with its model's brush colour inside a one-pixel black
// outline. Any mouse button pressed on it goes to Shape::userMouseDown. A sample tells a screen
// reader its fill colour.
#pragma once

#include "toolkit/clickable.h"

#include <QWidget>

namespace huemill {

class ShapeWidget : public QWidget {
    Q_OBJECT

public:
    ShapeWidget(Shape& model, QWidget* parent);
    // The fill colour as #RRGGBB in the accessible description, kept up to date.
    void setDescribesColor(bool describes);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showModel();

    Shape& m_model;
    Connection m_viewChange;
    bool m_describesColor = false;
};

} // namespace huemill
