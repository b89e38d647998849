// Where a list file is written: the folder that holds it, open, and the file's name there. A
// symbolic link in the last part of the name is followed only where the system's protection of
// shared folders (fs.protected_symlinks) would follow it, whatever that setting is: in a sticky
// folder that every user may write, only a link of the user's own or of the folder's owner. So a
// link that another user planted in such a folder is never written through. Links in the folder
// part of the name are the system's to follow. It neither opens nor creates the file itself.
#pragma once

#include "store/unique_fd.h"

#include <string>

namespace huemill {

struct WriteTarget {
    UniqueFd folder;
    std::string name; // the file's name in its folder, never a link when it was looked at
};

// Follows the links from name in the open folder start. Fails with "Cannot create file %s",
// naming path, for a link the rule does not follow, links in a circle, a link that names a
// folder, or a folder that cannot be opened.
WriteTarget findWriteTarget(int start, const std::string& name, const std::string& path);

} // namespace huemill
