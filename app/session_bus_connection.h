// The session bus, connected on another thread as the window is made. The window's first word
// to a screen reader (Qt's accessibility bridge asks the session bus whether one listens) would
// otherwise wait the milliseconds the connection takes; it now finds the bus connected, or waits
// for the rest only. The bus is the one Qt connects to itself. Where the environment names no bus,
// Qt is left to start one as it would.
#pragma once

#include <future>

namespace huemill {

// Made once the application exists.
class SessionBusConnection {
public:
    SessionBusConnection();

private:
    std::future<void> m_connected;
};

} // namespace huemill
