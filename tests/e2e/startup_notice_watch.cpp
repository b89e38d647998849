// Prints each start-up notification message sent to the root window of the X display, one line
// each ("remove: ID=..."), as a launcher watching for its program's start sees them: messages
// of type _NET_STARTUP_INFO_BEGIN and then _NET_STARTUP_INFO, 20 bytes each, the last ending in
// a NUL. It prints "watching" once it watches, and runs until it is ended.
#include <X11/Xlib.h>
#include <cstdio>
#include <cstring>
#include <string>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("startup_notice_watch: cannot open the display\n", stderr);
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    const Atom begin = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
    const Atom more = XInternAtom(display, "_NET_STARTUP_INFO", False);
    XSelectInput(display, root, PropertyChangeMask);
    XSync(display, False);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::puts("watching");
    std::string message;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != ClientMessage || event.xclient.format != 8)
            continue;
        if (event.xclient.message_type == begin)
            message.clear();
        else if (event.xclient.message_type != more)
            continue;
        const char* bytes = event.xclient.data.b;
        const std::size_t length = strnlen(bytes, 20);
        message.append(bytes, length);
        if (length < 20) {
            std::puts(message.c_str());
            message.clear();
        }
    }
}
