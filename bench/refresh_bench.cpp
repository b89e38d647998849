// One refresh cycle in the headless models: a red scroll bar step with its nested passes, ending
// in the list's name lookup, with an empty list and with a full one (32,767 entries).
#include "tests/support/fake_platform.h"
#include "ui/tform1.h"
#include "ui/toolkit/application.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace huemill {
namespace {

void fillList(TForm1& form, int entries) {
    std::vector<Text> names;
    form.StringGrid1.setRowCount(entries + 1);
    for (int i = 0; i < entries; ++i) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%06X", (i * 2654435761u) & 0xFFFFFFu);
        names.push_back("Colour " + std::to_string(i));
        form.StringGrid1.setCell(0, i, names.back());
        form.StringGrid1.setCell(1, i, hex);
    }
    form.ComboBox1.setItems(std::move(names));
}

void scrollBarStep(benchmark::State& state) {
    testing::FakePlatform platform;
    Application app { platform };
    TForm1 form { app };
    form.EnableLists1.userClick();
    fillList(form, static_cast<int>(state.range(0)));
    int direction = -1;
    for (auto _ : state) {
        form.RScrollBar1.userLineStep(direction);
        direction = -direction;
    }
    if (!platform.boxes.empty())
        state.SkipWithError("a message box was shown");
    state.counters["entries"] = static_cast<double>(state.range(0));
}
BENCHMARK(scrollBarStep)->Arg(0)->Arg(32767);

} // namespace
} // namespace huemill

BENCHMARK_MAIN();
