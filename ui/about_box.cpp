#include "about_box.h"

#include "about_box_layout.h"

#include <algorithm>

namespace huemill {
namespace {

void bindClick(Control& control, std::function<void()> handler) {
    if (auto* button = dynamic_cast<Button*>(&control))
        button->onClick = std::move(handler);
    else if (auto* label = dynamic_cast<Label*>(&control))
        label->onClick = std::move(handler);
}

} // namespace

TAboutBox::TAboutBox(Application& application)
    : DialogWindow(application, "AboutBox")
    , m_controls { &Panel1, &ProgramIcon, &ProductName, &Version, &Copyright, &Comments, &Label1,
        &OKButton } {
    // Start values are set before any handler is bound, as for the main window.
    const DialogLayout& dialog = aboutBoxWindow();
    setText(dialog.caption);
    for (const AboutControlLayout& layout : aboutBoxControls()) {
        Control& control = *find(layout.name);
        control.setText(layout.text);
        control.setVisible(layout.visible);
        if (auto* label = dynamic_cast<Label*>(&control))
            label->setFontColor(layout.fontColor.value);
    }
    setFocus(*find(dialog.initialFocus));
    for (const AboutControlLayout& layout : aboutBoxControls()) {
        if (layout.handler)
            bindClick(*find(layout.name), [this, handler = layout.handler] { (this->*handler)(); });
    }
}

Control* TAboutBox::find(std::string_view name) const {
    const auto found = std::find_if(m_controls.begin(), m_controls.end(),
        [&](const Control* control) { return control->name() == name; });
    return found == m_controls.end() ? nullptr : *found;
}

void TAboutBox::OKButtonClick() {
    close();
    release();
}

void TAboutBox::CopyrightClick() {
    Label1.setVisible(true);
}

void TAboutBox::Label1Click() {
    Label1.setVisible(false);
}

} // namespace huemill
