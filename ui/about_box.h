// The about dialog: its controls as models and its three handlers. A new one is made for each
// showing; OK closes it, which ends the modal showing, and releases it for its owner to destroy.
// Places, fonts and colours are in about_box_layout.h; showing it is the platform's job.
#pragma once

#include "ui/toolkit/clickable.h"
#include "ui/toolkit/dialog_window.h"

#include <string_view>
#include <vector>

namespace huemill {

class TAboutBox : public DialogWindow {
public:
    explicit TAboutBox(Application& app);

    // The control of that name, or null.
    Control* find(std::string_view name) const;

    void OKButtonClick();
    void CopyrightClick();
    void Label1Click();

    Frame Panel1 { app(), "Panel1" };
    // The program's picture: it shows, and does nothing else.
    Control ProgramIcon { app(), "ProgramIcon" };
    Label ProductName { app(), "ProductName" };
    Label Version { app(), "Version" };
    Label Copyright { app(), "Copyright" };
    Label Comments { app(), "Comments" };
    Label Label1 { app(), "Label1" };
    Button OKButton { app(), "OKButton" };

private:
    std::vector<Control*> m_controls;
};

} // namespace huemill
