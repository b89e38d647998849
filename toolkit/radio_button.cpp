/*
 * Keeps at most one button of a group checked. Checking one clears the others through
 * setCheckMark, which runs no handler, then marks the button itself and runs onClick last, so that
 * the handler sees the finished group.
 */
#include "radio_button.h"

#include "application.h"

namespace huemill {

RadioButton::RadioButton(Application& app, std::string name, RadioGroup& group)
    : Control(app, std::move(name))
    , m_group(group) {
    m_group.add(*this);
}

RadioButton::RadioButton(Window& window, std::string name, RadioGroup& group)
    : Control(window, std::move(name))
    , m_group(group) {
    m_group.add(*this);
}

void RadioButton::setChecked(bool checked) {
    if (checked == m_checked)
        return;
    // Unchecking leaves the others alone, so the group may have none checked, and runs no handler.
    if (!checked) {
        setCheckMark(false);
        return;
    }
    for (RadioButton* other : m_group.buttons()) {
        if (other != this)
            other->setCheckMark(false);
    }
    setCheckMark(true);
    if (onClick)
        onClick();
}

void RadioButton::userClick() {
    if (enabled())
        app().runUnit([&] { setChecked(true); });
}

void RadioButton::setCheckMark(bool checked) {
    if (checked == m_checked)
        return;
    m_checked = checked;
    notifyView();
}

} // namespace huemill
