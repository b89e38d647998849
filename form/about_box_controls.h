// The about dialog's controls as models. Each registers with the dialog as it is made; the
// constructor gives them the start state of the dialog's layout (about_box_layout.h). The
// handlers are TAboutBox's.
#pragma once

#include "toolkit/clickable.h"
#include "toolkit/dialog_window.h"

namespace huemill {

class AboutBoxControls : public DialogWindow {
public:
    explicit AboutBoxControls(Application& app);

    Frame Panel1 { *this, "Panel1" };
    Picture ProgramIcon { *this, "ProgramIcon" };
    Label ProductName { *this, "ProductName" };
    Label Version { *this, "Version" };
    Label Copyright { *this, "Copyright" };
    Label Comments { *this, "Comments" };
    Label Label1 { *this, "Label1" };
    Button OKButton { *this, "OKButton" };
};

} // namespace huemill
