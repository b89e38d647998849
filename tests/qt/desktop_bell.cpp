/*
 * Counts bells rung on the X display, by any client, over its own connection.
 */
#include "desktop_bell.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <stdexcept>

namespace huemill::testing {

DesktopBell::DesktopBell()
    : m_display(XOpenDisplay(nullptr)) {
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    int opcode = 0;
    int error = 0;
    if (!m_display || !XkbQueryExtension(m_display, &opcode, &m_eventBase, &error, &major, &minor))
        throw std::runtime_error("no X display with the keyboard extension");
    XkbSelectEvents(m_display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    // Waits until the server has handled the selection, so that a ring right afterwards is not
    // missed.
    XSync(m_display, False);
}

DesktopBell::~DesktopBell() {
    XCloseDisplay(m_display);
}

int DesktopBell::takeRings() {
    int heard = 0;
    // The round trip queues bells already rung; draining the queue then counts each only once.
    XSync(m_display, False);
    while (XPending(m_display)) {
        XEvent event;
        XNextEvent(m_display, &event);
        const auto& notice = reinterpret_cast<const XkbEvent&>(event);
        // XKB events share one type number, so xkb_type picks out the bells.
        if (event.type == m_eventBase && notice.any.xkb_type == XkbBellNotify)
            ++heard;
    }
    return heard;
}

} // namespace huemill::testing
