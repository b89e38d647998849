// The record of a save that writes a pair's two files in place (where they may be written but not
// replaced): kept in the user's own state folder (state_folder.h), since the pair's folder takes
// no new file, and made durable before either file is touched. It names the files it was made
// for (the names file's folder and name as the user gave them, and both files' device and
// inode), and holds both files' old and new texts, so that the user's next load or save of the
// pair, finding it after a save killed between or inside the two writes, puts the old pair back,
// or keeps the new one when both files are whole. A file is written back only while it holds
// what the save could have left in it (the old text, the new, or the new one's first bytes over
// the old); anything else means the step was overtaken, and the journal only goes. Its bytes are
// record_format.h's in-place record. Another user's in-place save is kept in his own state
// folder, out of this user's reach, and is his to mend.
#pragma once

#include "store/pair_folder.h"
#include "store/record_format.h"
#include "store/unique_fd.h"

#include <string>

namespace huemill {

class InPlaceJournal {
public:
    // Writes the journal of a save about to write both files. Fails with "Cannot create file
    // %s", naming namesPath, when the state folder cannot be used or already holds a journal of
    // the pair that no recovery could settle.
    InPlaceJournal(const PairFolder& folder, InPlaceRecord record, const std::string& namesPath);
    // Removes the journal: the save is whole, or was put back.
    ~InPlaceJournal();
    InPlaceJournal(const InPlaceJournal&) = delete;
    InPlaceJournal& operator=(const InPlaceJournal&) = delete;

private:
    UniqueFd m_folder;
    std::string m_name;
};

// The journal's name in the state folder, for the names file of that name in that folder.
std::string journalName(const FileKey& folder, const std::string& namesName);

// Whether a file may hold what an in-place write of it left: the old text, the new, or the new
// text's first bytes over the old.
bool mayHaveBeenWritten(std::string_view now, const InPlaceFile& file);

// Mends the pair after an in-place save of this user that was stopped midway, when its process is
// gone and its journal is found. False when the pair was left mixed: the files could not be
// written, or the save's process still runs.
bool recoverInPlace(
    const PairFolder& folder, const std::string& namesPath, const std::string& valuesPath);

} // namespace huemill
