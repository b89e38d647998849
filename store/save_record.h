// The record of a pair's save under way: a small file beside the names file, written by the user,
// that names each temporary of the save, the file it replaces and the mode it then gets, so that
// a save stopped midway (the process killed, the power cut) is finished or undone by the next
// save or load of that pair (pair_recovery.h). Its bytes are record_format.h's. Its name is
// ".huemill-", 16 hex digits and ".save": one that stands for the user and the names file, or, if
// something already stands under that, a random one, which recovery finds among the user's own
// entries when it lists the folder. Nothing another user plants under a name stops a save.
//
// The states of a save, as the disk holds them:
//   - no record: no save is under way and the pair is whole;
//   - a record, not ready: the temporaries it names may be missing or partly written, and the
//     pair is untouched;
//   - a record marked ready (made durable, and its folder synced, before any rename): the
//     temporaries were whole and durable, and none, one or both of them have been renamed over
//     their files.
// A record is made, marked and removed only under the folder's exclusive lock (pair_folder.h).
#pragma once

#include "store/pair_folder.h"
#include "store/record_format.h"

#include <string>
#include <string_view>
#include <vector>

namespace huemill {

// A fresh name for a temporary file of a save.
std::string temporaryFileName();
// Whether a name is one a record may have.
bool isRecordName(std::string_view name);
// The name a record of this user for this names file is made under, when it is free.
std::string usualRecordName(const std::string& namesName);

class SaveRecord {
public:
    // Makes the record, not ready. Fails with "Cannot create file %s", naming namesPath.
    SaveRecord(const PairFolder& folder, const PairRecord& record, const std::string& namesPath);
    // Removes the record unless the save left it for recovery.
    ~SaveRecord();
    SaveRecord(const SaveRecord&) = delete;
    SaveRecord& operator=(const SaveRecord&) = delete;

    // Marks the record ready with what each temporary holds, and makes it and its folder durable:
    // the save can only go forward from here. Fails with "Stream write error".
    void markReady(const std::vector<ReadyEntry>& ready);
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
