/*
 * Runs a blocking call on a second thread while the calling thread keeps handling events, so
 * windows still repaint. A local event loop holds the caller until the call is over, and
 * CommandHold swallows user input meanwhile. An error thrown by the call is carried back and
 * thrown again in the caller.
 */
#include "qt/desktop/blocking_wait_loop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <exception>
#include <system_error>
#include <thread>

namespace huemill {
namespace {

// What would start another command or end the program while one waits.
class CommandHold final : public QObject {
public:
    // A filter on the application object sees events before their receivers do, whichever window
    // they are for.
    CommandHold() { QCoreApplication::instance()->installEventFilter(this); }
    ~CommandHold() override { QCoreApplication::instance()->removeEventFilter(this); }
    CommandHold(const CommandHold&) = delete;
    CommandHold& operator=(const CommandHold&) = delete;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::Drop:
        case QEvent::Close:
            // Swallowed events are lost, not kept for later; others, such as paints and timers,
            // pass.
            return true;
        default:
            return false;
        }
    }
};

} // namespace

void runOffTheWindowThread(const std::function<void()>& wait) {
    QEventLoop loop;
    std::exception_ptr failure;
    const CommandHold hold;
    std::thread waiter;
    try {
        waiter = std::thread([&] {
            try {
                wait();
            } catch (...) {
                // An exception that left the thread's function would end the program through
                // std::terminate.
                failure = std::current_exception();
            }
            // Queued, so that it ends the loop also when it comes before the loop has started.
            QMetaObject::invokeMethod(
                &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
        });
    } catch (const std::system_error&) {
        // No thread could be started: the call runs here instead, blocking the event loop, and its
        // errors go straight to the caller.
        wait();
        return;
    }
    loop.exec();
    // The join comes before failure is read, so the thread has finished with it and with loop.
    waiter.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace huemill
