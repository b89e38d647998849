// Whether two names or descriptors stand for one file: the same inode on the same device.
#pragma once

#include <sys/stat.h>

namespace huemill {

bool isSameInode(const struct stat& a, const struct stat& b);
// Whether two open descriptors are of one file; false when either cannot be looked at.
bool isSameOpenFile(int a, int b);

} // namespace huemill
