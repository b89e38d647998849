// What the next save or load does about saves of a pair that stopped midway, before it reads or
// replaces the pair. Only the user's own records (save_record.h), in the user's own state
// folder, are ever acted on; what other users left beside the pair (their notes, temporaries,
// anything under the names the program uses) is at most evidence that makes a load read the new
// pair through their temporaries, or refuse.
//   - The user's own record, not ready: its temporaries, its note and the record are removed.
//   - The user's own ready record: the temporaries still there are renamed over their files, but
//     only while each is still the file the save wrote (the user's, closed to others, inode, size
//     and content as the record says) and its target still the file the save saw (inode, and
//     content where it could be read); the files get their modes through descriptors checked to
//     be those files; the folder is synced; the temporaries, note and record go. A target
//     replaced since means a later save overtook the step, and the record is only tidied.
//   - A note of another user's save that left the pair mixed (one of his temporaries renamed in
//     place, the other still waiting): the load reads the new pair through his files when both
//     are his and hold what his note says, and refuses otherwise. His own next save or load
//     finishes the step. Anything else in his note is not about this pair, and is passed over.
//   - With the user's own records gone, the user's own temporaries and notes that no record of
//     hers names are removed: leftovers of a power cut before a record was ready.
// Only with act set, under the folder's exclusive lock, is anything changed; without it the
// records are only read, so that a folder that cannot be written still loads a whole pair.
#pragma once

#include "store/pair_folder.h"

#include <array>
#include <optional>

namespace huemill {

struct PairRecovery {
    // A stopped save left the pair mixed, and no whole pair can be read.
    bool mixed = false;
    // A ready record of the user's still waits to rename a temporary over a file it saw: a save
    // that then writes the files in place, leaving them where they are, would be undone by it.
    bool renamesLeft = false;
    // Something was found that a recovery with act set would change.
    bool workFound = false;
    // Where the pair is mixed by a step that this recovery may not finish, the whole new pair,
    // open for reading: the names file's text, then the values file's.
    std::optional<std::array<UniqueFd, 2>> newPair;
};

PairRecovery recoverPair(const PairFolder& folder, bool act);

} // namespace huemill
