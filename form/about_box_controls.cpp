/*
 * Names the dialog from its layout, then applies the start state once the controls exist.
 */
#include "about_box_controls.h"

#include "about_box_layout.h"
#include "start_state.h"

namespace huemill {

AboutBoxControls::AboutBoxControls(Application& app)
    : DialogWindow(app, std::string(aboutBoxLayout().window.name)) {
    applyStartState(*this, aboutBoxLayout());
}

} // namespace huemill
