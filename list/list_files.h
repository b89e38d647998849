// Saving and loading a colour list as its pair of files: the names file the user chose, one
// entry name per line, and the values file beside it, one colour text per table row. A save
// replaces the pair as one step, and a load always reads one whole pair, the old or the new,
// whatever stopped a save midway. Putting the loaded lines into the list controls is the
// caller's job.
#pragma once

#include "toolkit/shared_text.h"

#include <string>
#include <vector>

namespace huemill {

// One save of a pair at a time, across processes (pair_folder.h). It writes both files in full
// as temporaries and makes them durable, marks its record ready (save_record.h), renames both
// over the old files, syncs their folders, and removes the record; a save that was stopped
// midway before it is finished or undone first. A failure before the ready mark leaves the old
// pair; a rename that fails after the first one leaves the record, and the next save or load of
// the pair finishes the step. What a save keeps of the old files is file_attributes.h's list;
// it puts a new file under each name, so a file's other hard links keep the old list, and the
// links that write_target.h follows stay links. Where the names file's folder takes no new file,
// both files are written in place instead, each in one write and then cut to its new length:
// not one step, since a kill between the two files leaves a pair that does not belong together.
// A kill before a file is cut leaves it holding the new text's start (all of it once its write
// is done) followed by the old text beyond that, so a shorter new text keeps the old one's tail
// until the cut; no file is emptied or cut before its new text is whole.
// A stopped save of another user is left to him: its record keeps the pair from being saved,
// with "Cannot create file %s" naming the names file, until his next save or load of it
// finishes it.
// Fails with "Cannot create file %s" or "Stream write error".
void saveListPair(const std::string& namesPath, const std::vector<SharedText>& names,
    const std::vector<SharedText>& values);

// Line i of each file belongs to item and row i; values holds no more lines than the table
// has rows (one per name and the blank last row), and may hold fewer.
struct LoadedList {
    std::vector<SharedText> names;
    std::vector<SharedText> values;
    // The values file held more lines than the table has rows; they were not read.
    bool valuesBeyondRows = false;
};

// Reads both files before giving anything back, the values file only as far as the table has
// rows, under the shared lock of their folder, after finishing or undoing a stopped save of the
// pair; another user's stopped save is left alone and the pair read as it is. Only regular
// files are read, without waiting on a pipe or device. Fails with "Cannot open file %s" (the
// names file's, too, when a stopped save cannot be finished), "Line too long", or "Unable to
// insert a line" when there are more names than the combo box holds.
LoadedList loadListPair(const std::string& namesPath);

} // namespace huemill
