#include "window_frame.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

namespace huemill {
namespace {

// The Motif hints as window managers read them: flags, functions, decorations, input mode,
// status.
constexpr std::uint32_t kMotifHasFunctions = 1U << 0;
constexpr std::uint32_t kMotifHasDecorations = 1U << 1;
constexpr std::uint32_t kMotifFunctionMove = 1U << 2;
constexpr std::uint32_t kMotifDecorationBorder = 1U << 1;
constexpr std::uint32_t kMotifDecorationTitle = 1U << 3;

// How long a window manager may take to say what frame it will draw.
constexpr int kFrameExtentsWaitMs = 500;

struct FreeDeleter {
    void operator()(void* reply) const { std::free(reply); }
};
template<typename Reply> using ReplyPointer = std::unique_ptr<Reply, FreeDeleter>;

xcb_connection_t* x11Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const ReplyPointer<xcb_intern_atom_reply_t> reply { xcb_intern_atom_reply(connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr) };
    return reply ? reply->atom : xcb_atom_t { XCB_ATOM_NONE };
}

xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window) {
    const ReplyPointer<xcb_query_tree_reply_t> reply { xcb_query_tree_reply(
        connection, xcb_query_tree(connection, window), nullptr) };
    return reply ? reply->root : xcb_window_t { XCB_WINDOW_NONE };
}

// The frame's left, right, top and bottom widths, once the window manager has set them.
std::optional<QMargins> readFrameExtents(
    xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents) {
    const ReplyPointer<xcb_get_property_reply_t> reply { xcb_get_property_reply(connection,
        xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr) };
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]),
        static_cast<int>(sides[1]), static_cast<int>(sides[3]));
}

// Whether a window manager runs that says it answers a request for frame extents.
bool answersFrameRequests(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t request) {
    const ReplyPointer<xcb_get_property_reply_t> reply { xcb_get_property_reply(connection,
        xcb_get_property(
            connection, 0, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 1024),
        nullptr) };
    if (!reply || reply->format != 32)
        return false;
    const auto* supported = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(supported, supported + count, request) != supported + count;
}

// Asks the window manager for the frame it will give the window once mapped, and waits a little
// for the answer. With no window manager, or one that does not answer, the frame is unknown.
std::optional<QMargins> frameExtents(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    if (auto known = readFrameExtents(connection, window, extents))
        return known;
    const xcb_window_t root = rootOf(connection, window);
    const xcb_atom_t requestType = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (!answersFrameRequests(connection, root, requestType))
        return std::nullopt;
    xcb_client_message_event_t request {};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = requestType;
    xcb_send_event(connection, 0, root,
        XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
        reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kFrameExtentsWaitMs) {
        if (auto answered = readFrameExtents(connection, window, extents))
            return answered;
        QThread::msleep(5);
    }
    return std::nullopt;
}

void setAtomProperty(
    xcb_connection_t* connection, xcb_window_t window, const char* property, const char* value) {
    const xcb_atom_t atomValue = atom(connection, value);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom(connection, property),
        XCB_ATOM_ATOM, 32, 1, &atomValue);
}

// The frame the window manager will draw round the window, in the window's own pixels: the
// window manager counts the screen's, which are more of them when the window is scaled up.
QMargins expectedFrame(QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection) {
        // Other platforms know their frame once the window exists.
        window.winId();
        return window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
    }
    const QMargins frame
        = frameExtents(connection, static_cast<xcb_window_t>(window.winId())).value_or(QMargins());
    const qreal ratio = window.devicePixelRatioF();
    const auto scaled = [ratio](int side) { return static_cast<int>(std::ceil(side / ratio)); };
    return QMargins(
        scaled(frame.left()), scaled(frame.top()), scaled(frame.right()), scaled(frame.bottom()));
}

QScreen* screenOf(const QWidget& window) {
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

// Moves the window so that its frame's middle is at centre. A window is placed by its frame as
// far as Qt knows it: not yet mapped on X11, that is not at all, and the window is placed by its
// client area with the frame to go round it.
void centreFrameAt(QWidget& window, const QMargins& frame, QPoint centre) {
    QRect outer = QRect(QPoint(), window.size()).marginsAdded(frame);
    outer.moveCenter(centre);
    const QMargins known
        = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
    window.move(outer.topLeft() + QPoint(frame.left() - known.left(), frame.top() - known.top()));
}

} // namespace

void setFixedDialogFrame(QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    setAtomProperty(connection, id, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DIALOG");
    const std::uint32_t motif[5] = { kMotifHasFunctions | kMotifHasDecorations, kMotifFunctionMove,
        kMotifDecorationBorder | kMotifDecorationTitle, 0, 0 };
    const xcb_atom_t motifHints = atom(connection, "_MOTIF_WM_HINTS");
    xcb_change_property(
        connection, XCB_PROP_MODE_REPLACE, id, motifHints, motifHints, 32, 5, motif);
    // Qt names a window with an empty title after the program; the title bar is to stay empty.
    if (window.windowTitle().isEmpty()) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom(connection, "_NET_WM_NAME"),
            atom(connection, "UTF8_STRING"), 8, 0, "");
        xcb_change_property(
            connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
    }
    xcb_flush(connection);
}

void centreFrameOnScreen(QWidget& window) {
    centreFrameAt(window, expectedFrame(window), screenOf(window)->geometry().center());
}

void fitFrameOnScreen(QWidget& window, QSize largest) {
    const QMargins frame = expectedFrame(window);
    const QRect available = screenOf(window)->availableGeometry();
    window.resize(largest.boundedTo(available.size().shrunkBy(frame)));
    centreFrameAt(window, frame, available.center());
}

namespace {

class CentreWhenShown : public QObject {
public:
    explicit CentreWhenShown(QWidget& window)
        : QObject(&window)
        , m_window(window) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::Show)
            centreFrameOnScreen(m_window);
        return false;
    }

private:
    QWidget& m_window;
};

} // namespace

void centreFrameOnScreenWhenShown(QWidget& window) {
    new CentreWhenShown(window);
}

} // namespace huemill
