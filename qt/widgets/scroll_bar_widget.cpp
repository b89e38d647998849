#include "qt/widgets/scroll_bar_widget.h"

#include "qt/widgets/control_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace huemill {

ScrollBarWidget::ScrollBarWidget(ScrollBar& model, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent)
    , m_model(model) {
    nameWidget(*this, m_model);
    // actionTriggered comes before Qt applies the move, so the model decides where the thumb
    // goes. A value change that no action announced ("Scroll here" in the context menu) is the
    // user moving the thumb too.
    connect(
        this, &QAbstractSlider::actionTriggered, this, [this](int action) { passAction(action); });
    connect(this, &QAbstractSlider::valueChanged, this, [this](int value) { passValue(value); });
    m_viewChange = m_model.viewChanged.connect([this] { showModel(); });
    showModel();
}

void ScrollBarWidget::showModel() {
    const bool outer = m_settingValue;
    m_settingValue = true;
    setRange(m_model.min(), m_model.max());
    setSingleStep(m_model.lineStep());
    setPageStep(m_model.pageStep());
    setValue(m_model.position());
    m_settingValue = outer;
    mirrorControlState(*this, m_model);
}

void ScrollBarWidget::passAction(int action) {
    const bool outer = m_settingValue;
    m_settingValue = true;
    switch (action) {
    case SliderSingleStepAdd:
        m_model.userLineStep(+1);
        break;
    case SliderSingleStepSub:
        m_model.userLineStep(-1);
        break;
    case SliderPageStepAdd:
        m_model.userPageStep(+1);
        break;
    case SliderPageStepSub:
        m_model.userPageStep(-1);
        break;
    case SliderToMinimum:
        m_model.userMoveTo(m_model.min());
        break;
    case SliderToMaximum:
        m_model.userMoveTo(m_model.max());
        break;
    case SliderMove:
        m_model.userMoveTo(sliderPosition());
        break;
    default:
        break;
    }
    setSliderPosition(m_model.position());
    m_settingValue = outer;
}

void ScrollBarWidget::passValue(int value) {
    if (m_settingValue || value == m_model.position())
        return;
    m_settingValue = true;
    m_model.userMoveTo(value);
    m_settingValue = false;
    showModel();
}

bool ScrollBarWidget::event(QEvent* event) {
    // Qt tells every widget of a window that a modal window now blocks it.
    if (event->type() == QEvent::WindowBlocked)
        endPress();
    return QScrollBar::event(event);
}

void ScrollBarWidget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        triggerAction(SliderSingleStepAdd);
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        triggerAction(SliderSingleStepSub);
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ScrollBarWidget::timerEvent(QTimerEvent* event) {
    // Each auto-repeat step first checks that the press that started it still goes on; once the
    // press has ended, QAbstractSlider no longer takes the tick for a step.
    if (repeatAction() != SliderNoAction && !holdsTheMouse())
        endPress();
    QScrollBar::timerEvent(event);
}

bool ScrollBarWidget::holdsTheMouse() const {
    const QWidget* grabber = QWidget::mouseGrabber();
    const QWidget* modal = QApplication::activeModalWidget();
    return (QGuiApplication::mouseButtons() & Qt::LeftButton) && (!grabber || grabber == this)
        && !QApplication::activePopupWidget() && (!modal || modal == window()) && isEnabled()
        && isVisible();
}

void ScrollBarWidget::endPress() {
    setRepeatAction(SliderNoAction);
    // A release lets QScrollBar forget the pressed arrow, trough or thumb as after a real one.
    const QPointF inside(-1, -1);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, mapToGlobal(inside), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    QScrollBar::mouseReleaseEvent(&release);
}

} // namespace huemill
