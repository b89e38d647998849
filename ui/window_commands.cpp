#include "window_commands.h"

#include "form/form1_captions.h"
#include "form/form1_sizes.h"
#include "toolkit/application.h"
#include "toolkit/menu_item.h"

namespace huemill {
namespace {

using namespace form1_sizes;

constexpr int kContentsTopic = 0;

} // namespace

void WindowCommands::RollUp1Click() {
    // Either size below ends the full list view.
    if (form.Form1.width() > kFullListThreshold)
        form.ViewLstBtn.setText(form1_captions::kViewFullList);
    if (form.Form1.height() > kRolledDownThreshold) {
        form.Form1.setHeight(kRolledUpHeight);
        form.RollUp1.setText(form1_captions::kRollDown);
        form.Form1.setWidth(kRolledUpWidth);
    } else {
        form.Form1.setHeight(kRolledDownHeight);
        form.RollUp1.setText(form1_captions::kRollUp);
        form.Form1.setWidth(kNormalWidth);
    }
}

void WindowCommands::StayonTop1Click() {
    if (form.StayonTop1.checked()) {
        form.Form1.setStayOnTop(false);
        form.StayonTop1.setChecked(false);
    } else {
        form.Form1.setStayOnTop(true);
        form.StayonTop1.setChecked(true);
    }
}

void WindowCommands::DisableHints1Click() {
    if (form.Form1.showHint()) {
        form.Form1.setShowHint(false);
        form.DisableHints1.setText(form1_captions::kEnableHints);
    } else {
        form.Form1.setShowHint(true);
        form.DisableHints1.setText(form1_captions::kDisableHints);
    }
}

void WindowCommands::CloseBtnClick() {
    form.Form1.close();
}

void WindowCommands::Exit1Click() {
    form.Form1.close();
}

void WindowCommands::Contents1Click() {
    form.app.showHelp(kContentsTopic);
}

void WindowCommands::About1Click() {
    AboutBox = std::make_unique<TAboutBox>(form.app);
    AboutBox->showModal();
    // A released dialog is destroyed once the event that closed it is over, which it is now.
    if (AboutBox->released())
        AboutBox.reset();
}

} // namespace huemill
