#include "window_commands.h"

#include "form/form1_captions.h"
#include "form/form1_sizes.h"
#include "toolkit/application.h"

namespace huemill {
namespace {

using namespace form1_sizes;

constexpr int kContentsTopic = 0;

} // namespace

void WindowCommands::RollUp1Click() {
    // Either size below ends the full list view.
    if (c.Form1.width() > kFullListThreshold)
        c.ViewLstBtn.setText(form1_captions::kViewFullList);
    if (c.Form1.height() > kRolledDownThreshold) {
        c.Form1.setHeight(kRolledUpHeight);
        c.RollUp1.setText(form1_captions::kRollDown);
        c.Form1.setWidth(kRolledUpWidth);
    } else {
        c.Form1.setHeight(kRolledDownHeight);
        c.RollUp1.setText(form1_captions::kRollUp);
        c.Form1.setWidth(kNormalWidth);
    }
}

void WindowCommands::StayonTop1Click() {
    if (c.StayonTop1.checked()) {
        c.Form1.setStayOnTop(false);
        c.StayonTop1.setChecked(false);
    } else {
        c.Form1.setStayOnTop(true);
        c.StayonTop1.setChecked(true);
    }
}

void WindowCommands::DisableHints1Click() {
    if (c.Form1.showHint()) {
        c.Form1.setShowHint(false);
        c.DisableHints1.setText(form1_captions::kEnableHints);
    } else {
        c.Form1.setShowHint(true);
        c.DisableHints1.setText(form1_captions::kDisableHints);
    }
}

void WindowCommands::CloseBtnClick() {
    c.Form1.close();
}

void WindowCommands::Exit1Click() {
    c.Form1.close();
}

void WindowCommands::Contents1Click() {
    c.app.showHelp(kContentsTopic);
}

void WindowCommands::About1Click() {
    AboutBox = std::make_unique<TAboutBox>(c.app);
    AboutBox->showModal();
    // A released dialog is destroyed once the event that closed it is over, which it is now.
    if (AboutBox->released())
        AboutBox.reset();
}

} // namespace huemill
