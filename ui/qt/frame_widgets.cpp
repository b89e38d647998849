/*
 * Shows a frame model as a panel or a group box. Both read the model through showModel(), first in
 * the constructor and then on view changes. The callback captures the widget, so the destructors
 * clear it and the model must outlive the widget.
 */
#include "frame_widgets.h"

#include "control_view.h"
#include "qt_text.h"

#include <QPainter>

namespace huemill {

PanelWidget::PanelWidget(Frame& model, QWidget* parent)
    : QFrame(parent)
    , m_model(model) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    m_model.onViewChange = [this] { showModel(); };
    showModel();
}

PanelWidget::~PanelWidget() {
    m_model.onViewChange = nullptr;
}

void PanelWidget::showModel() {
    nameWidget(*this, m_model, m_model.text());
    mirrorControlState(*this, m_model);
    // QFrame knows nothing of the caption drawn in paintEvent(), so a changed text needs this
    // repaint request.
    update();
}

void PanelWidget::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    // A panel's caption sits in its middle.
    if (!m_model.text().empty()) {
        QPainter painter(this);
        painter.drawText(contentsRect(), Qt::AlignCenter, toQt(m_model.text()));
    }
}

GroupBoxWidget::GroupBoxWidget(Frame& model, QWidget* parent)
    : QGroupBox(parent)
    , m_model(model) {
    m_model.onViewChange = [this] { showModel(); };
    showModel();
}

GroupBoxWidget::~GroupBoxWidget() {
    m_model.onViewChange = nullptr;
}

void GroupBoxWidget::showModel() {
    setTitle(toQt(m_model.text()));
    nameWidget(*this, m_model, m_model.text());
    mirrorControlState(*this, m_model);
}

} // namespace huemill
