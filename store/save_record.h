// The record of a pair's save under way, so that a save stopped midway (the process killed, the
// power cut) is finished or undone by the user's next save or load of that pair
// (pair_recovery.h). The record itself is kept in the user's state folder (state_folder.h), where
// no other user can write, and only it is ever acted on; a copy of it, the note, stands beside the
// names file, so that another user's load can tell the step from a whole pair and read the whole
// new pair through the temporaries. A note is evidence for others, never a command for anyone.
// Its bytes are record_format.h's. The record's name stands for the pair's folder (device and
// inode) and a random number; the note's is ".huemill-", 16 random hex digits and ".save", made
// afresh until it is free, so that nothing another user plants under a name stops a save.
//
// The states of a save, as the disk holds them:
//   - no record: no save is under way and the pair is whole;
//   - a record, not ready: the temporaries it names may be missing or partly written, and the
//     pair is untouched;
//   - a record marked ready (made durable, and its folder and the pair's synced, before any
//     rename): the temporaries were whole and durable, and none, one or both of them have been
//     renamed over their files.
// A record is made, marked and removed only under the folder's exclusive lock (pair_folder.h).
#pragma once

#include "store/pair_folder.h"
#include "store/record_format.h"

#include <optional>
#include <string>
#include <vector>

namespace huemill {

// A fresh name for a temporary file of a save.
std::string temporaryFileName();

class SaveRecord {
public:
    // Makes the record, not ready, and its note. Fails with "Cannot create file %s", naming
    // namesPath, also when the state folder cannot be used.
    SaveRecord(const PairFolder& folder, PairRecord record, const std::string& namesPath);
    // Removes the note and the record unless the save left them for recovery.
    ~SaveRecord();
    SaveRecord(const SaveRecord&) = delete;
    SaveRecord& operator=(const SaveRecord&) = delete;

    // Marks the record and the note ready with what each temporary holds, and makes them and
    // their folders durable: the save can only go forward from here. Fails with "Stream write
    // error".
    void markReady(const std::vector<ReadyEntry>& ready);
    // The save failed after its first rename: the record stays, and the next save or load
    // finishes the step.
    void leaveForRecovery() { m_active = false; }
    // Removes the note and the record after the renames, and syncs their folders. Fails with
    // "Stream write error" when the system reports a fault.
    void remove();

private:
    void removeNote() noexcept;

    int m_folder;
    UniqueFd m_state;
    std::string m_name;
    UniqueFd m_fd;
    std::string m_noteName;
    UniqueFd m_note;
    bool m_active = false;
};

// One of the user's records in the state folder, for saves in the folder with that key.
struct OwnRecord {
    std::string name; // in the state folder
    std::optional<PairRecord> record; // nothing: not (yet) a whole record
};
std::vector<OwnRecord> ownRecords(int stateFolder, const FileKey& folder);
// How the names of the records for saves in that folder begin.
std::string recordNamePrefix(const FileKey& folder);

} // namespace huemill
