#include "qt/desktop/window_frame.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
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
// for the answer. With no window manager, or one that does not answer (kwin), the frame is
// unknown until the window manager sets it on the mapped window.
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

// The frame the window manager drew round the window that owns this one, if it is mapped: the
// best guess at this one's frame until the window manager sets it.
std::optional<QMargins> ownerFrame(xcb_connection_t* connection, const QWidget& window) {
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (!owner || !owner->internalWinId())
        return std::nullopt;
    return readFrameExtents(connection, static_cast<xcb_window_t>(owner->internalWinId()),
        atom(connection, "_NET_FRAME_EXTENTS"));
}

void setAtomProperty(
    xcb_connection_t* connection, xcb_window_t window, const char* property, const char* value) {
    const xcb_atom_t atomValue = atom(connection, value);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom(connection, property),
        XCB_ATOM_ATOM, 32, 1, &atomValue);
}

// The frame the window manager will draw round the window, in the window's own pixels (the
// window manager counts the screen's, which are more of them when the window is scaled up), and
// whether the window manager said so or it is a guess.
struct ExpectedFrame {
    QMargins margins;
    bool known = true;
};

QMargins inWindowPixels(const QWidget& window, const QMargins& frame) {
    const qreal ratio = window.devicePixelRatioF();
    const auto scaled = [ratio](int side) { return static_cast<int>(std::ceil(side / ratio)); };
    return QMargins(
        scaled(frame.left()), scaled(frame.top()), scaled(frame.right()), scaled(frame.bottom()));
}

ExpectedFrame expectedFrame(QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection) {
        // Other platforms know their frame once the window exists.
        window.winId();
        return { window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins() };
    }
    if (auto answered = frameExtents(connection, static_cast<xcb_window_t>(window.winId())))
        return { inWindowPixels(window, *answered) };
    return { inWindowPixels(window, ownerFrame(connection, window).value_or(QMargins())), false };
}

// Places a window once more as soon as the window manager sets the frame it drew round it, for
// a window placed by a guess at its frame. kwin sets it as it maps the window, so the window
// moves, if at all, the moment it appears. Gone when the window is hidden.
class PlaceAgainWhenFramed : public QObject, public QAbstractNativeEventFilter {
public:
    PlaceAgainWhenFramed(QWidget& window, std::function<void(const QMargins&)> place)
        : QObject(&window)
        , m_window(window)
        , m_place(std::move(place))
        , m_id(static_cast<xcb_window_t>(window.winId()))
        , m_extents(atom(x11Connection(), "_NET_FRAME_EXTENTS")) {
        qApp->installNativeEventFilter(this);
        // Not an event filter on the window: this is made while the window's own filters run.
        connect(window.windowHandle(), &QWindow::visibleChanged, this, [this](bool visible) {
            if (!visible)
                deleteLater();
        });
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        if (change->window != m_id || change->atom != m_extents)
            return false;
        const auto frame = readFrameExtents(x11Connection(), m_id, m_extents);
        if (!frame)
            return false;
        // After Qt itself has read the new frame, which it places the window by.
        QTimer::singleShot(0, this, [this, margins = inWindowPixels(m_window, *frame)] {
            m_place(margins);
            deleteLater();
        });
        return false;
    }

private:
    QWidget& m_window;
    std::function<void(const QMargins&)> m_place;
    xcb_window_t m_id;
    xcb_atom_t m_extents;
};

// Places the window by the frame it is expected to get, and again by the frame it gets where that
// was a guess. The same rule for every box and dialog.
void placeByFrame(QWidget& window, std::function<void(const QMargins&)> place) {
    const ExpectedFrame frame = expectedFrame(window);
    place(frame.margins);
    if (!frame.known)
        new PlaceAgainWhenFramed(window, std::move(place));
}

QScreen* screenOf(const QWidget& window) {
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

// Moves the window so that its frame's middle is at centre. Qt moves a window by its frame as far
// as the widget has counted it (not yet mapped on X11, not at all; once mapped, maybe not yet the
// frame the window manager has just set): the client area goes where that count puts it.
void centreFrameAt(QWidget& window, const QMargins& frame, QPoint centre) {
    QRect outer = QRect(QPoint(), window.size()).marginsAdded(frame);
    outer.moveCenter(centre);
    const QPoint counted = window.geometry().topLeft() - window.pos();
    window.move(outer.topLeft() + QPoint(frame.left(), frame.top()) - counted);
}

} // namespace

void setFixedDialogFrame(QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    // A utility window: kwin and xfwm4 offer minimising a dialog whatever the Motif hints say,
    // but not a utility window, and GNOME Shell attaches modal dialogs to their main window but
    // leaves a utility window where it is put, in the middle of the screen.
    setAtomProperty(connection, id, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_UTILITY");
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
    placeByFrame(window, [&window](const QMargins& frame) {
        centreFrameAt(window, frame, screenOf(window)->geometry().center());
    });
}

void fitFrameOnScreen(QWidget& window, QSize largest) {
    placeByFrame(window, [&window, largest](const QMargins& frame) {
        const QRect available = screenOf(window)->availableGeometry();
        window.resize(largest.boundedTo(available.size().shrunkBy(frame)));
        centreFrameAt(window, frame, available.center());
    });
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
