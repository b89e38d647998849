#include "app/font_preload.h"

#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>
#include <sched.h>
#include <system_error>

namespace huemill {
namespace {

// A new thread tends to start on the processor of the thread that made it, where the two would
// take turns for milliseconds until the scheduler moves one: the work is kept off the main
// thread's processor from the start, where the machine has another.
void keepOffProcessor(int busy) {
    cpu_set_t allowed;
    if (busy < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0
        || !CPU_ISSET(busy, &allowed) || CPU_COUNT(&allowed) < 2)
        return;
    CPU_CLR(busy, &allowed);
    sched_setaffinity(0, sizeof allowed, &allowed);
}

// Where no thread can be started, nothing is done ahead: Qt does the work when it needs it.
template<typename Work> std::future<void> offMainProcessor(Work work) {
    try {
        return std::async(std::launch::async, [mainProcessor = sched_getcpu(), work] {
            keepOffProcessor(mainProcessor);
            work();
        });
    } catch (const std::system_error&) {
        std::promise<void> nothing;
        nothing.set_value();
        return nothing.get_future();
    }
}

} // namespace

FontConfigurationLoad::FontConfigurationLoad()
    : m_loaded(offMainProcessor([] { FcInit(); }).share()) {
}

void FontConfigurationLoad::wait() const {
    m_loaded.wait();
}

FontDatabaseLoad::FontDatabaseLoad(const FontConfigurationLoad& configuration)
    : m_listed(offMainProcessor([&configuration] {
        // Qt would load the configuration itself, a second time, if it came first.
        configuration.wait();
        QFontDatabase::families();
    })) {
}

} // namespace huemill
