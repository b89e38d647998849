// A wait that would block the window's thread (a load or a save waiting for another user's lock)
// runs on a thread of its own, while the window's thread turns an event loop of its own: the
// windows keep painting and answer the accessibility bus, but every key, click and close that
// comes meanwhile is dropped, so the command that waits stays modal, as a box would make it.
#pragma once

#include <functional>

namespace huemill {

// Runs wait and returns once it has ended; what it throws, this throws. Where no thread can be
// started, it waits on this one.
void runOffTheWindowThread(const std::function<void()>& wait);

} // namespace huemill
