#include "app/session_bus_connection.h"

#include "app/off_main_processor.h"

#include <QByteArray>
#include <QDBusConnection>

namespace huemill {
namespace {

// Where the environment names no bus, libdbus starts one of its own (dbus-launch, a process
// forked off this one); that stays on the main thread, where Qt does it when first asked.
bool sessionBusNamed() {
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    return !address.isEmpty() && !address.contains("autolaunch:");
}

} // namespace

SessionBusConnection::SessionBusConnection()
    : m_connected(sessionBusNamed() ? offMainProcessor([] { QDBusConnection::sessionBus(); })
                                    : nothingAhead()) {
}

} // namespace huemill
