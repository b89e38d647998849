// User actions through the real widgets, the window's repaint included. First a red scroll bar
// step as a click on the bar's arrow makes it, with an empty list and a full one (32,767 entries,
// lists enabled and the full list view open, so the table is on screen), repainting either what
// changed or the whole window. Then every list action on each shape of full list (bench_list.h):
// a bar step onto a listed colour, a choice in the name box, a double-click on a table row, an
// add, a delete of the first entry, a load and a save, timed in CPU time of the whole process
// (Qt's threads, such as its accessibility bus connection, included) from the user's input until
// the program is idle again, with everything the action left for later run. Run under
// scripts/with-atspi, it times what a screen reader user gets.
#include "bench/bench_list.h"
#include "bench/bench_window.h"
#include "bench/median_reporter.h"
#include "store/list_files.h"
#include "toolkit/clickable.h"
#include "toolkit/menu_item.h"
#include "toolkit/string_grid.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QScrollBar>
#include <QTableView>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

namespace huemill {
namespace {

WaitOnThisThread thisThread;

using bench::ListShape;

enum class Repaint { Changed, Whole };

// The windows made so far, kept for every run of the cases that use them: Google Benchmark runs
// a case many times over. main owns them.
std::map<int, std::unique_ptr<bench::BenchWindow>>* windows = nullptr;

// The list files of each shape, two pairs of it (variants 0 and 1) to load in turn.
struct ShapeFiles {
    std::string pairs[2];
};
std::map<ListShape, ShapeFiles>* shapeFiles = nullptr;
std::string* savedFile = nullptr;

// A window with the full list view open and the lists enabled, holding entries of a shape;
// windows of the scroll bar steps are keyed by their number of entries, those of the shapes by
// a negative key.
bench::BenchWindow& windowWith(int entries, ListShape shape = ListShape::Distinct, int key = 0) {
    auto& made = (*windows)[key == 0 ? entries : key];
    if (!made) {
        made = std::make_unique<bench::BenchWindow>();
        made->form.EnableLists1.userClick();
        bench::fillList(made->form, entries, shape);
        made->form.ViewLstBtn.userClick();
        made->waitForPaint();
    }
    return *made;
}

bench::BenchWindow& windowOf(ListShape shape) {
    return windowWith(bench::kFullList, shape, -1 - static_cast<int>(shape));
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

// One list action: what sets it up (not timed) and the action itself (timed), and the most CPU
// time the action may take. Both go through the widgets where a user would act, and the window
// settles after each.
struct ListAction {
    const char* name;
    void (*setUp)(bench::BenchWindow&, ListShape, int iteration);
    void (*act)(bench::BenchWindow&, ListShape, int iteration);
    double limitMs;
};

// One 60 Hz frame for any action; a quarter of it for the steps and choices a user repeats
// quickly, and for the add.
constexpr double kFrameMs = 16;
constexpr double kQuickMs = 4;

template<class Widget> Widget& widgetOf(bench::BenchWindow& shown, const char* name) {
    auto* widget = shown.window.findChild<Widget*>(QString::fromLatin1(name));
    if (!widget)
        throw std::runtime_error(std::string("no widget ") + name);
    return *widget;
}

QAction& actionOf(bench::BenchWindow& shown, const char* name) {
    return widgetOf<QAction>(shown, name);
}

constexpr int kStepEntry = bench::kMiddleEntry;

// The user's choice of an item in the name box: the box shows it, then tells of the choice.
void chooseInNameBox(bench::BenchWindow& shown, int index) {
    auto& box = widgetOf<QComboBox>(shown, "ComboBox1");
    box.setCurrentIndex(index);
    emit box.activated(index);
}

int stepEntryRed(ListShape shape) {
    return std::stoi(bench::shapeEntryColor(shape, kStepEntry, 0).substr(1, 2), nullptr, 16);
}

// Off by one red step from the entry's colour, on whichever side there is room.
void stepOffEntry(bench::BenchWindow& shown, ListShape shape, int) {
    chooseInNameBox(shown, kStepEntry);
    widgetOf<QScrollBar>(shown, "RScrollBar1")
        .triggerAction(stepEntryRed(shape) < 255 ? QAbstractSlider::SliderSingleStepAdd
                                                 : QAbstractSlider::SliderSingleStepSub);
}

void stepOntoEntry(bench::BenchWindow& shown, ListShape shape, int) {
    widgetOf<QScrollBar>(shown, "RScrollBar1")
        .triggerAction(stepEntryRed(shape) < 255 ? QAbstractSlider::SliderSingleStepSub
                                                 : QAbstractSlider::SliderSingleStepAdd);
}

void noSetUp(bench::BenchWindow&, ListShape, int) {
}

// Entries 0 and 1 in turn, so that each choice is a change.
void chooseEntry(bench::BenchWindow& shown, ListShape, int iteration) {
    chooseInNameBox(shown, iteration % 2);
}

void doubleClickRow(bench::BenchWindow& shown, ListShape, int iteration) {
    auto& grid = widgetOf<QTableView>(shown, "StringGrid1");
    const QRect cell = grid.visualRect(grid.model()->index(iteration % 2, 0));
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
}

// Puts back what an earlier add or delete changed, so that every action finds the full list.
void refill(bench::BenchWindow& shown, ListShape shape) {
    if (shown.form.ComboBox1.count() != bench::kFullList
        || shown.form.ComboBox1.item(0) != bench::shapeEntryName(shape, 0, 0))
        bench::fillList(shown.form, bench::kFullList, shape);
}

// The list one entry short, the name of the entry to add typed into the name box.
void removeLastEntry(bench::BenchWindow& shown, ListShape shape, int) {
    refill(shown, shape);
    TForm1& form = shown.form;
    const int last = form.ComboBox1.count() - 1;
    Text name = form.ComboBox1.item(last).text();
    form.ComboBox1.deleteItem(last);
    form.StringGrid1.setCell(0, last, {});
    form.StringGrid1.setCell(1, last, {});
    form.StringGrid1.setRowCount(last + 1);
    form.ComboBox1.userType(name.empty() ? "New colour" : name);
}

void clickAdd(bench::BenchWindow& shown, ListShape, int) {
    QTest::mouseClick(&widgetOf<QAbstractButton>(shown, "AddToLstBtn"), Qt::LeftButton);
}

// Entry 0 chosen and its name on display. Where the name lookup moves the selection on to a
// later entry of the same colour, or the name is empty, the selection and a typed name are set
// as they are after choosing entry 0 of a list of distinct named colours, so that the delete
// moves every row.
void chooseFirstEntry(bench::BenchWindow& shown, ListShape shape, int) {
    refill(shown, shape);
    chooseInNameBox(shown, 0);
    TForm1& form = shown.form;
    form.ComboBox1.setItemIndex(0);
    if (form.ComboBox1.text().empty())
        form.ComboBox1.userType("New colour");
}

void clickDelete(bench::BenchWindow& shown, ListShape, int) {
    QTest::mouseClick(&widgetOf<QAbstractButton>(shown, "DelFrLstBtn"), Qt::LeftButton);
}

// The other pair of the shape than the one on display, so that the load changes every entry.
void chooseOtherPair(bench::BenchWindow& shown, ListShape shape, int iteration) {
    shown.platform.nextFile = (*shapeFiles)[shape].pairs[(iteration + 1) % 2];
}

void loadList(bench::BenchWindow& shown, ListShape, int) {
    actionOf(shown, "Open1").trigger();
}

void chooseSavedFile(bench::BenchWindow& shown, ListShape, int) {
    shown.platform.nextFile = *savedFile;
}

void saveList(bench::BenchWindow& shown, ListShape, int) {
    actionOf(shown, "Save1").trigger();
}

const ListAction kListActions[] = {
    { "bar step", stepOffEntry, stepOntoEntry, kQuickMs },
    { "name box", noSetUp, chooseEntry, kQuickMs },
    { "dbl-click", noSetUp, doubleClickRow, kQuickMs },
    { "add", removeLastEntry, clickAdd, kQuickMs },
    { "delete", chooseFirstEntry, clickDelete, kFrameMs },
    { "load", chooseOtherPair, loadList, kFrameMs },
    { "save", chooseSavedFile, saveList, kFrameMs },
};

void listAction(benchmark::State& state, ListShape shape, const ListAction* action) {
    bench::BenchWindow& shown = windowOf(shape);
    if (!shown.shown) {
        state.SkipWithError("the window was not shown");
        return;
    }
    bool quiet = shown.waitUntilIdle();
    int iteration = 0;
    for (auto _ : state) {
        state.PauseTiming();
        action->setUp(shown, shape, iteration);
        quiet = shown.waitUntilIdle() && quiet;
        state.ResumeTiming();
        action->act(shown, shape, iteration);
        quiet = shown.waitUntilIdle() && quiet;
        ++iteration;
    }
    if (!quiet)
        state.SkipWithError("the program never went quiet after the action");
    if (!shown.platform.messages.empty()) {
        state.SkipWithError(("a message box was shown: " + shown.platform.messages[0]).c_str());
        shown.platform.messages.clear();
    }
}

// A label as a case name can hold it: letters and digits, other runs as one "-".
std::string caseWord(const char* label) {
    std::string word;
    for (const char* c = label; *c; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c)))
            word += *c;
        else if (!word.empty() && word.back() != '-')
            word += '-';
    }
    return word;
}

std::string listActionName(ListShape shape, const ListAction& action) {
    return "listAction/" + caseWord(bench::shapeLabel(shape)) + '/' + caseWord(action.name);
}

void registerListActions() {
    for (const ListShape shape : bench::kListShapes) {
        for (const ListAction& action : kListActions) {
            benchmark::RegisterBenchmark(
                listActionName(shape, action).c_str(), listAction, shape, &action)
                ->MeasureProcessCPUTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(4)
                ->Repetitions(7)
                ->ReportAggregatesOnly(true);
        }
    }
}

void writeShapeFiles(const std::string& folder) {
    for (const ListShape shape : bench::kListShapes) {
        for (int variant = 0; variant < 2; ++variant) {
            std::string& names = (*shapeFiles)[shape].pairs[variant];
            names = folder + "/shape" + std::to_string(static_cast<int>(shape)) + "-"
                + std::to_string(variant) + ".clr";
            saveListPair(thisThread, names, bench::shapeNames(shape, bench::kFullList, variant),
                bench::shapeColors(shape, bench::kFullList, variant));
        }
    }
    *savedFile = folder + "/saved.clr";
}

// Prints the figures and gives 1 when one is missing or over its limit.
int printFigures(const bench::MedianReporter& reporter) {
    int over = 0;
    std::printf("widget step on %s, medians:\n", qPrintable(QApplication::platformName()));
    for (const char* repaint : { "changed", "whole" }) {
        const auto empty = reporter.seconds(std::string("widgetStep/") + repaint + "/0");
        const auto full = reporter.seconds(std::string("widgetStep/") + repaint + "/32767");
        if (!empty || !full) {
            std::printf("  repaint of %-7s not measured\n", repaint);
            ++over;
            continue;
        }
        over += *full * 1e3 > kFrameMs;
        std::printf("  repaint of %-7s %7.3f ms empty, %7.3f ms with 32,767 entries (limit %g)\n",
            repaint, *empty * 1e3, *full * 1e3, kFrameMs);
    }
    std::printf("\nlist actions with 32,767 entries, accessibility %s: CPU ms per action, "
                "medians\n%-28s",
        QAccessible::isActive() ? "on" : "off", "");
    for (const ListAction& action : kListActions)
        std::printf(" %9s", action.name);
    std::printf("\n%-28s", "limit");
    for (const ListAction& action : kListActions)
        std::printf(" %9.2f", action.limitMs);
    std::printf("\n");
    for (const ListShape shape : bench::kListShapes) {
        std::printf("%-28s", bench::shapeLabel(shape));
        for (const ListAction& action : kListActions) {
            const auto cpu = reporter.cpuSeconds(listActionName(shape, action) + "/");
            if (!cpu) {
                std::printf(" %9s", "-");
                ++over;
                continue;
            }
            const bool overLimit = *cpu * 1e3 > action.limitMs;
            over += overLimit;
            std::printf(" %8.2f%c", *cpu * 1e3, overLimit ? '!' : ' ');
        }
        std::printf("\n");
    }
    std::printf("figures not measured (-) or over their limit (!): %d\n", over);
    return over > 0 ? 1 : 0;
}

} // namespace
} // namespace huemill

int main(int argc, char* argv[]) {
    const auto application = huemill::bench::createBenchApplication(argc, argv);
    // A field's blinking cursor is no part of any action, and would break the quiet periods.
    QApplication::setCursorFlashTime(0);
    std::map<int, std::unique_ptr<huemill::bench::BenchWindow>> windows;
    huemill::windows = &windows;
    std::map<huemill::bench::ListShape, huemill::ShapeFiles> shapeFiles;
    huemill::shapeFiles = &shapeFiles;
    std::string savedFile;
    huemill::savedFile = &savedFile;
    char folder[] = "/tmp/huemill-bench-XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    huemill::writeShapeFiles(folder);
    huemill::registerListActions();

    huemill::bench::MedianReporter reporter;
    const int failed = huemill::bench::runBenchmarks(argc, argv, reporter);
    windows.clear();
    std::filesystem::remove_all(folder);
    return failed ? failed : huemill::printFigures(reporter);
}
