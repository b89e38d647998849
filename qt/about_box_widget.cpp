/*
 * Builds the about dialog's widgets from the layout table and ties the dialog's showing to its
 * model. The constructor makes the window and its controls, then listens to the model's
 * viewChanged. Once the model is closed, that listener ends the modal loop that runDialogModal
 * started.
 */
#include "qt/about_box_widget.h"

#include "form/about_box_layout.h"
#include "qt/desktop/window_frame.h"
#include "qt/text/qt_text.h"
#include "qt/widgets/control_view.h"
#include "qt/widgets/control_widgets.h"
#include "qt/widgets/layout_colors.h"

#include <QEvent>
#include <QTimer>
#include <stdexcept>
#include <unordered_map>

namespace huemill {

AboutBoxWidget::AboutBoxWidget(DialogWindow& model, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_model(model) {
    const WindowLayout& window = aboutBoxLayout().window;
    setWindowTitle(toQt(model.codePage(), window.caption));
    nameWidget(*this, model);
    setAccessibleName(toQt(model.codePage(), window.accessibleName));
    setFixedSize(window.clientWidth, window.clientHeight);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, layoutColor(window.color, colors));
    setPalette(colors);
    setAutoFillBackground(true);

    // Each widget is made in the layout's order, so later ones lie over earlier ones.
    std::unordered_map<std::string_view, QWidget*> widgets;
    QWidget* focus = nullptr;
    for (const ControlLayout& layout : aboutBoxLayout().controls) {
        // A parent must stand before its children in the table: at throws std::out_of_range for a
        // name not made yet.
        QWidget* parentWidget = layout.parent == window.name ? this : widgets.at(layout.parent);
        QWidget* widget = createControlWidget(layout, model, *parentWidget);
        widgets.emplace(layout.name, widget);
        // When the model has no focused control nothing matches, and focus stays null.
        if (&model.control(layout.name) == model.focusedControl())
            focus = widget;
    }
    if (focus)
        focus->setFocus();

    // Calls done because reject is overridden to do nothing; done hides the dialog and makes exec
    // return.
    m_viewChange = m_model.viewChanged.connect([this] {
        if (m_model.closed())
            done(QDialog::Accepted);
    });
}

void AboutBoxWidget::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    setFixedDialogFrame(*this);
    centreFrameOnScreen(*this);
}

void AboutBoxWidget::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        // Waits until the current event has been dealt with; with this as the context, the call is
        // dropped if the dialog is destroyed first.
        QTimer::singleShot(0, this, [this] {
            showNormal();
            activateWindow();
        });
    }
}

void runDialogModal(DialogWindow& dialog, QWidget* parent) {
    if (dialog.name() != aboutBoxLayout().window.name)
        throw std::logic_error("no view for the dialog window " + dialog.name());
    AboutBoxWidget widget(dialog, parent);
    widget.exec();
}

} // namespace huemill
