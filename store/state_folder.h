// The user's own state folder for the program ($XDG_STATE_HOME/huemill, else
// ~/.local/state/huemill), where the records of the user's saves are kept (save_record.h,
// in_place_journal.h). Only what the user alone can write there is acted on, so the folder is
// used only while it is the user's, closed to every other user's writes, and not a link; and
// while the folder that holds it lets no one else take it away (not writable by others, or
// sticky). It is checked each time it is opened, on the open descriptor.
#pragma once

#include "store/unique_fd.h"

namespace huemill {

// Opens the state folder, making it (0700) and the folders above it where they are missing;
// nothing when there is no home or state home, or the folder fails the checks.
UniqueFd openStateFolder();

} // namespace huemill
