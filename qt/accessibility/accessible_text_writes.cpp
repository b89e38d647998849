#include "qt/accessibility/accessible_text_writes.h"

#include "qt/text/single_line_edit.h"

#include <QAccessible>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QTimer>
#include <algorithm>
#include <optional>

namespace huemill {
namespace {

// Where Qt's bridge answers for every object of the program, one path below it each, named by
// the object's accessibility id; the connection to the bus it opens bears this name.
const QString kObjectsPath = QStringLiteral("/org/a11y/atspi/accessible");
const QString kBridgeConnection = QStringLiteral("a11y");
const QString kEditableText = QStringLiteral("org.a11y.atspi.EditableText");

SingleLineEdit* fieldAt(const QString& path) {
    bool isId = false;
    const QAccessible::Id id = path.section(u'/', -1).toUInt(&isId);
    QAccessibleInterface* object = isId ? QAccessible::accessibleInterface(id) : nullptr;
    return object ? dynamic_cast<SingleLineEdit*>(object->object()) : nullptr;
}

// The field's text after the write, as Qt's bridge and its description of a line edit make it;
// nothing for a call that writes nothing.
std::optional<QString> textAfter(const QString& text, const QDBusMessage& message) {
    const QList<QVariant> arguments = message.arguments();
    const auto argument = [&](qsizetype at) { return arguments.value(at); };
    const QString call = message.member();
    QString after = text;
    if (call == u"SetTextContents")
        return argument(0).toString();
    if (call == u"InsertText")
        return after.insert(
            argument(0).toInt(), argument(1).toString().left(std::max(0, argument(2).toInt())));
    if (call == u"PasteText")
        return after.insert(argument(0).toInt(), QGuiApplication::clipboard()->text());
    if (call == u"DeleteText" || call == u"CutText") {
        const int start = argument(0).toInt();
        const int end = argument(1).toInt();
        return after.remove(start, (end < 0 ? after.size() : end) - start);
    }
    return std::nullopt;
}

bool refused(const QDBusMessage& message) {
    if (message.type() != QDBusMessage::MethodCallMessage || message.interface() != kEditableText)
        return false;
    const SingleLineEdit* field = fieldAt(message.path());
    if (!field)
        return false;
    const std::optional<QString> after = textAfter(field->text(), message);
    return after && !field->takesWrite(*after);
}

class TextWriteGuard : public QDBusVirtualObject {
public:
    explicit TextWriteGuard(QDBusVirtualObject& bridge)
        : QDBusVirtualObject(&bridge)
        , m_bridge(&bridge) { }

    QString introspect(const QString& path) const override { return m_bridge->introspect(path); }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (!refused(message))
            return m_bridge->handleMessage(message, connection);
        signalRefusal();
        connection.send(message.createReply(false));
        return true;
    }

private:
    QDBusVirtualObject* m_bridge;
};

// Puts the guard in front of the bridge's objects, once the bridge has registered them.
void guardBridge() {
    QDBusConnection bus(kBridgeConnection);
    if (!bus.isConnected())
        return;
    auto* bridge = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(kObjectsPath));
    if (!bridge || dynamic_cast<TextWriteGuard*>(bridge))
        return;
    bus.unregisterObject(kObjectsPath);
    if (!bus.registerVirtualObject(
            kObjectsPath, new TextWriteGuard(*bridge), QDBusConnection::SubPath))
        bus.registerVirtualObject(kObjectsPath, bridge, QDBusConnection::SubPath);
}

// The bridge turns accessibility on, then registers its objects in the same step: the guard
// goes in once that step is done.
class BridgeWatch : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        if (active)
            QTimer::singleShot(0, qApp, &guardBridge);
    }
};

} // namespace

void guardAccessibleTextWrites() {
    static BridgeWatch watch;
    static const bool installed = [] {
        QAccessible::installActivationObserver(&watch);
        if (QAccessible::isActive())
            QTimer::singleShot(0, qApp, &guardBridge);
        return true;
    }();
    (void)installed;
}

} // namespace huemill
