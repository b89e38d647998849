// One refresh cycle in the headless models: a red scroll bar step with its nested passes, ending
// in the list's name lookup, with an empty list and with a full one (32,767 entries). Prints how
// the full list's cycle compares with the empty one's. The limit is held on the cycle's
// instruction counts (scripts/bench counts them with callgrind), which the machine's load does
// not move; these times are printed beside them.
#include "bench/bench_list.h"
#include "bench/median_reporter.h"
#include "tests/support/fake_platform.h"
#include "toolkit/application.h"
#include "toolkit/menu_item.h"
#include "toolkit/scroll_bar.h"
#include "ui/tform1.h"

#include <cstdio>

namespace huemill {
namespace {

void scrollBarStep(benchmark::State& state) {
    testing::FakePlatform platform;
    Application app { platform, *findCodePage(1252) };
    TForm1 form { app };
    form.EnableLists1.userClick();
    bench::fillList(form, static_cast<int>(state.range(0)));
    int direction = -1;
    for (auto _ : state) {
        form.RScrollBar1.userLineStep(direction);
        direction = -direction;
    }
    if (!platform.boxes.empty())
        state.SkipWithError("a message box was shown");
    state.counters["entries"] = static_cast<double>(state.range(0));
}
BENCHMARK(scrollBarStep)
    ->Arg(0)
    ->Arg(bench::kFullList)
    ->Repetitions(15)
    ->MinTime(0.1)
    ->ReportAggregatesOnly(true);

} // namespace
} // namespace huemill

int main(int argc, char* argv[]) {
    huemill::bench::MedianReporter reporter;
    if (const int failed = huemill::bench::runBenchmarks(argc, argv, reporter))
        return failed;
    const auto empty = reporter.seconds("scrollBarStep/0");
    const auto full = reporter.seconds("scrollBarStep/32767");
    if (!empty || !full)
        return 1;
    std::printf("refresh cycle, medians: %.0f ns empty, %.0f ns with 32,767 entries, ratio %.3f\n",
        *empty * 1e9, *full * 1e9, *full / *empty);
    return 0;
}
