// The folder of a list's names file, open while a save or a load works in it. Its lock lets one
// save at a time change a pair there: a save holds it exclusively from before its first write to
// after its last rename, a load shares it while it reads both files, so that neither sees half of
// another's work. The lock is flock(2) on the folder itself: it binds only processes that take
// it (this program), and a folder that cannot be opened for reading is worked in without it.
#pragma once

#include "list/unique_fd.h"

#include <string>

namespace huemill {

// Opens the folder that path names, from the open folder at (or AT_FDCWD) unless it is absolute;
// one that may be searched but not listed is opened as a path only, without read access.
UniqueFd openFolder(int at, const std::string& path);

class PairFolder {
public:
    explicit PairFolder(const std::string& namesPath);

    bool isOpen() const { return static_cast<bool>(m_fd); }
    int fd() const { return m_fd.get(); }
    // The file name of the names file in this folder, as the user gave it.
    const std::string& namesName() const { return m_namesName; }

    // Waits for the lock, exclusive or shared; an exclusive one is the only kind a change of the
    // pair's files may be made under. Changing the kind may let another process in between.
    void lockExclusive() const;
    void lockShared() const;

private:
    UniqueFd m_fd;
    std::string m_namesName;
};

// Makes the renames and removals in a folder durable. False when the system reports a fault; a
// folder open without read access (which cannot be synced) counts as synced.
bool syncFolder(int folder);

} // namespace huemill
