/*
 * Carries out the main window's commands. Each toggle reads its present state back from the window
 * or a menu item, then changes the window and the matching caption or check mark together, so no
 * separate flag is kept.
 */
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

// The width is tested first because both branches overwrite it.
void WindowCommands::RollUp1Click() {
    // Either size below ends the full list view.
    if (m_form.Form1.width() > kFullListThreshold)
        m_form.ViewLstBtn.setText(form1_captions::kViewFullList);
    // The current height decides the direction; a height equal to the threshold counts as rolled
    // up, so the window rolls down.
    if (m_form.Form1.height() > kRolledDownThreshold) {
        m_form.Form1.setHeight(kRolledUpHeight);
        m_form.RollUp1.setText(form1_captions::kRollDown);
        m_form.Form1.setWidth(kRolledUpWidth);
    } else {
        m_form.Form1.setHeight(kRolledDownHeight);
        m_form.RollUp1.setText(form1_captions::kRollUp);
        m_form.Form1.setWidth(kNormalWidth);
    }
}

void WindowCommands::StayonTop1Click() {
    // The check mark decides here, not the window's style, so the two must change together.
    if (m_form.StayonTop1.checked()) {
        m_form.Form1.setStayOnTop(false);
        m_form.StayonTop1.setChecked(false);
    } else {
        m_form.Form1.setStayOnTop(true);
        m_form.StayonTop1.setChecked(true);
    }
}

void WindowCommands::DisableHints1Click() {
    if (m_form.Form1.showHint()) {
        m_form.Form1.setShowHint(false);
        m_form.DisableHints1.setText(form1_captions::kEnableHints);
    } else {
        m_form.Form1.setShowHint(true);
        m_form.DisableHints1.setText(form1_captions::kDisableHints);
    }
}

void WindowCommands::CloseBtnClick() {
    m_form.Form1.close();
}

void WindowCommands::Exit1Click() {
    m_form.Form1.close();
}

void WindowCommands::Contents1Click() {
    m_form.app.showHelp(kContentsTopic);
}

void WindowCommands::About1Click() {
    // The new dialog is constructed before the assignment destroys one still held from an earlier
    // call.
    AboutBox = std::make_unique<TAboutBox>(m_form.app);
    AboutBox->showModal();
    // A released dialog is destroyed once the event that closed it is over, which it is now.
    if (AboutBox->released())
        AboutBox.reset();
}

} // namespace huemill
