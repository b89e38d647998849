// Counts the rings of the X server's bell, as a desktop hears them: a connection of its own to
// the display the test runs on, told of every bell by the X keyboard extension. The X headers
// stay in desktop_bell.cpp, away from Qt's names.
#pragma once

#include <QTest>

struct _XDisplay;

namespace huemill::testing {

class DesktopBell {
public:
    DesktopBell();
    ~DesktopBell();
    DesktopBell(const DesktopBell&) = delete;
    DesktopBell& operator=(const DesktopBell&) = delete;

    // The rings heard since the last call, once the program's own requests have had time to
    // reach the server.
    int rings() {
        int heard = 0;
        for (int round = 0; round < 5; ++round) {
            QTest::qWait(10);
            heard += takeRings();
        }
        return heard;
    }

private:
    int takeRings();

    _XDisplay* m_display;
    int m_eventBase = 0;
};

} // namespace huemill::testing
