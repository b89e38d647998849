#include "button_widgets.h"

#include "control_view.h"
#include "qt_text.h"

namespace huemill {

ButtonWidget::ButtonWidget(Button& model, QWidget* parent)
    : QPushButton(parent)
    , m_model(model) {
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { m_model.userClick(); });
    m_model.onViewChange = [this] { showModel(); };
    showModel();
}

ButtonWidget::~ButtonWidget() {
    m_model.onViewChange = nullptr;
}

void ButtonWidget::showModel() {
    setText(toQt(m_model.text()));
    nameWidget(*this, m_model, m_model.text());
    mirrorControlState(*this, m_model);
}

RadioButtonWidget::RadioButtonWidget(RadioButton& model, QWidget* parent)
    : QRadioButton(parent)
    , m_model(model) {
    // The models group the buttons; Qt's own grouping would uncheck buttons behind their back.
    setAutoExclusive(false);
    connect(this, &QAbstractButton::clicked, this, [this] {
        m_model.userClick();
        showModel();
    });
    m_model.onViewChange = [this] { showModel(); };
    showModel();
}

RadioButtonWidget::~RadioButtonWidget() {
    m_model.onViewChange = nullptr;
}

void RadioButtonWidget::showModel() {
    setText(toQt(m_model.text()));
    setChecked(m_model.checked());
    nameWidget(*this, m_model, m_model.text());
    mirrorControlState(*this, m_model);
}

} // namespace huemill
