#include "pair_folder.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>

namespace huemill {
namespace {

void lock(int fd, int how) {
    // A folder open only as a path (no read access) takes no lock; the save goes on without.
    while (fd >= 0 && ::flock(fd, how) != 0 && errno == EINTR) { }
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
}

void PairFolder::lockExclusive() const {
    lock(m_fd.get(), LOCK_EX);
}

void PairFolder::lockShared() const {
    lock(m_fd.get(), LOCK_SH);
}

bool syncFolder(int folder) {
    return ::fsync(folder) == 0 || errno == EBADF || errno == EINVAL;
}

} // namespace huemill
