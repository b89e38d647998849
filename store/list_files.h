// Saving and loading a colour list as its pair of files: the names file the user chose, one
// entry name per line, and the values file beside it, one colour text per table row. A save
// replaces both files as one step, or writes both in place where they may be written but not
// replaced, or changes nothing; a load reads one whole pair, the old or the new, whatever stopped
// a save of the user's midway, also in a folder other users share, where nothing they put beside
// the pair makes a load or a save change any file but the pair's own. No load or save waits
// longer than a few seconds for another process, and it waits through the caller's BlockingWait.
// Putting the loaded lines into the list controls is the caller's job. ARCHITECTURE.md, "The
// list files on disk", tells how.
#pragma once

#include "toolkit/blocking_wait.h"
#include "toolkit/shared_text.h"

#include <cstddef>
#include <string>
#include <vector>

namespace huemill {

// Keeps the owner, group, permission bits and extended attributes of each file (file_attributes.h
// names the exceptions), follows a link only where the system's rule for shared folders would,
// and gives other hard links of a replaced file the old list. Fails with "Cannot create file %s"
// or "Stream write error". A wait for another process's lock runs through wait.
void saveListPair(BlockingWait& wait, const std::string& namesPath,
    const std::vector<SharedText>& names, const std::vector<SharedText>& values);

// Line i of each file belongs to entry i; values holds no more lines than one per name and one
// more (the table's blank last row), and may hold fewer.
struct LoadedList {
    std::vector<SharedText> names;
    std::vector<SharedText> values;
};

// What the list that takes a loaded pair holds: at most maxNames names, each line of the names
// file cut to namesLineLength bytes and each of the values file to valuesLineLength.
struct PairLimits {
    std::size_t maxNames;
    std::size_t namesLineLength;
    std::size_t valuesLineLength;
};

// Reads both files before giving anything back, the values file only as far as one line past the
// names; where another user's save stopped between its two files, his whole new pair through his
// files, once they are checked against his note. Only regular files are read, without waiting on
// a pipe or device. Fails with "Cannot open file %s" (the names file's, too, when its folder
// stays locked, or a stopped save left the pair mixed and no whole pair can be read), "Line too
// long", or "Unable to insert a line" when there are more names than the limits allow.
LoadedList loadListPair(BlockingWait& wait, const std::string& namesPath, const PairLimits& limits);

} // namespace huemill
