// A load that waits for another process's lock on its folder, through the window's platform:
// the window's thread keeps turning its events meanwhile (timers fire, the window repaints),
// while a key pressed then is dropped, so the command stays modal; and the wait still ends
// after its two seconds with the load's message.
#include "list/list_file_commands.h"
#include "store/list_files.h"
#include "store/pair_folder.h"
#include "toolkit/program_error.h"
#include "window_fixture.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace huemill;

namespace {

// Counts what reaches the window while it waits.
class EventCount final : public QObject {
public:
    int paints = 0;
    int keys = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        keys += event->type() == QEvent::KeyPress;
        return false;
    }
};

// Another process that holds the folder's lock until it is ended.
class LockHolder {
public:
    explicit LockHolder(const QString& folder) {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            const int fd = ::open(folder.toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY);
            const char held = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
            if (::write(ready[1], &held, 1) != 1)
                ::_exit(1);
            ::pause();
            ::_exit(0);
        }
        ::close(ready[1]);
        char held = 'n';
        m_held = ::read(ready[0], &held, 1) == 1 && held == 'y';
        ::close(ready[0]);
    }
    ~LockHolder() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    bool held() const { return m_held; }

private:
    pid_t m_pid = -1;
    bool m_held = false;
};

} // namespace

class LockWaitTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowLivesWhileALoadWaitsForALock() {
        testing::ShownWindow shown;
        QTemporaryDir folder;
        const QString names = folder.filePath(QStringLiteral("WARM.clr"));
        WaitOnThisThread here;
        saveListPair(here, names.toStdString(), { "Sky" }, { "#87CEEB", "" });
        const LockHolder holder(folder.path());
        QVERIFY(holder.held());
        EventCount count;
        shown.window.installEventFilter(&count);
        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, &shown.window, [&] {
            ++ticks;
            shown.window.update();
            if (ticks == 3) {
                QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::ControlModifier);
                QApplication::sendEvent(&shown.window, &key);
            }
        });
        ticker.start(50);

        QElapsedTimer took;
        took.start();
        QString message;
        try {
            loadListPair(shown.app.platform(), names.toStdString(), kColorListLimits);
        } catch (const ProgramError& error) {
            message = QString::fromStdString(error.message());
        }
        const qint64 waited = took.elapsed();
        shown.window.removeEventFilter(&count);

        QCOMPARE(message, QStringLiteral("Cannot open file ") + names);
        QVERIFY2(waited >= kLockWait.count() - 100, qPrintable(QString::number(waited)));
        // Every 50 ms for two seconds: ten at the least, however busy the machine.
        QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
        QVERIFY(count.paints >= 1);
        QCOMPARE(count.keys, 0);
        QVERIFY(shown.window.isVisible());
    }
};

QTEST_MAIN(LockWaitTest)
#include "lock_wait_test.moc"
