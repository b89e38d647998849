#include "about_box.h"

#include "about_box_layout.h"
#include "ui/toolkit/control_binding.h"

namespace huemill {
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
            bindHandler(
                *find(layout.name), [this, handler = layout.handler] { (this->*handler)(); });
    }
}

Control* TAboutBox::find(std::string_view name) const {
    return findControl(m_controls, name);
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
