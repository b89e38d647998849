/*
 * Follows a name through symbolic links, one per round, to the entry a write should land on. Each
 * round looks the name up relative to an open folder, returns if it is missing or no link, and
 * otherwise checks the link's owner before moving to its target. A dangling link thus yields the
 * missing name it points to.
 */
#include "write_target.h"

#include "store/pair_folder.h"
#include "toolkit/program_error.h"

#include <array>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace huemill {
namespace {

constexpr int kMaxLinks = 40; // as the system itself follows

// The kernel's rule for following a link in a shared folder (may_follow_link in fs/namei.c).
bool mayFollow(const struct stat& link, const struct stat& folder) {
    if (link.st_uid == ::geteuid())
        return true;
    constexpr mode_t kShared = S_ISVTX | S_IWOTH;
    // In a root-owned folder of mode 1777, root's link is followed and another user's refused.
    return (folder.st_mode & kShared) != kShared || folder.st_uid == link.st_uid;
}

bool isFileName(const std::string& name) {
    return !name.empty() && name != "." && name != "..";
}

} // namespace

WriteTarget findWriteTarget(int start, const std::string& name, const std::string& path) {
    const auto refuse = [&path] { return cannotCreateFile(path); };
    WriteTarget target { openFolder(start, "."), name };
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        if (!target.folder || !isFileName(target.name))
            throw refuse();
        struct stat status { };
        if (::fstatat(target.folder.get(), target.name.c_str(), &status, AT_SYMLINK_NOFOLLOW)
            != 0) {
            if (errno != ENOENT)
                throw refuse();
            return target;
        }
        if (!S_ISLNK(status.st_mode))
            return target;
        struct stat folder { };
        // The last round may only find an end: a 41st link is refused.
        if (hop == kMaxLinks || ::fstat(target.folder.get(), &folder) != 0
            || !mayFollow(status, folder))
            throw refuse();
        std::array<char, PATH_MAX> text;
        const ssize_t length
            = ::readlinkat(target.folder.get(), target.name.c_str(), text.data(), text.size());
        // readlinkat cuts long text silently, so a full buffer may hold a truncated target.
        if (length <= 0 || static_cast<std::size_t>(length) == text.size())
            throw refuse();
        const std::string link(text.data(), static_cast<std::size_t>(length));
        const std::size_t slash = link.rfind('/');
        target.name = slash == std::string::npos ? link : link.substr(slash + 1);
        if (slash == std::string::npos)
            continue;
        // Keeping the slash makes "/x" give "/", not an empty folder; a link ending in a slash
        // leaves an empty name, refused next round.
        target.folder = openFolder(target.folder.get(), link.substr(0, slash + 1));
    }
    throw refuse();
}

} // namespace huemill
