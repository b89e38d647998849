// The about dialog on screen: a QDialog built from the about box's window and its layout table. It
// mirrors the models (the information label shows and hides with Label1), passes clicks on to them,
// and ends its modal showing when its model is closed. Enter presses OK; Esc and the window
// manager's close do nothing, since only OK closes the dialog.
#pragma once

#include "toolkit/dialog_window.h"

#include <QDialog>

namespace huemill {

class AboutBoxWidget : public QDialog {
public:
    AboutBoxWidget(DialogWindow& model, QWidget* parent);

    // Esc and the window manager's close come here; only OK closes the dialog.
    void reject() override { }

protected:
    // Before the window is mapped: the frame's hints, and the frame centred on the screen.
    void showEvent(QShowEvent* event) override;
    // A window manager that minimises the dialog anyway (openbox keeps its minimise button
    // whatever the hints ask) hides the main window with it: the dialog comes straight back.
    void changeEvent(QEvent* event) override;

private:
    DialogWindow& m_model;
    Connection m_viewChange;
};

// Shows a dialog window modally and returns once its model has been closed. The about dialog is
// the program's only dialog window; any other kind is a fault of the program.
void runDialogModal(DialogWindow& dialog, QWidget* parent);

} // namespace huemill
