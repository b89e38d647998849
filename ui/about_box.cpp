#include "about_box.h"

#include "toolkit/control_binding.h"

namespace huemill {

TAboutBox::TAboutBox(Application& application)
    : AboutBoxControls(application) {
    bindHandler(OKButton.onClick, *this, &TAboutBox::OKButtonClick);
    bindHandler(Copyright.onClick, *this, &TAboutBox::CopyrightClick);
    bindHandler(Label1.onClick, *this, &TAboutBox::Label1Click);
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
