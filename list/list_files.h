// Saving and loading a colour list as its pair of files: the names file the user chose, one
// entry name per line, and the values file beside it, one colour text per table row. A failed
// save leaves the old pair and a failed load gives nothing back. Putting the loaded lines into
// the list controls is the caller's job.
#pragma once

#include "toolkit/shared_text.h"

#include <string>
#include <vector>

namespace huemill {

// Writes both files in full before either replaces its old file, and puts the old names file
// back when the values file cannot follow, so a failure leaves the old pair as it was. Existing
// files keep their mode, owner, group and links. Fails with "Cannot create file %s" or "Stream
// write error".
void saveListPair(const std::string& namesPath, const std::vector<SharedText>& names,
    const std::vector<SharedText>& values);

// Line i of each file belongs to item and row i; values holds no more lines than the table
// has rows (one per name and the blank last row), and may hold fewer.
struct LoadedList {
    std::vector<SharedText> names;
    std::vector<SharedText> values;
};

// Reads both files before giving anything back, the values file only as far as the table has
// rows. Only regular files are read, without waiting on a pipe or device. Fails with "Cannot open
// file %s", "Line too long", or "Unable to insert a line" when there are more names than the combo
// box holds.
LoadedList loadListPair(const std::string& namesPath);

} // namespace huemill
