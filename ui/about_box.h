// The about dialog: its three handlers over its controls (form/about_box_controls.h). A new one
// is made for each showing; OK closes it, which ends the modal showing, and releases it for its
// owner to destroy. Showing it is the platform's job.
#pragma once

#include "form/about_box_controls.h"

namespace huemill {

class TAboutBox : public AboutBoxControls {
public:
    explicit TAboutBox(Application& app);

    void OKButtonClick();
    void CopyrightClick();
    void Label1Click();
};

} // namespace huemill
