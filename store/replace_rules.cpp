/*
 * Checks access to the folder first, then the sticky bit against both owners, and queries
 * capabilities only when that bit stands in the way.
 */
#include "replace_rules.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace huemill {
namespace {

bool mayOverrideOwners() {
    __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    // Each element holds 32 capabilities: CAP_FOWNER, number 3, is bit 3 of data[0].
    return (data[CAP_FOWNER / 32].effective & (1u << (CAP_FOWNER % 32))) != 0;
}

} // namespace

bool mayReplace(int folder, const struct stat* old) {
    // AT_EACCESS tests the effective IDs, not the real ones.
    if (::faccessat(folder, ".", W_OK | X_OK, AT_EACCESS) != 0)
        return false;
    struct stat where { };
    if (::fstat(folder, &where) != 0)
        return false;
    const uid_t user = ::geteuid();
    const bool protectedByStickyBit
        = (where.st_mode & S_ISVTX) != 0 && old && old->st_uid != user && where.st_uid != user;
    return !protectedByStickyBit || mayOverrideOwners();
}

} // namespace huemill
