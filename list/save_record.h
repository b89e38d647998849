// The record of a pair's save under way: a small file beside the names file that names each
// temporary file of the save and the file it replaces, so that a save stopped midway (the
// process killed, the power cut) is finished or undone by the next save or load of that pair,
// and what a load reads is one whole pair. A record belongs to one pair: ".huemill-" and a hash
// of the names file's name, ending in ".save"; the temporaries are ".huemill-" and 16 random hex
// digits, ending in ".tmp". Nothing else is ever removed or renamed by it.
//
// The states of a save, as the disk holds them:
//   - no record: no save is under way and the pair is whole;
//   - a record, not ready: the temporaries it names may be missing or partly written, and the
//     pair is untouched. Recovery undoes the save: it removes the temporaries, then the record;
//   - a record marked ready (made durable before any rename): the temporaries were whole and
//     durable, and none, one or both of them have been renamed over their files. Recovery
//     finishes the save: it renames those that are left, syncs their folders, removes the record.
// A record is made, marked and removed only under the folder's exclusive lock (pair_folder.h),
// and recovery runs under it too; a record or temporary that is not the user's is left alone.
#pragma once

#include "list/pair_folder.h"

#include <string>
#include <vector>

namespace huemill {

struct RecordEntry {
    std::string folder; // as write_target.h gives it
    std::string temporary;
    std::string target;
};

// A fresh name for a temporary file of a save.
std::string temporaryFileName();

// Whether the folder holds a record for the names file of this pair.
bool hasSaveRecord(const PairFolder& folder);

// Finishes or undoes the save that a record of this pair stands for, whose process is gone (the
// caller holds the exclusive lock). False when that could not be done: a rename or removal
// failed, or a folder of a ready record cannot be opened, and the record stays for the next
// time.
bool recoverSave(const PairFolder& folder);

class SaveRecord {
public:
    // Makes the record, not ready, naming the temporaries before they are made. False when the
    // folder takes no new file (EACCES, EPERM); fails with "Cannot create file %s" naming
    // namesPath when something else stands in the way.
    bool begin(const PairFolder& folder, const std::vector<RecordEntry>& entries,
        const std::string& namesPath);
    // Removes the record unless the save left it for recovery.
    ~SaveRecord();

    // Marks the record ready and makes it durable: the save can only go forward from here.
    // Fails with "Stream write error".
    void markReady();
    // The save failed after its first rename: the record stays, and the next save or load
    // finishes the step.
    void leaveForRecovery() { m_folder = -1; }
    // Removes the record after the renames, and syncs its folder. Fails with "Stream write error"
    // when the system reports a fault.
    void remove();

private:
    int m_folder = -1;
    std::string m_name;
    UniqueFd m_fd;
};

} // namespace huemill
