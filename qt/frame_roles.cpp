#include "frame_roles.h"

#include "frame_widgets.h"
#include "shape_widget.h"

#include <QAccessibleWidget>

namespace huemill {
namespace {

// The widgets have no meta-object of their own, so each is recognised under its Qt class.
QAccessibleInterface* describeFrame(const QString& className, QObject* object) {
    if (className == QLatin1String("QFrame") && dynamic_cast<PanelWidget*>(object))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
    if (className == QLatin1String("QWidget") && dynamic_cast<ShapeWidget*>(object))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

void installFrameRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(&describeFrame);
        return true;
    }();
    (void)installed;
}

} // namespace huemill
