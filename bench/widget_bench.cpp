// A red scroll bar step through the real widgets, as a click on the bar's arrow makes it: the
// step, the refresh it runs, and the window's repaint, with an empty list and with a full one
// (32,767 entries, lists enabled and the full list view open, so the table is on screen). The
// repaint is either the one Qt does for what changed, or one of the whole window.
#include "bench/bench_list.h"
#include "bench/bench_window.h"
#include "bench/median_reporter.h"

#include <QScrollBar>
#include <cstdio>
#include <map>
#include <memory>

namespace huemill {
namespace {

enum class Repaint { Changed, Whole };

// The windows made so far, by the size of their list, kept for every run of the cases that use
// them: Google Benchmark runs a case many times over. main owns them.
std::map<int, std::unique_ptr<bench::BenchWindow>>* windows = nullptr;

bench::BenchWindow& windowWith(int entries) {
    auto& made = (*windows)[entries];
    if (!made) {
        made = std::make_unique<bench::BenchWindow>();
        made->form.EnableLists1.userClick();
        bench::fillList(made->form, entries);
        made->form.ViewLstBtn.userClick();
        made->waitForPaint();
    }
    return *made;
}

void widgetStep(benchmark::State& state, Repaint repaint) {
    const int entries = static_cast<int>(state.range(0));
    bench::BenchWindow& shown = windowWith(entries);
    if (!shown.shown) {
        state.SkipWithError("the window was not shown");
        return;
    }
    auto* bar = shown.window.findChild<QScrollBar*>(QStringLiteral("RScrollBar1"));
    bool painted = true;
    // Back and forth by one step, starting to whichever side there is room.
    QAbstractSlider::SliderAction action = bar->value() > bar->minimum()
        ? QAbstractSlider::SliderSingleStepSub
        : QAbstractSlider::SliderSingleStepAdd;
    for (auto _ : state) {
        bar->triggerAction(action);
        if (repaint == Repaint::Whole)
            shown.window.repaint();
        else
            painted = shown.waitForPaint() && painted;
        action = action == QAbstractSlider::SliderSingleStepAdd
            ? QAbstractSlider::SliderSingleStepSub
            : QAbstractSlider::SliderSingleStepAdd;
    }
    if (!painted)
        state.SkipWithError("a step was not painted");
    if (!shown.platform.messages.empty())
        state.SkipWithError("a message box was shown");
    state.counters["entries"] = entries;
}

void configure(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(0)
        ->Arg(bench::kFullList)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(10)
        ->MinTime(0.2)
        ->ReportAggregatesOnly(true);
}
BENCHMARK_CAPTURE(widgetStep, changed, Repaint::Changed)->Apply(configure);
BENCHMARK_CAPTURE(widgetStep, whole, Repaint::Whole)->Apply(configure);

} // namespace
} // namespace huemill

int main(int argc, char* argv[]) {
    const auto application = huemill::bench::createBenchApplication(argc, argv);
    std::map<int, std::unique_ptr<huemill::bench::BenchWindow>> windows;
    huemill::windows = &windows;
    huemill::bench::MedianReporter reporter;
    if (const int failed = huemill::bench::runBenchmarks(argc, argv, reporter))
        return failed;
    std::printf("widget step on %s, medians:\n", qPrintable(QApplication::platformName()));
    for (const char* repaint : { "changed", "whole" }) {
        const auto empty = reporter.seconds(std::string("widgetStep/") + repaint + "/0");
        const auto full = reporter.seconds(std::string("widgetStep/") + repaint + "/32767");
        if (!empty || !full)
            return 1;
        std::printf("  repaint of %-7s %7.3f ms empty, %7.3f ms with 32,767 entries (limit 16)\n",
            repaint, *empty * 1e3, *full * 1e3);
    }
    return 0;
}
