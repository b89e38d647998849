// The folder of a list's names file, open while a save or a load works in it. Its lock lets one
// save at a time change a pair there: a save holds it exclusively from before its first write to
// after its last rename, a load shares it while it reads both files, so that neither sees half of
// another's work. The lock is flock(2) on the folder itself: it binds only processes that take
// it (this program), and anyone who may read the folder can hold it, so nobody waits for it
// longer than kLockWait, and waits the way the program's BlockingWait lets it. A folder that may be
// searched but not read is opened as a path only and takes no lock; there the records' process
// stamps (process_stamp.h) keep a load off a live save.
#pragma once

#include "store/record_format.h"
#include "store/unique_fd.h"
#include "toolkit/blocking_wait.h"

#include <chrono>
#include <string>

namespace huemill {

// The longest a load or save waits for the folder's lock before it gives up with its message.
inline constexpr std::chrono::milliseconds kLockWait { 2000 };

// Opens the folder that path names, from the open folder at (or AT_FDCWD) unless it is absolute;
// one that may be searched but not listed is opened as a path only, without read access.
UniqueFd openFolder(int at, const std::string& path);

class PairFolder {
public:
    PairFolder(const std::string& namesPath, BlockingWait& wait);

    bool isOpen() const { return static_cast<bool>(m_fd); }
    int fd() const { return m_fd.get(); }
    // Whether the folder was opened with read access: its entries can be listed and it locked.
    bool canBeListed() const { return m_listed; }
    // The file name of the names file in this folder, as the user gave it.
    const std::string& namesName() const { return m_namesName; }
    // The folder's device and inode, which the records of saves in it name.
    FileKey key() const;

    // Takes the lock, exclusive or shared, within kLockWait; false when another process holds
    // it that long. An exclusive one is the only kind a change of the pair's files may be made
    // under. Changing the kind may let another process in between. A folder open as a path only
    // counts as locked.
    bool lockExclusive() const;
    bool lockShared() const;

private:
    bool lock(int how) const;

    BlockingWait& m_wait;
    UniqueFd m_fd;
    bool m_listed = false;
    std::string m_namesName;
};

// Makes the renames and removals in a folder durable. False when the system reports a fault; a
// folder open without read access (which cannot be synced) counts as synced.
bool syncFolder(int folder);

} // namespace huemill
