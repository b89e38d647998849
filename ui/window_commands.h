// The commands that act on the main window as a whole: rolling it up to its title and menu bars
// and down again, keeping it on top, switching its hints, closing it, opening the help file and
// showing the about dialog. They keep no state of their own beyond the about dialog last made.
#pragma once

#include "about_box.h"
#include "form/form1_controls.h"

#include <memory>

namespace huemill {

class WindowCommands {
public:
    explicit WindowCommands(Form1Controls& form)
        : m_form(form) { }
    WindowCommands(const WindowCommands&) = delete;
    WindowCommands& operator=(const WindowCommands&) = delete;

    void RollUp1Click();
    void StayonTop1Click();
    void DisableHints1Click();
    void CloseBtnClick();
    void Exit1Click();
    void Contents1Click();
    void About1Click();

    // The about dialog last made; destroyed once it has released itself.
    std::unique_ptr<TAboutBox> AboutBox;

private:
    Form1Controls& m_form;
};

} // namespace huemill
