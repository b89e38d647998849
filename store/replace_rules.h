// Whether a save may put a new file under a name, worked out before anything is touched: the
// folder must take new files for this process (its permission bits, access list and a read-only
// mount, as the system checks them), and in a sticky folder the old file must be the user's, or
// the folder his, unless the process may override owners (CAP_FOWNER). Immutable files and the
// like are not looked at: a rename they refuse is a failure the save reports.
#pragma once

#include <sys/stat.h>

namespace huemill {

// old is the file under the name, or nullptr when there is none.
bool mayReplace(int folder, const struct stat* old);

} // namespace huemill
