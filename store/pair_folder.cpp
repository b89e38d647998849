#include "pair_folder.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace huemill {
namespace {

void wakeUp(int) {
}

// The signal that ends a wait for a lock: a real-time one that nothing else in the program uses,
// caught without SA_RESTART so that the waiting flock returns with EINTR.
int timeoutSignal() {
    static const int number = [] {
        const int signal = SIGRTMIN + 5;
        struct sigaction action { };
        action.sa_handler = wakeUp;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
        return signal;
    }();
    return number;
}

// A timer that sends the timeout signal to this thread after kLockWait.
class WaitLimit {
public:
    WaitLimit() {
        sigevent event {};
        event.sigev_notify = SIGEV_THREAD_ID;
        event.sigev_signo = timeoutSignal();
        event._sigev_un._tid = ::gettid();
        m_made = ::timer_create(CLOCK_MONOTONIC, &event, &m_timer) == 0;
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(kLockWait);
        itimerspec when {};
        when.it_value.tv_sec = seconds.count();
        when.it_value.tv_nsec = std::chrono::nanoseconds(kLockWait - seconds).count();
        m_made = m_made && ::timer_settime(m_timer, 0, &when, nullptr) == 0;
    }
    ~WaitLimit() {
        if (m_made)
            ::timer_delete(m_timer);
    }
    WaitLimit(const WaitLimit&) = delete;
    WaitLimit& operator=(const WaitLimit&) = delete;

    bool isSet() const { return m_made; }
    bool hasPassed() const {
        itimerspec left {};
        return ::timer_gettime(m_timer, &left) != 0
            || (left.it_value.tv_sec == 0 && left.it_value.tv_nsec == 0);
    }

private:
    timer_t m_timer {};
    bool m_made = false;
};

// A blocking wait, which the system grants in turn, with a timer to end it; polling would let a
// process that saves over and over keep the lock from a waiter for good.
bool waitForLock(int fd, int how) {
    const WaitLimit limit;
    if (!limit.isSet())
        return false;
    for (;;) {
        if (::flock(fd, how) == 0)
            return true;
        if (errno != EINTR)
            return true;
        if (limit.hasPassed())
            return false;
    }
}

} // namespace

UniqueFd openFolder(int at, const std::string& path) {
    constexpr int kFlags = O_DIRECTORY | O_CLOEXEC;
    const int fd = ::openat(at, path.c_str(), O_RDONLY | kFlags);
    if (fd >= 0 || errno != EACCES)
        return UniqueFd(fd);
    // A folder that may be searched but not listed still takes files by name.
    return UniqueFd(::openat(at, path.c_str(), O_PATH | kFlags));
}

PairFolder::PairFolder(const std::string& namesPath, BlockingWait& wait)
    : m_wait(wait) {
    const std::size_t slash = namesPath.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : namesPath.substr(0, slash + 1);
    m_namesName = slash == std::string::npos ? namesPath : namesPath.substr(slash + 1);
    m_fd = openFolder(AT_FDCWD, folder);
    m_listed = m_fd && (::fcntl(m_fd.get(), F_GETFL) & O_PATH) == 0;
}

FileKey PairFolder::key() const {
    struct stat status { };
    return m_fd && ::fstat(m_fd.get(), &status) == 0 ? keyOf(status) : FileKey {};
}

bool PairFolder::lock(int how) const {
    if (!m_fd || !m_listed || ::flock(m_fd.get(), how | LOCK_NB) == 0)
        return true;
    if (errno != EWOULDBLOCK)
        return true; // a file system without locks: the save goes on without, as before
    // Held by another process: the wait runs where the program lets it, on another thread when
    // a window must stay alive meanwhile (the timer then ends that thread's wait).
    bool locked = false;
    m_wait.run([this, how, &locked] { locked = waitForLock(m_fd.get(), how); });
    return locked;
}

bool PairFolder::lockExclusive() const {
    return lock(LOCK_EX);
}

bool PairFolder::lockShared() const {
    return lock(LOCK_SH);
}

bool syncFolder(int folder) {
    return ::fsync(folder) == 0 || errno == EBADF || errno == EINVAL;
}

} // namespace huemill
