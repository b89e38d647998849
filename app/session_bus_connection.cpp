#include "app/session_bus_connection.h"

#include "app/off_main_processor.h"

#include <QDBusConnection>

namespace huemill {

SessionBusConnection::SessionBusConnection()
    : m_connected(offMainProcessor([] { QDBusConnection::sessionBus(); })) {
}

} // namespace huemill
