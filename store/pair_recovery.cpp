#include "pair_recovery.h"

#include "store/content_digest.h"
#include "store/process_stamp.h"
#include "store/read_to_end.h"
#include "store/record_format.h"
#include "store/save_record.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace huemill {
namespace {

constexpr std::size_t kMaxRecordSize = 64 * 1024;
constexpr std::uint64_t kMaxListFileSize = std::uint64_t { 1 } << 32;

struct FoundRecord {
    std::string name;
    uid_t owner = 0;
    std::optional<PairRecord> record; // nothing: not a whole record
    bool cutShort = false; // not whole, but begun as a record is
};

// A temporary may be writable by its group, as the file it replaces was (file_attributes.h).
bool isClosedToOthers(const struct stat& status) {
    return S_ISREG(status.st_mode) && status.st_nlink == 1 && (status.st_mode & S_IWOTH) == 0;
}

bool isPrivateFile(const struct stat& status) {
    return S_ISREG(status.st_mode) && status.st_nlink == 1
        && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::optional<struct stat> statOf(int folder, const std::string& name) {
    struct stat status { };
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return status;
}

// The names that may be records: the user's usual one, and every one in a folder that lists.
std::vector<std::string> recordNames(
    const PairFolder& folder, std::vector<std::string>& temporaries) {
    std::vector<std::string> names { usualRecordName(folder.namesName()) };
    if (!folder.canBeListed())
        return names;
    const int fd = ::openat(folder.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!listing) {
        if (fd >= 0)
            ::close(fd);
        return names;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (isRecordName(name) && name != names.front())
            names.emplace_back(name);
        else if (isTemporaryName(name))
            temporaries.emplace_back(name);
    }
    ::closedir(listing);
    return names;
}

std::optional<FoundRecord> readRecord(int folder, const std::string& name) {
    // Looked at before it is opened, so that nothing but a plain private file is ever opened.
    const std::optional<struct stat> seen = statOf(folder, name);
    if (!seen || !isPrivateFile(*seen))
        return std::nullopt;
    const UniqueFd fd(
        ::openat(folder, name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    struct stat status { };
    if (!fd || ::fstat(fd.get(), &status) != 0 || keyOf(status) != keyOf(*seen)
        || !isPrivateFile(status))
        return std::nullopt;
    const std::optional<std::string> bytes = readToEnd(fd.get(), kMaxRecordSize);
    if (!bytes)
        return FoundRecord { name, status.st_uid, std::nullopt, false };
    return FoundRecord { name, status.st_uid, parsePairRecord(*bytes), mayBeCutPairRecord(*bytes) };
}

FileKey keyAt(int folder, const std::string& name) {
    const std::optional<struct stat> status = statOf(folder, name);
    return status ? keyOf(*status) : FileKey {};
}

// Whether the temporary is still the file the record's process wrote.
bool isWhatWasWritten(
    int folder, const FoundRecord& found, const PairRecordEntry& entry, const ReadyEntry& ready) {
    const std::optional<struct stat> status = statOf(folder, entry.temporary);
    if (!status || !isClosedToOthers(*status) || keyOf(*status) != ready.temporaryFile
        || (status->st_uid != found.owner && found.owner != 0))
        return false;
    const UniqueFd fd(::openat(folder, entry.temporary.c_str(),
        O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    struct stat opened { };
    if (!fd || ::fstat(fd.get(), &opened) != 0 || keyOf(opened) != ready.temporaryFile)
        return false;
    return digestOfFile(fd.get(), kMaxListFileSize) == ready.digest;
}

void removeOwnFile(int folder, const std::string& name) {
    const std::optional<struct stat> status = statOf(folder, name);
    if (status && S_ISREG(status->st_mode) && status->st_uid == ::geteuid())
        ::unlinkat(folder, name.c_str(), 0);
}

enum class EntryState { pending, done, overtaken };

EntryState stateOf(int folder, const PairRecordEntry& entry, const ReadyEntry& ready) {
    const FileKey target = keyAt(folder, entry.target);
    if (statOf(folder, entry.temporary) && target == entry.oldFile)
        return EntryState::pending;
    return target == ready.temporaryFile ? EntryState::done : EntryState::overtaken;
}

// Renames the record's waiting temporaries into place; false when one could not be.
bool finish(int folder, const FoundRecord& found) {
    const PairRecord& record = *found.record;
    for (std::size_t i = 0; i < record.entries.size(); ++i) {
        const PairRecordEntry& entry = record.entries[i];
        if (stateOf(folder, entry, record.ready[i]) != EntryState::pending)
            continue;
        if (!isWhatWasWritten(folder, found, entry, record.ready[i])
            || ::renameat(folder, entry.temporary.c_str(), folder, entry.target.c_str()) != 0)
            return false;
    }
    for (std::size_t i = 0; i < record.entries.size(); ++i) {
        const std::string& target = record.entries[i].target;
        const mode_t mode = record.ready[i].mode;
        const std::optional<struct stat> status = statOf(folder, target);
        // The bits the save held back until the file was in place; a colleague's file keeps his.
        if (status && status->st_uid == ::geteuid() && (status->st_mode & 07777) != mode)
            ::fchmodat(folder, target.c_str(), mode, 0);
    }
    return syncFolder(folder);
}

void removeRecord(int folder, const FoundRecord& found) {
    for (const PairRecordEntry& entry : found.record->entries)
        removeOwnFile(folder, entry.temporary);
    if (::unlinkat(folder, found.name.c_str(), 0) == 0)
        syncFolder(folder);
}

// Deals with one record of this pair: with act (its process gone), finishes or tidies it; either
// way it says what the record leaves on disk.
void recover(int folder, const FoundRecord& found, bool act, PairRecovery& result) {
    const bool own = found.owner == ::geteuid();
    const PairRecord& record = *found.record;
    result.workFound = result.workFound || own;
    if (record.ready.empty()) {
        if (act && own)
            removeRecord(folder, found);
        return;
    }
    bool anyPending = false, anyDone = false, anyOvertaken = false;
    for (std::size_t i = 0; i < record.entries.size(); ++i) {
        const EntryState state = stateOf(folder, record.entries[i], record.ready[i]);
        anyPending = anyPending || state == EntryState::pending;
        anyDone = anyDone || state == EntryState::done;
        anyOvertaken = anyOvertaken || state == EntryState::overtaken;
    }
    // A later save replaced a file the record saw: the step is over, whatever it left.
    const bool waiting = anyPending && !anyOvertaken;
    const bool mixed = waiting && anyDone;
    result.workFound = result.workFound || mixed;
    const bool finished = act && (own || mixed) && (anyOvertaken || finish(folder, found));
    if (finished && own)
        removeRecord(folder, found);
    if (!finished && waiting) {
        result.mixed = result.mixed || mixed;
        result.renamesLeft = true;
    }
}

} // namespace

PairRecovery recoverPair(const PairFolder& folder, bool act) {
    PairRecovery result;
    const int fd = folder.fd();
    std::vector<std::string> temporaries;
    std::vector<FoundRecord> found;
    for (const std::string& name : recordNames(folder, temporaries))
        if (std::optional<FoundRecord> record = readRecord(fd, name))
            found.push_back(std::move(*record));
    std::set<std::string> named;
    for (const FoundRecord& record : found) {
        if (!record.record) {
            // A record that a power cut emptied or cut short, when it is the user's own, goes; and
            // only where the lock keeps a live save of his from being under way. Any other file
            // under such a name is left be.
            const bool own = record.owner == ::geteuid() && record.cutShort;
            result.workFound = result.workFound || own;
            if (act && folder.canBeListed() && own)
                ::unlinkat(fd, record.name.c_str(), 0);
            continue;
        }
        for (const PairRecordEntry& entry : record.record->entries)
            named.insert(entry.temporary);
        if (record.record->namesName != folder.namesName())
            continue;
        // A live save's record is left to it; without a lock only its state counts.
        const bool live = isStillRunning(record.record->saver);
        recover(fd, record, act && !live, result);
    }
    for (const std::string& temporary : temporaries) {
        const std::optional<struct stat> status = statOf(fd, temporary);
        if (named.contains(temporary) || !status || !S_ISREG(status->st_mode)
            || status->st_uid != ::geteuid() || status->st_nlink != 1)
            continue;
        result.workFound = true;
        if (act)
            ::unlinkat(fd, temporary.c_str(), 0);
    }
    return result;
}

} // namespace huemill
