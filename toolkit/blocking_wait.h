// A wait that blocks its thread for a few seconds at most (a load or a save waiting for another
// user's lock on a folder), run the way the program can afford it: a window keeps painting and
// answering its readers meanwhile, and takes no input until the wait is over, so that the
// command that waits stays modal. The program supplies it; the layer that waits does not know how.
#pragma once

#include <functional>

namespace huemill {

class BlockingWait {
public:
    virtual ~BlockingWait() = default;
    // Runs wait and returns once it has ended; what it throws, this throws.
    virtual void run(const std::function<void()>& wait) = 0;
};

// The wait of a program without a window (a benchmark, a test of the files alone): on the
// calling thread.
class WaitOnThisThread final : public BlockingWait {
public:
    void run(const std::function<void()>& wait) override { wait(); }
};

} // namespace huemill
