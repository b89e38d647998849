#include "app/startup_notice.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace huemill {
namespace {

// The protocol's value: quoted, with its quotes and backslashes escaped, where it holds a space,
// a quote or a backslash.
QByteArray protocolValue(const QByteArray& value) {
    if (!value.contains(' ') && !value.contains('"') && !value.contains('\\'))
        return value;
    QByteArray quoted = "\"";
    for (const char c : value) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

template<typename Reply> using ReplyOwner = std::unique_ptr<Reply, decltype(&std::free)>;

// The protocol's atoms, asked for together: one round trip to the server.
struct Atoms {
    enum { StartupId, Utf8String, InfoBegin, Info, Count };
    xcb_atom_t atoms[Count] {};

    explicit Atoms(xcb_connection_t* connection) {
        static constexpr const char* kNames[Count]
            = { "_NET_STARTUP_ID", "UTF8_STRING", "_NET_STARTUP_INFO_BEGIN", "_NET_STARTUP_INFO" };
        xcb_intern_atom_cookie_t cookies[Count];
        for (int i = 0; i < Count; ++i)
            cookies[i] = xcb_intern_atom(
                connection, 0, static_cast<uint16_t>(std::strlen(kNames[i])), kNames[i]);
        for (int i = 0; i < Count; ++i) {
            const ReplyOwner<xcb_intern_atom_reply_t> reply(
                xcb_intern_atom_reply(connection, cookies[i], nullptr), &std::free);
            if (reply)
                atoms[i] = reply->atom;
        }
    }
};

xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window) {
    const ReplyOwner<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
        &std::free);
    return reply ? reply->root : xcb_window_t { XCB_WINDOW_NONE };
}

// A message of the protocol goes to the root window in pieces of 20 bytes, the first of type
// _NET_STARTUP_INFO_BEGIN and the rest _NET_STARTUP_INFO, ending with its terminating NUL.
void sendToRoot(xcb_connection_t* connection, const Atoms& atoms, xcb_window_t root,
    const QByteArray& message) {
    const xcb_atom_t begin = atoms.atoms[Atoms::InfoBegin];
    const xcb_atom_t more = atoms.atoms[Atoms::Info];
    const qsizetype length = message.size() + 1;
    for (qsizetype sent = 0; sent < length; sent += 20) {
        xcb_client_message_event_t event {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = root;
        event.type = sent == 0 ? begin : more;
        std::memcpy(event.data.data8, message.constData() + sent,
            static_cast<std::size_t>(std::min<qsizetype>(length - sent, 20)));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
            reinterpret_cast<const char*>(&event));
    }
}

} // namespace

StartupNotice::StartupNotice()
    : m_id(qgetenv("DESKTOP_STARTUP_ID")) {
    // The program's own children are no part of the launcher's start.
    qunsetenv("DESKTOP_STARTUP_ID");
}

void StartupNotice::showWindow(QWidget& window) const {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (m_id.isEmpty() || !x11) {
        window.show();
        return;
    }
    xcb_connection_t* connection = x11->connection();
    const auto native = static_cast<xcb_window_t>(window.winId());
    const Atoms atoms(connection);
    // The window manager matches the window to the start by this, as it maps the window.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, native, atoms.atoms[Atoms::StartupId],
        atoms.atoms[Atoms::Utf8String], 8, static_cast<uint32_t>(m_id.size()), m_id.constData());
    window.show();
    // After the map request on the same connection, so the notice ends as the window maps.
    sendToRoot(connection, atoms, rootOf(connection, native), "remove: ID=" + protocolValue(m_id));
    xcb_flush(connection);
}

} // namespace huemill
