// How a list's pair is saved and read back whole: one save at a time in a folder, the two files
// replaced as one step through a save record, or written in place through a journal where they
// may be written but not replaced, and a load that first finishes or undoes a save that was
// stopped midway. list_files.h says what a caller is promised; ARCHITECTURE.md tells how.
#pragma once

#include "store/pair_folder.h"
#include "toolkit/shared_text.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace huemill {

// Saves the pair as list_files.h's saveListPair describes.
void savePair(BlockingWait& wait, const std::string& namesPath,
    const std::vector<SharedText>& names, const std::vector<SharedText>& values);

// Readies a load: finishes or undoes a stopped save of the user's, then holds the folder's shared
// lock while the pair is read; a folder that could not be opened is read without. Gives the files
// to read where another save's stopped step left the pair mixed and a whole new pair can be read
// through its files; nothing where the pair on disk is to be read. Fails with "Cannot open file %s"
// when the lock could not be had in time, or a stopped save left the pair mixed and no whole pair
// can be read.
std::optional<std::array<UniqueFd, 2>> prepareLoad(
    const PairFolder& folder, const std::string& namesPath);

} // namespace huemill
