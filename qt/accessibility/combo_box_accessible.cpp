/*
 * Describes the program's combo boxes to Qt's accessibility layer. The installed factory picks out
 * ComboBoxWidget objects and wraps each in a ComboBoxAccessible, which holds no state of its own
 * and reads the live widget at each call. Its two children are the descriptions that Qt gives for
 * the list view and the line edit.
 */
#include "qt/accessibility/combo_box_accessible.h"

#include "qt/widgets/combo_box_widget.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>
#include <QLineEdit>

namespace huemill {
namespace {

// The box must be editable: a QComboBox that is not has no line edit, and childAt and text use it
// unchecked.
class ComboBoxAccessible : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(QComboBox& box)
        : QAccessibleWidget(&box, QAccessible::ComboBox) { }

    // The drop-down list first, then the typing field.
    int childCount() const override { return 2; }
    QAccessibleInterface* child(int index) const override {
        switch (index) {
        case 0:
            return QAccessible::queryAccessibleInterface(box().view());
        case 1:
            return QAccessible::queryAccessibleInterface(box().lineEdit());
        default:
            return nullptr;
        }
    }
    // Compares the widgets behind the interfaces, not the interfaces themselves; the numbers must
    // agree with those that child takes.
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        if (child->object() == box().view())
            return 0;
        if (child->object() == box().lineEdit())
            return 1;
        return -1;
    }
    // Takes screen coordinates, so the field's corner is mapped to the screen first. A point on
    // the box but outside the field, such as on its arrow, gives no child.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QLineEdit* field = box().lineEdit();
        const QRect place(field->mapToGlobal(QPoint(0, 0)), field->size());
        return place.contains(x, y) ? child(1) : nullptr;
    }
    // The box hands its keyboard focus to the typing field.
    QAccessibleInterface* focusChild() const override { return child(1); }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Value:
            return box().lineEdit()->text();
        case QAccessible::Accelerator:
            return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // The typing field is the object with the focus; the box only holds it.
        state.focused = false;
        state.expandable = true;
        state.expanded = box().view()->isVisible();
        state.editable = true;
        return state;
    }

    QStringList actionNames() const override { return { showMenuAction(), pressAction() }; }
    // Both actions do the same: they open a closed list and close an open one.
    void doAction(const QString& name) override {
        if (name != showMenuAction() && name != pressAction())
            return;
        if (box().view()->isVisible())
            box().hidePopup();
        else
            box().showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The cast holds because the constructor takes nothing but a QComboBox.
    QComboBox& box() const { return *static_cast<QComboBox*>(widget()); }
};

// Asked for each class of the object in turn, most derived first; the widget is described at its
// Qt class.
QAccessibleInterface* describeComboBox(const QString& className, QObject* object) {
    // For a derived class name this returns null, and Qt goes on to ask for the base class, until
    // "QComboBox" comes up.
    if (className == QLatin1String("QComboBox") && qobject_cast<ComboBoxWidget*>(object))
        return new ComboBoxAccessible(*static_cast<QComboBox*>(object));
    return nullptr;
}

} // namespace

// Qt asks the factory installed last first, so this one is heard before those already in place.
void installComboBoxAccessibility() {
    QAccessible::installFactory(&describeComboBox);
}

} // namespace huemill
