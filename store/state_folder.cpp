#include "state_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>

namespace huemill {
namespace {

constexpr mode_t kOthersWrite = S_IWGRP | S_IWOTH;

// The folder above: the user's or the system's, and nobody else may move the state folder out
// of it.
bool holdsSafely(int fd) {
    struct stat status { };
    return ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)
        && (status.st_uid == ::geteuid() || status.st_uid == 0)
        && ((status.st_mode & kOthersWrite) == 0 || (status.st_mode & S_ISVTX) != 0);
}

bool isPrivateFolder(int fd) {
    struct stat status { };
    return ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid()
        && (status.st_mode & kOthersWrite) == 0;
}

std::string stateHome() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/')
        return state;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::string(home) + "/.local/state";
    return {};
}

} // namespace

UniqueFd openStateFolder() {
    const std::string home = stateHome();
    if (home.empty())
        return {};
    for (std::size_t slash = 1; slash != std::string::npos;) {
        slash = home.find('/', slash + 1);
        ::mkdir(home.substr(0, slash).c_str(), 0700);
    }
    // The links on the way to the state home are the user's own choice; the last step is not.
    const UniqueFd above(::open(home.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!above || !holdsSafely(above.get()))
        return {};
    constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    UniqueFd folder(::openat(above.get(), "huemill", kFlags));
    if (!folder && errno == ENOENT && ::mkdirat(above.get(), "huemill", 0700) == 0)
        folder = UniqueFd(::openat(above.get(), "huemill", kFlags));
    if (!folder || !isPrivateFolder(folder.get()))
        return {};
    return folder;
}

} // namespace huemill
