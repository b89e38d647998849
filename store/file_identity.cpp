/*
 * Compares device and inode numbers together, since an inode number is unique only within its own
 * device.
 */
#include "file_identity.h"

namespace huemill {

bool isSameInode(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool isSameOpenFile(int a, int b) {
    struct stat first { };
    struct stat second { };
    return ::fstat(a, &first) == 0 && ::fstat(b, &second) == 0 && isSameInode(first, second);
}

} // namespace huemill
