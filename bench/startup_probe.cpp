// Times a program's start: from the fork to its first top-level window being mapped, and to
// that window's first paint (the first drawing on it after the map), and reads its resident
// memory then. Given --click X,Y (in the window), a while after that paint it clicks there
// through the X server and times the first response: from the press to the next drawing on the
// window. Prints "<map milliseconds> <paint milliseconds> <resident kB>" and, with --click,
// "<response milliseconds>" (or "-" when nothing was drawn within a second), then kills the
// program. Needs a running X server with the DAMAGE and XTEST extensions.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

long residentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

double milliseconds(Clock::duration elapsed) {
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

// Waits for the next drawing on the window, up to the deadline; whether it came.
bool awaitDamage(Display* display, Window window, int damageEvent, Clock::time_point deadline) {
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == damageEvent + XDamageNotify
                && reinterpret_cast<const XDamageNotifyEvent&>(event).drawable == window)
                return true;
        }
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd connection { ConnectionNumber(display), POLLIN, 0 };
        poll(&connection, 1, static_cast<int>(left.count()));
    }
}

// The first response to a click at the point of the window: milliseconds, or none.
std::optional<double> timeClick(Display* display, Window window, int damageEvent, int x, int y) {
    // What the program paints in its first moments after the first paint is no response.
    usleep(300'000);
    XSync(display, False);
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
    }
    XWarpPointer(display, None, window, 0, 0, 0, 0, x, y);
    XSync(display, False);
    usleep(50'000);
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
    }
    const auto start = Clock::now();
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
    const bool painted = awaitDamage(display, window, damageEvent, start + std::chrono::seconds(1));
    const auto elapsed = Clock::now() - start;
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    if (!painted)
        return std::nullopt;
    return milliseconds(elapsed);
}

} // namespace

int main(int argc, char* argv[]) {
    int first = 1;
    std::optional<std::pair<int, int>> click;
    if (argc > 2 && std::strcmp(argv[1], "--click") == 0) {
        int x = 0;
        int y = 0;
        if (std::sscanf(argv[2], "%d,%d", &x, &y) != 2) {
            std::fprintf(stderr, "startup_probe: --click takes X,Y\n");
            return 2;
        }
        click = std::pair(x, y);
        first = 3;
    }
    if (argc <= first) {
        std::fprintf(stderr, "usage: startup_probe [--click X,Y] PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_probe: cannot open the display\n");
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "startup_probe: the X server has no DAMAGE extension\n");
        return 2;
    }
    int testEvent = 0;
    int testError = 0;
    int major = 0;
    int minor = 0;
    if (click && !XTestQueryExtension(display, &testEvent, &testError, &major, &minor)) {
        std::fprintf(stderr, "startup_probe: the X server has no XTEST extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[first], argv + first);
        _exit(127);
    }

    // The server reports a window's whole area as drawn when a damage watch is made on a window
    // already shown: the watch is made on each top-level window as it is created, before it
    // can be shown, so that only the program's own drawing is reported.
    std::map<Window, Damage> watches;
    Window mapped = 0;
    Clock::duration mapElapsed {};
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            watches.emplace(event.xcreatewindow.window,
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles));
        } else if (event.type == MapNotify && !mapped && event.xmap.event == root
            && watches.contains(event.xmap.window)) {
            mapped = event.xmap.window;
            mapElapsed = Clock::now() - start;
        } else if (mapped && event.type == damageEvent + XDamageNotify
            && reinterpret_cast<const XDamageNotifyEvent&>(event).drawable == mapped) {
            break;
        }
    }
    const auto elapsed = Clock::now() - start;
    const long resident = residentKilobytes(pid);
    std::string response;
    if (click) {
        const auto clicked = timeClick(display, mapped, damageEvent, click->first, click->second);
        char figure[32] = "-";
        if (clicked)
            std::snprintf(figure, sizeof figure, "%.2f", *clicked);
        response = std::string(" ") + figure;
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    std::printf("%.1f %.1f %ld%s\n", milliseconds(mapElapsed), milliseconds(elapsed), resident,
        response.c_str());
    return 0;
}
