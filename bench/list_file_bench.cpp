// Saving and loading a full colour list (32,767 entries, names of 1 to 255 characters) through
// the File menu of the real window, the views' updates and repaint included, against reading
// and splitting the same files' bytes alone, in one run. A save makes every sync a save does
// (both files, its record and note, the pair's folder three times and the state folder twice),
// in a folder under /tmp, which should be on a local disk. Two list pairs of the same shape are
// loaded in turn, so that every load changes every entry.
#include "bench/bench_list.h"
#include "bench/bench_window.h"
#include "bench/median_reporter.h"
#include "list/list_file_commands.h"
#include "store/line_reader.h"
#include "store/list_files.h"
#include "store/values_file_name.h"
#include "toolkit/menu_item.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace huemill {
namespace {

WaitOnThisThread thisThread;

struct Setting {
    std::string folder;
    std::string pairs[2]; // the names files of the two pairs to load in turn
    std::string saved; // where the saving writes
    std::unique_ptr<bench::BenchWindow> window;
};
// Made by main before the cases run, so that every run of a case finds the same files.
Setting* setting = nullptr;

// The whole file in one read, the least a loader could do.
std::string fileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes(std::filesystem::file_size(path), '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// The bytes split into lines by the program's own line reader.
std::vector<Text> splitLines(std::string_view bytes) {
    std::vector<Text> lines;
    readLinesFrom(
        [&bytes](char* buffer, std::size_t size) {
            const std::size_t n = std::min(size, bytes.size());
            bytes.copy(buffer, n);
            bytes.remove_prefix(n);
            return n;
        },
        kColorListLimits.namesLineLength,
        [&lines](Text line) {
            lines.push_back(std::move(line));
            return true;
        });
    return lines;
}

void readAndSplit(benchmark::State& state) {
    const std::string& names = setting->pairs[0];
    for (auto _ : state) {
        const std::vector<Text> nameLines = splitLines(fileBytes(names));
        const std::vector<Text> valueLines = splitLines(fileBytes(valuesFileName(names)));
        benchmark::DoNotOptimize(nameLines.data());
        benchmark::DoNotOptimize(valueLines.data());
        if (nameLines.size() != bench::kFullList)
            state.SkipWithError("the names file did not read back whole");
    }
}

void load(benchmark::State& state) {
    bench::BenchWindow& shown = *setting->window;
    bool painted = true;
    for (auto _ : state) {
        // The other pair than the one on display, so that every entry changes.
        const bool first = shown.form.ComboBox1.item(0) != bench::entryName(0, 0);
        shown.platform.nextFile = setting->pairs[first ? 0 : 1];
        shown.form.Open1.userClick();
        painted = shown.waitForPaint() && painted;
    }
    if (!painted)
        state.SkipWithError("a load was not painted");
    if (shown.form.ComboBox1.count() != bench::kFullList || !shown.platform.messages.empty())
        state.SkipWithError("the list did not load");
}

void save(benchmark::State& state) {
    bench::BenchWindow& shown = *setting->window;
    shown.platform.nextFile = setting->saved;
    for (auto _ : state) {
        shown.form.Save1.userClick();
        QApplication::processEvents();
    }
    if (!shown.platform.messages.empty())
        state.SkipWithError("the list was not saved");
}

void configure(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
}
BENCHMARK(readAndSplit)->Apply(configure);
BENCHMARK(load)->Apply(configure);
BENCHMARK(save)->Apply(configure);

void writePairs(Setting& made) {
    char folder[] = "/tmp/huemill-bench-XXXXXX";
    if (!mkdtemp(folder))
        throw std::runtime_error("cannot make a folder for the list files");
    made.folder = folder;
    for (int variant = 0; variant < 2; ++variant) {
        made.pairs[variant] = made.folder + "/list" + std::to_string(variant) + ".clr";
        saveListPair(thisThread, made.pairs[variant],
            bench::shapeNames(bench::ListShape::Distinct, bench::kFullList, variant),
            bench::shapeColors(bench::ListShape::Distinct, bench::kFullList, variant));
    }
    made.saved = made.folder + "/saved.clr";
}

} // namespace
} // namespace huemill

int main(int argc, char* argv[]) {
    using huemill::bench::MedianReporter;
    const auto application = huemill::bench::createBenchApplication(argc, argv);
    huemill::Setting setting;
    huemill::writePairs(setting);
    huemill::setting = &setting;
    setting.window = std::make_unique<huemill::bench::BenchWindow>();
    setting.window->platform.nextFile = setting.pairs[0];
    setting.window->form.Open1.userClick();
    setting.window->waitForPaint();

    MedianReporter reporter;
    const int failed = huemill::bench::runBenchmarks(argc, argv, reporter);
    setting.window.reset();
    std::filesystem::remove_all(setting.folder);
    if (failed)
        return failed;
    const auto split = reporter.seconds("readAndSplit/");
    const auto load = reporter.seconds("load/");
    const auto save = reporter.seconds("save/");
    if (!split || !load || !save)
        return 1;
    std::printf(
        "list files of 32,767 entries on %s, medians:\n"
        "  read and split %7.1f ms\n"
        "  load           %7.1f ms, %.2f x read and split (limits 100 ms, 3 x)\n"
        "  save           %7.1f ms, %.2f x read and split, every sync made (limits 50 ms, 3 x)\n",
        qPrintable(QApplication::platformName()), *split * 1e3, *load * 1e3, *load / *split,
        *save * 1e3, *save / *split);
    return 0;
}
