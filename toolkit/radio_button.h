// Radio buttons that share a parent form one group: checking one unchecks the others without
// their handlers, then runs its own click handler synchronously, inside the setting code's
// unit. Checking a checked button does nothing, for the program and the user alike.
#pragma once

#include "control.h"

#include <vector>

namespace huemill {

class RadioButton;

class RadioGroup {
public:
    void add(RadioButton& button) { m_buttons.push_back(&button); }
    const std::vector<RadioButton*>& buttons() const { return m_buttons; }

private:
    std::vector<RadioButton*> m_buttons;
};

class RadioButton : public Control {
public:
    RadioButton(Application& app, std::string name, RadioGroup& group);
    RadioButton(Window& window, std::string name, RadioGroup& group);

    std::function<void()> onClick;

    bool checked() const { return m_checked; }
    void setChecked(bool checked);

    // User action: a click on the button.
    void userClick();

private:
    void setCheckMark(bool checked);

    RadioGroup& m_group;
    bool m_checked = false;
};

} // namespace huemill
