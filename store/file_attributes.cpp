#include "file_attributes.h"

#include <cerrno>
#include <string>
#include <string_view>
#include <sys/xattr.h>
#include <unistd.h>

namespace huemill {
namespace {

constexpr char kAccessList[] = "system.posix_acl_access";

// Every name of an attribute the file has, each ended by a NUL byte; empty when the file system
// keeps none. False when they cannot be listed.
bool attributeNames(int file, std::string& names) {
    for (;;) {
        const ssize_t size = ::flistxattr(file, nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP;
        names.resize(static_cast<std::size_t>(size));
        const ssize_t got = ::flistxattr(file, names.data(), names.size());
        if (got >= 0) {
            names.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE) // the list grew in between
            return false;
    }
}

bool attributeValue(int file, const char* name, std::string& value) {
    for (;;) {
        const ssize_t size = ::fgetxattr(file, name, nullptr, 0);
        if (size < 0)
            return false;
        value.resize(static_cast<std::size_t>(size));
        const ssize_t got = ::fgetxattr(file, name, value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
}

bool copyAttributes(int from, int to) {
    std::string names;
    if (!attributeNames(from, names))
        return false;
    bool hadAccessList = false;
    std::string value;
    for (std::size_t at = 0; at < names.size();
         at += std::char_traits<char>::length(&names[at]) + 1) {
        const char* name = &names[at];
        const std::string_view view(name);
        // Security labels are the system's to give a new file.
        if (view.starts_with("security."))
            continue;
        const bool mustKeep = view == kAccessList || view.starts_with("user.");
        hadAccessList = hadAccessList || view == kAccessList;
        if (!attributeValue(from, name, value)) {
            // Gone in between, or not readable by this user: nothing to keep then, unless it is
            // the access list, which anyone may read.
            if (errno == ENODATA || (errno == EACCES && view != kAccessList))
                continue;
            return false;
        }
        if (::fsetxattr(to, name, value.data(), value.size(), 0) != 0 && mustKeep)
            return false;
    }
    // A new file takes its folder's default access list, which the old file may not have had.
    return hadAccessList || ::fremovexattr(to, kAccessList) == 0 || errno == ENODATA
        || errno == ENOTSUP;
}

} // namespace

std::optional<mode_t> takeAttributes(int oldFile, const struct stat& old, int newFile) {
    // The owner first, since a change of owner clears the set-user-ID bits.
    if (::fchown(newFile, old.st_uid, old.st_gid) != 0)
        ::fchown(newFile, static_cast<uid_t>(-1), old.st_gid);
    struct stat created { };
    if (::fstat(newFile, &created) != 0 || !copyAttributes(oldFile, newFile))
        return std::nullopt;
    // The bits come last: with an access list they set its mask, which is the group bits anyway,
    // or nothing for a group that is not the old one.
    mode_t mode = old.st_mode & 07777;
    if (created.st_gid != old.st_gid)
        mode &= ~static_cast<mode_t>(S_IRWXG);
    if (::fchmod(newFile, mode & ~static_cast<mode_t>(S_IWOTH)) != 0)
        return std::nullopt;
    return mode;
}

} // namespace huemill
