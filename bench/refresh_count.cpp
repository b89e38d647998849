// The refresh cycle of refresh_bench, run a given number of times for valgrind's callgrind to
// count its instructions, which the machine's load does not change as it changes timings.
// Usage: refresh_count ENTRIES STEPS; only runSteps is meant to be counted
// (--toggle-collect='*runSteps*').
#include "bench/bench_list.h"
#include "tests/support/fake_platform.h"
#include "toolkit/application.h"
#include "toolkit/menu_item.h"
#include "toolkit/scroll_bar.h"
#include "ui/tform1.h"

#include <cstdio>
#include <cstdlib>

namespace huemill {
namespace {

[[gnu::noinline]] void runSteps(TForm1& form, long steps) {
    int direction = -1;
    for (long i = 0; i < steps; ++i) {
        form.RScrollBar1.userLineStep(direction);
        direction = -direction;
    }
}

} // namespace
} // namespace huemill

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: refresh_count ENTRIES STEPS\n");
        return 2;
    }
    huemill::testing::FakePlatform platform;
    huemill::Application app { platform, *huemill::findCodePage(1252) };
    huemill::TForm1 form { app };
    form.EnableLists1.userClick();
    huemill::bench::fillList(form, std::atoi(argv[1]));
    // A step down and back first (the bar starts at its maximum), so that every counted step
    // finds the state the steps before it left.
    form.RScrollBar1.userLineStep(-1);
    form.RScrollBar1.userLineStep(1);
    huemill::runSteps(form, std::atol(argv[2]));
    return platform.boxes.empty() ? 0 : 1;
}
