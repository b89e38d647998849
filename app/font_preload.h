// Start-up work on fonts that Qt would otherwise do on the main thread at the window's first
// text, done on another processor while the main thread is busy elsewhere: loading the font
// configuration (fontconfig's files and caches, several milliseconds) while Qt connects to the
// display, and then listing the installed families into Qt's font database while the window's
// widgets are made. Both are shared by every thread; what Qt keeps per thread (the faces at their
// sizes) is still loaded where the text is drawn.
#pragma once

#include <future>

namespace huemill {

// Before the application exists: the font configuration, loaded on another thread.
class FontConfigurationLoad {
public:
    FontConfigurationLoad();
    // Returns once the configuration is loaded.
    void wait() const;

private:
    std::shared_future<void> m_loaded;
};

// Once the application exists: Qt's font database filled from the loaded configuration, on
// another thread. The main thread's first font waits for it rather than doing it again.
class FontDatabaseLoad {
public:
    explicit FontDatabaseLoad(const FontConfigurationLoad& configuration);

private:
    std::future<void> m_listed;
};

} // namespace huemill
