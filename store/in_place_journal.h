// The record of a save that writes a pair's two files in place (where they may be written but not
// replaced): kept in the user's own state folder ($XDG_STATE_HOME/huemill, or
// ~/.local/state/huemill), since the pair's folder takes no new file, and made durable before
// either file is touched. It holds both files' old texts and what the new ones must look like, so
// that the user's next load or save of the pair, finding it after a save killed between or
// inside the two writes, puts the old pair back, or keeps the new one when both files are whole.
// Its bytes are record_format.h's in-place record; it is named by the names file's device and
// inode. A colleague's in-place save is kept in his own state folder, out of this user's reach.
#pragma once

#include "store/record_format.h"
#include "store/unique_fd.h"

#include <string>

namespace huemill {

class InPlaceJournal {
public:
    // Writes the journal of a save about to write both files. Fails with "Cannot create file
    // %s", naming namesPath, when the state folder cannot take it.
    InPlaceJournal(const InPlaceRecord& record, const std::string& namesPath);
    // Removes the journal: the save is whole, or was put back.
    ~InPlaceJournal();
    InPlaceJournal(const InPlaceJournal&) = delete;
    InPlaceJournal& operator=(const InPlaceJournal&) = delete;

private:
    UniqueFd m_folder;
    std::string m_name;
};

// Mends the pair after an in-place save of this user that was stopped midway, when its process is
// gone and its journal is found: the new pair stays when both files hold it, otherwise each file
// that does not hold its old text gets it back. False when the pair was left mixed: the files
// could not be written, or the save's process still runs.
bool recoverInPlace(const std::string& namesPath, const std::string& valuesPath);

} // namespace huemill
