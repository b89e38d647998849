/*
 * Hands the dialog to the platform, which returns once it is closed.
 */
#include "dialog_window.h"

#include "application.h"

namespace huemill {

void DialogWindow::showModal() {
    app().platform().runModal(*this);
}

} // namespace huemill
