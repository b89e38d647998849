/*
 * Paints a rectangle in its model's brush colour and passes mouse presses to the model. Each
 * viewChanged runs showModel, whose update() brings on a paintEvent that reads the colour afresh.
 */
#include "qt/widgets/shape_widget.h"

#include "qt/accessibility/frame_roles.h"
#include "qt/text/qt_text.h"
#include "qt/widgets/control_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace huemill {

ShapeWidget::ShapeWidget(Shape& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model) {
    installFrameRoles();
    nameWidget(*this, m_model);
    m_viewChange = m_model.viewChanged.connect([this] { showModel(); });
    showModel();
}

void ShapeWidget::setDescribesColor(bool describes) {
    m_describesColor = describes;
    showModel();
}

void ShapeWidget::showModel() {
    if (m_describesColor)
        setAccessibleDescription(colorText(m_model.brushColor()));
    mirrorControlState(*this, m_model);
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(toQColor(m_model.brushColor()));
    // The outline's right and bottom lines fall at x + width and y + height; one pixel less keeps
    // them inside, at x 0 and 19 in a widget 20 wide.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ShapeWidget::mousePressEvent(QMouseEvent* event) {
    event->accept();
    m_model.userMouseDown();
}

} // namespace huemill
