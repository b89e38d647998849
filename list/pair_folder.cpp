#include "pair_folder.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>

namespace huemill {
namespace {

bool lock(int fd, bool listed, int how) {
    if (fd < 0 || !listed)
        return true;
    const auto deadline = std::chrono::steady_clock::now() + kLockWait;
    // Polled rather than waited on: a blocking flock could not be given up in time.
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        if (::flock(fd, how | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return true; // a file system without locks: the save goes on without, as before
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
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

PairFolder::PairFolder(const std::string& namesPath) {
    const std::size_t slash = namesPath.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : namesPath.substr(0, slash + 1);
    m_namesName = slash == std::string::npos ? namesPath : namesPath.substr(slash + 1);
    m_fd = openFolder(AT_FDCWD, folder);
    m_listed = m_fd && (::fcntl(m_fd.get(), F_GETFL) & O_PATH) == 0;
}

bool PairFolder::lockExclusive() const {
    return lock(m_fd.get(), m_listed, LOCK_EX);
}

bool PairFolder::lockShared() const {
    return lock(m_fd.get(), m_listed, LOCK_SH);
}

bool syncFolder(int folder) {
    return ::fsync(folder) == 0 || errno == EBADF || errno == EINVAL;
}

} // namespace huemill
