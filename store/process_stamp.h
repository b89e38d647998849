// Who is saving: a text that names this process on this machine since it was started (its id,
// its start time and the system's boot id), so that the next load can tell a save whose process
// is gone, whose record it may act on, from one that is still running without a lock to show it.
#pragma once

#include <string>
#include <string_view>

namespace huemill {

// This process's stamp, read afresh (a forked child has its own); empty where /proc is missing.
std::string currentProcessStamp();
// Whether the process that wrote the stamp still runs, other than this one (which saves one pair
// at a time, so a record of its own is from a save that failed); false for an empty or garbled
// stamp.
bool isStillRunning(std::string_view stamp);

} // namespace huemill
