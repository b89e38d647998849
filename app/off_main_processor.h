// Start-up work run on another thread, kept off the processor of the thread that starts it.
#pragma once

#include <future>
#include <sched.h>
#include <system_error>

namespace huemill {

// A new thread tends to start on the processor of the thread that made it, where the two would
// take turns for milliseconds until the scheduler moves one: the calling thread is kept off the
// busy processor from the start, where the machine has another.
void keepOffProcessor(int busy);

// A future for work not done ahead: ready at once, the work left to whoever needs it.
std::future<void> nothingAhead();

// Runs the work on a thread of its own, off the calling thread's processor; the future is ready
// when it is done. Where no thread can be started nothing is done ahead.
template<typename Work> std::future<void> offMainProcessor(Work work) {
    try {
        return std::async(std::launch::async, [mainProcessor = sched_getcpu(), work] {
            keepOffProcessor(mainProcessor);
            work();
        });
    } catch (const std::system_error&) {
        return nothingAhead();
    }
}

} // namespace huemill
