// The memory the real window keeps. "actions": each kind of user action repeated through the
// widgets, first to warm up (caches filled, pools grown), then in three runs of 1,000, and the
// memory kept over a run (the least of the three: what an action keeps every run keeps, while a
// pool of Qt's or the allocator's grows by tens of kB in one run now and then and not again); the
// modal boxes (the colour chooser and the about box) are answered as a user would, once they are on
// screen. "list": the memory a full list of 32,767 names of 255 bytes adds to the empty window,
// loaded from its files as the user loads it, with the lists enabled and the table on screen. Run
// under scripts/with-atspi, it measures what a screen reader user's session keeps. Usage:
// memory_bench actions [WARM-UP REPETITIONS [KIND]] | memory_bench list
#include "bench/bench_list.h"
#include "bench/bench_window.h"
#include "store/list_files.h"
#include "toolkit/clickable.h"
#include "toolkit/menu_item.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace huemill {
namespace {

WaitOnThisThread thisThread;

// Resident memory less the pages of mapped files (the program's and the libraries' code and
// data, which the system may drop and read again at any time): the memory the process keeps.
long residentKiB() {
    std::ifstream status("/proc/self/status");
    long kept = 0;
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("RssAnon:") || line.starts_with("RssShmem:"))
            kept += std::stol(line.substr(line.find(':') + 1));
    }
    return kept;
}

long heapInUseKiB() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
}

template<class Widget> Widget& widgetOf(const QObject& parent, const char* name) {
    auto* widget = parent.findChild<Widget*>(QString::fromLatin1(name));
    if (!widget)
        throw std::runtime_error(std::string("no widget ") + name);
    return *widget;
}

// Answers each modal box once it is on screen: the chooser with a colour (two in turn), the
// about box with a click on the copyright notice and then OK.
class ModalAnswerer {
public:
    ModalAnswerer() {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { answer(); });
        m_timer.start();
    }

private:
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->windowHandle() || !modal->windowHandle()->isExposed())
            return;
        if (auto* chooser = qobject_cast<QColorDialog*>(modal)) {
            chooser->setCurrentColor(m_answered % 2 ? QColor(200, 255, 0) : QColor(10, 20, 30));
            chooser->accept();
        } else if (modal->objectName() == QLatin1String("AboutBox")) {
            QWidget& copyright = widgetOf<QWidget>(*modal, "Copyright");
            QTest::mouseClick(&copyright, Qt::LeftButton, {}, QPoint(3, 3));
            widgetOf<QAbstractButton>(*modal, "OKButton").click();
        } else {
            qFatal("an unexpected box: %s", qPrintable(modal->objectName()));
        }
        ++m_answered;
    }

    QTimer m_timer;
    int m_answered = 0;
};

struct ActionKind {
    const char* name;
    // The most a kind may keep over 1,000 repetitions.
    long limitKiB;
    // One repetition, through the widgets; iteration tells repetitions apart.
    std::function<void(bench::BenchWindow&, int iteration)> act;
};

void chooseInNameBox(bench::BenchWindow& shown, int index) {
    auto& box = widgetOf<QComboBox>(shown.window, "ComboBox1");
    box.setCurrentIndex(index);
    emit box.activated(index);
}

// With accessibility on, Qt hands each key to the screen reader's side first and delivers it once
// that has answered: the field is waited for.
void typeInto(QLineEdit& field, const QString& text) {
    field.setFocus();
    field.selectAll();
    QTest::keyClicks(&field, text);
    QElapsedTimer waited;
    waited.start();
    while (field.text() != text && waited.elapsed() < 1000)
        QApplication::processEvents();
}

void trigger(bench::BenchWindow& shown, const char* action) {
    widgetOf<QAction>(shown.window, action).trigger();
}

void click(bench::BenchWindow& shown, const char* button) {
    widgetOf<QAbstractButton>(shown.window, button).click();
}

void step(bench::BenchWindow& shown, const char* bar, int iteration) {
    widgetOf<QScrollBar>(shown.window, bar)
        .triggerAction(iteration % 2 ? QAbstractSlider::SliderSingleStepSub
                                     : QAbstractSlider::SliderSingleStepAdd);
}

const ActionKind kActionKinds[] = {
    { "chooser", 500, [](bench::BenchWindow& shown, int) { click(shown, "SetClrBtn"); } },
    { "about box", 500, [](bench::BenchWindow& shown, int) { trigger(shown, "About1"); } },
    { "add and delete", 20,
        [](bench::BenchWindow& shown, int iteration) {
            auto& box = widgetOf<QComboBox>(shown.window, "ComboBox1");
            typeInto(
                *box.lineEdit(), iteration % 2 ? QStringLiteral("Sky") : QStringLiteral("Sea"));
            click(shown, "AddToLstBtn");
            chooseInNameBox(shown, box.count() - 1);
            click(shown, "DelFrLstBtn");
        } },
    { "typing", 20,
        [](bench::BenchWindow& shown, int iteration) {
            typeInto(
                widgetOf<QLineEdit>(shown.window, "Rval"), QString::number(100 + iteration % 100));
            auto& box = widgetOf<QComboBox>(shown.window, "ComboBox1");
            typeInto(
                *box.lineEdit(), iteration % 2 ? QStringLiteral("Tan") : QStringLiteral("Teal"));
        } },
    { "bar steps", 20,
        [](bench::BenchWindow& shown, int iteration) { step(shown, "RScrollBar1", iteration); } },
    { "factor", 20,
        [](bench::BenchWindow& shown, int iteration) {
            click(shown, "Button1");
            step(shown, "ScrollBar1", iteration);
            click(shown, "Button1");
        } },
    { "roll up", 20,
        [](bench::BenchWindow& shown, int) {
            trigger(shown, "RollUp1");
            shown.settle();
            trigger(shown, "RollUp1");
        } },
    { "stay on top", 20,
        [](bench::BenchWindow& shown, int) {
            trigger(shown, "StayonTop1");
            shown.settle();
            trigger(shown, "StayonTop1");
        } },
};

const char* accessibility() {
    return QAccessible::isActive() ? "on" : "off";
}

long least(const std::vector<long>& values) {
    return *std::min_element(values.begin(), values.end());
}

constexpr int kRuns = 3;

int measureActions(int warmUp, const char* only) {
    bench::BenchWindow shown;
    if (!shown.shown)
        return 1;
    // The lists enabled and holding a few entries, the table on screen.
    shown.form.EnableLists1.userClick();
    bench::fillList(shown.form, 10);
    shown.form.ViewLstBtn.userClick();
    // Keys reach the fields once the window is active.
    shown.window.activateWindow();
    if (!QTest::qWaitForWindowActive(&shown.window))
        return 1;
    shown.settle();
    ModalAnswerer answerer;
    std::printf("memory kept per 1,000 repetitions after %d to warm up, least of %d runs of "
                "1,000, accessibility %s\n(resident memory less mapped files, and the heap in "
                "use):\n",
        warmUp, kRuns, accessibility());
    int over = 0;
    int measured = 0;
    for (const ActionKind& kind : kActionKinds) {
        if (only && std::strcmp(only, kind.name) != 0)
            continue;
        ++measured;
        int iteration = 0;
        for (; iteration < warmUp; ++iteration) {
            kind.act(shown, iteration);
            shown.settle();
        }
        // Qt's painting starts and ends threads of its own, each with memory of its own, and its
        // pools grow now and then: the least of the runs leaves out a run in which they did.
        std::vector<long> resident;
        std::vector<long> heap;
        for (int run = 0; run < kRuns; ++run) {
            const long residentBefore = residentKiB();
            const long heapBefore = heapInUseKiB();
            for (int i = 0; i < 1000; ++i, ++iteration) {
                kind.act(shown, iteration);
                shown.settle();
            }
            resident.push_back(residentKiB() - residentBefore);
            heap.push_back(heapInUseKiB() - heapBefore);
            std::fprintf(stderr, "%s, accessibility %s, run %d: %ld kB kept, heap %+ld kB\n",
                kind.name, accessibility(), run + 1, resident.back(), heap.back());
        }
        const long kept = least(resident);
        over += kept > kind.limitKiB;
        std::printf("  %-15s %6ld kB (heap %+ld kB; limit %ld kB)\n", kind.name, kept, least(heap),
            kind.limitKiB);
    }
    if (!shown.platform.messages.empty()) {
        std::printf("a message box was shown: %s\n", shown.platform.messages[0].c_str());
        return 1;
    }
    if (measured == 0) {
        std::printf("no action kind is named %s\n", only);
        return 1;
    }
    std::printf("action kinds over the limit: %d\n", over);
    return over > 0 ? 1 : 0;
}

// What the full list of long names may add over the empty window.
constexpr long kFullListLimitBytes = 12'000'000;

int measureFullList() {
    char folder[] = "/tmp/huemill-memory-XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    const std::string names = std::string(folder) + "/long.clr";
    saveListPair(thisThread, names,
        bench::shapeNames(bench::ListShape::LongNames, bench::kFullList),
        bench::shapeColors(bench::ListShape::LongNames, bench::kFullList));
    int status = 1;
    {
        bench::BenchWindow shown;
        if (shown.shown) {
            shown.form.EnableLists1.userClick();
            shown.form.ViewLstBtn.userClick();
            shown.settle();
            const long empty = residentKiB();
            const long heapEmpty = heapInUseKiB();
            shown.platform.nextFile = names;
            widgetOf<QAction>(shown.window, "Open1").trigger();
            shown.settle();
            const long full = residentKiB();
            const long heapFull = heapInUseKiB();
            if (shown.form.ComboBox1.count() == bench::kFullList
                && shown.platform.messages.empty()) {
                std::printf(
                    "a full list of 32,767 names of 255 bytes, accessibility %s: +%.1f MB "
                    "over the empty window's %.1f MB (limit +12 MB), heap in use %+.1f MB\n",
                    accessibility(), (full - empty) * 1024 / 1e6, empty * 1024 / 1e6,
                    (heapFull - heapEmpty) * 1024 / 1e6);
                status = (full - empty) * 1024 > kFullListLimitBytes ? 1 : 0;
            }
        }
    }
    std::filesystem::remove_all(folder);
    return status;
}

} // namespace
} // namespace huemill

int main(int argc, char* argv[]) {
    const auto application = huemill::bench::createBenchApplication(argc, argv);
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "actions") == 0)
        return huemill::measureActions(
            argc > 2 ? std::atoi(argv[2]) : 500, argc > 3 ? argv[3] : nullptr);
    if (std::strcmp(mode, "list") == 0)
        return huemill::measureFullList();
    std::fprintf(
        stderr, "usage: memory_bench actions [WARM-UP REPETITIONS [KIND]] | memory_bench list\n");
    return 2;
}
