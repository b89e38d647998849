/*
 * Applies the main window's start values once its controls are made.
 */
#include "form1_controls.h"

#include "form1_layout.h"
#include "start_state.h"

namespace huemill {

Form1Controls::Form1Controls(Application& application)
    : app(application) {
    applyStartState(Form1, form1Layout());
}

} // namespace huemill
