#include "qt/accessibility/frame_roles.h"

#include "qt/desktop/help_viewer.h"
#include "qt/widgets/frame_widgets.h"
#include "qt/widgets/shape_widget.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace huemill {
namespace {

// Qt tells a widget whose focus proxy has the focus as focused itself.
class ViewportAccessible : public QAccessibleWidget {
public:
    explicit ViewportAccessible(QWidget* viewport)
        : QAccessibleWidget(viewport, QAccessible::Client) { }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = false;
        return state;
    }
};

// Asked for each class of the object in turn, most derived first; each widget is described at its
// Qt class.
QAccessibleInterface* describeFrame(const QString& className, QObject* object) {
    if (className == QLatin1String("QFrame") && qobject_cast<PanelWidget*>(object))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
    if (className != QLatin1String("QWidget"))
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (qobject_cast<ShapeWidget*>(object))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (qobject_cast<HelpViewer*>(object))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (object->objectName() == QLatin1String("qt_scrollarea_viewport"))
        return new ViewportAccessible(widget);
    return nullptr;
}

} // namespace

void installFrameRoles() {
    QAccessible::installFactory(&describeFrame);
}

} // namespace huemill
