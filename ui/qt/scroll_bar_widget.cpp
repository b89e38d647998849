#include "scroll_bar_widget.h"

#include "control_view.h"

namespace huemill {

ScrollBarWidget::ScrollBarWidget(ScrollBar& model, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent)
    , m_model(model) {
    nameWidget(*this, m_model);
    // actionTriggered comes before Qt applies the move, so the model decides where the thumb
    // goes; valueChanged is not listened to, as it also follows the model's own settings.
    connect(
        this, &QAbstractSlider::actionTriggered, this, [this](int action) { passAction(action); });
    m_model.onViewChange = [this] { showModel(); };
    showModel();
}

ScrollBarWidget::~ScrollBarWidget() {
    m_model.onViewChange = nullptr;
}

void ScrollBarWidget::showModel() {
    setRange(m_model.min(), m_model.max());
    setSingleStep(m_model.lineStep());
    setPageStep(m_model.pageStep());
    setValue(m_model.position());
    mirrorControlState(*this, m_model);
}

void ScrollBarWidget::passAction(int action) {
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
}

} // namespace huemill
