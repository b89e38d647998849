// What the next save or load does with the records (save_record.h) that stopped saves left in a
// pair's folder, before it reads or replaces the pair. A record is obeyed only when it parses
// whole, names plain files of this folder only, is a plain private file of one owner, and the
// process that wrote it is gone; a temporary is installed only while it is still the file that
// process wrote (owner, mode closed to others, inode, size and content as the record says) and
// its target is still the file the record saw. So a record that someone edited, or a save that
// a later save overtook, changes nothing.
//   - The user's own record, not ready: its temporaries and the record are removed.
//   - A ready record: the temporaries still there are renamed over their files, the files get
//     the modes the record names, the folders are synced, and the user's own record is removed.
//     A colleague's ready record is finished only when his save left the pair mixed (one file
//     renamed, not the other), and where the folder's rules let the user rename his files.
//   - With the user's own records gone, the user's own temporaries that no record names are
//     removed: leftovers of a power cut before a record was ready.
// Only with act set, under the folder's exclusive lock, is anything changed; without it the
// records are only read, so that a folder that cannot be written still loads a whole pair.
#pragma once

#include "store/pair_folder.h"

namespace huemill {

struct PairRecovery {
    // A stopped save left the pair mixed, and it could not be finished.
    bool mixed = false;
    // A ready record still waits to rename a temporary over a file it saw: a save that then
    // writes the files in place, leaving them where they are, would be undone by it.
    bool renamesLeft = false;
    // Something was found that a recovery with act set would change.
    bool workFound = false;
};

PairRecovery recoverPair(const PairFolder& folder, bool act);

} // namespace huemill
