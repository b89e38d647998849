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
    // Qt's grouping gives the button its radio-button role and lets the arrow keys move among
    // its siblings, a move clicking the next one (through click(), so the model decides); the
    // model itself unchecks the others, so the check mark is only ever shown (see showModel).
    setAutoExclusive(true);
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
    // Grouped, Qt would uncheck a sibling itself, or refuse to uncheck this button.
    setAutoExclusive(false);
    setChecked(m_model.checked());
    setAutoExclusive(true);
    nameWidget(*this, m_model, m_model.text());
    mirrorControlState(*this, m_model);
}

} // namespace huemill
