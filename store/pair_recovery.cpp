#include "pair_recovery.h"

#include "store/content_digest.h"
#include "store/process_stamp.h"
#include "store/read_to_end.h"
#include "store/record_format.h"
#include "store/save_record.h"
#include "store/state_folder.h"
#include "store/values_file_name.h"

#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace huemill {
namespace {

constexpr std::uint64_t kMaxListFileSize = std::uint64_t { 1 } << 32;
constexpr int kReadFlags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;

// Whose saves a record tells of: the user's own, whose temporaries may belong to whom her save
// gave them (as root), or another user's, whose are his.
struct Saver {
    bool own;
    uid_t user;
    bool owns(const struct stat& status, const ReadyEntry& ready) const {
        return status.st_uid == ready.owner && (own || ready.owner == user);
    }
};

std::optional<struct stat> statOf(int folder, const std::string& name) {
    struct stat status { };
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return status;
}

// A plain file of one owner that only he may write.
bool isPrivateFile(const struct stat& status) {
    return S_ISREG(status.st_mode) && status.st_nlink == 1
        && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The file under the name, open for reading, when it is still the file a save wrote: of its
// owner, with that inode and that content, and closed to others' writes (a temporary may be
// writable by its group, as the file it replaces was: file_attributes.h).
UniqueFd openWritten(int folder, const std::string& name, Saver saver, const ReadyEntry& ready) {
    UniqueFd fd(::openat(folder, name.c_str(), kReadFlags));
    struct stat status { };
    if (!fd || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink != 1
        || (status.st_mode & S_IWOTH) != 0 || !saver.owns(status, ready)
        || keyOf(status) != ready.temporaryFile
        || digestOfFile(fd.get(), kMaxListFileSize) != ready.digest)
        return {};
    return fd;
}

// Whether the target is still the file the save saw: that inode, and that content where the
// save could read it; no file at all for a new pair.
bool holdsOldFile(int folder, const PairRecordEntry& entry) {
    if (entry.oldFile == FileKey {})
        return !statOf(folder, entry.target);
    const UniqueFd fd(::openat(folder, entry.target.c_str(), kReadFlags));
    struct stat status { };
    if (!fd || ::fstat(fd.get(), &status) != 0 || keyOf(status) != entry.oldFile)
        return false;
    return !entry.oldText || digestOfFile(fd.get(), kMaxListFileSize) == entry.oldText;
}

enum class EntryState { pending, done, overtaken };

// Where one file of a save's step stands, when the save was the owner's.
EntryState stateOf(int folder, Saver saver, const PairRecordEntry& entry, const ReadyEntry& ready) {
    const std::optional<struct stat> target = statOf(folder, entry.target);
    if (target && keyOf(*target) == ready.temporaryFile && saver.owns(*target, ready))
        return EntryState::done;
    const std::optional<struct stat> temporary = statOf(folder, entry.temporary);
    if (temporary && saver.owns(*temporary, ready) && holdsOldFile(folder, entry))
        return EntryState::pending;
    return EntryState::overtaken;
}

struct StepState {
    bool anyPending = false;
    bool anyDone = false;
    bool anyOvertaken = false;
    // The renames are still to come, or under way; under way, the pair is mixed.
    bool waiting() const { return anyPending && !anyOvertaken; }
    bool mixed() const { return waiting() && anyDone; }
};

StepState stepState(int folder, Saver saver, const PairRecord& record) {
    StepState step;
    for (std::size_t i = 0; i < record.entries.size(); ++i) {
        const EntryState state = stateOf(folder, saver, record.entries[i], record.ready[i]);
        step.anyPending = step.anyPending || state == EntryState::pending;
        step.anyDone = step.anyDone || state == EntryState::done;
        step.anyOvertaken = step.anyOvertaken || state == EntryState::overtaken;
    }
    return step;
}

// A step that left the pair mixed, read as the whole new pair through the owner's files, when
// both are his and hold what the record says. Nothing is written.
std::optional<std::array<UniqueFd, 2>> newPairOf(
    int folder, Saver saver, const PairRecord& record, const std::string& namesName) {
    if (record.entries.size() != 2 || record.entries[0].target != namesName
        || record.entries[1].target != valuesFileName(namesName))
        return std::nullopt;
    std::array<UniqueFd, 2> files;
    for (std::size_t i = 0; i < 2; ++i) {
        const PairRecordEntry& entry = record.entries[i];
        const bool done = stateOf(folder, saver, entry, record.ready[i]) == EntryState::done;
        files[i]
            = openWritten(folder, done ? entry.target : entry.temporary, saver, record.ready[i]);
        if (!files[i])
            return std::nullopt;
    }
    return files;
}

// Removes a file of the user's own under the name, never another's.
void removeOwnFile(int folder, const std::string& name) {
    const std::optional<struct stat> status = statOf(folder, name);
    if (status && S_ISREG(status->st_mode) && status->st_uid == ::geteuid()
        && status->st_nlink == 1)
        ::unlinkat(folder, name.c_str(), 0);
}

constexpr Saver kUsersOwn { true, 0 };

class Recovery {
public:
    Recovery(const PairFolder& folder, bool act)
        : m_folder(folder)
        , m_fd(folder.fd())
        , m_act(act) { }

    PairRecovery run() {
        const UniqueFd state = openStateFolder();
        const std::vector<OwnRecord> own
            = state ? ownRecords(state.get(), m_folder.key()) : std::vector<OwnRecord> {};
        for (const OwnRecord& found : own)
            if (found.record)
                for (const PairRecordEntry& entry : found.record->entries)
                    m_named.insert(entry.temporary);
        for (const OwnRecord& found : own)
            if (found.record)
                m_named.insert(found.record->noteName);
        for (const OwnRecord& found : own)
            recoverOwn(state.get(), found);
        if (m_folder.canBeListed())
            lookAround();
        return std::move(m_result);
    }

private:
    void recoverOwn(int state, const OwnRecord& found) {
        // A record cut short by a power cut goes, but only under the lock, which keeps a live
        // save of the user's from being under way.
        if (!found.record) {
            m_result.workFound = true;
            if (m_act && m_folder.canBeListed())
                removeRecord(state, found.name, nullptr);
            return;
        }
        const PairRecord& record = *found.record;
        if (record.namesName != m_folder.namesName())
            return;
        m_result.workFound = true;
        // A live save's record is left to it; without a lock only its state counts.
        const bool act = m_act && !isStillRunning(record.saver);
        if (record.ready.empty()) {
            if (act)
                removeRecord(state, found.name, &record);
            return;
        }
        const StepState step = stepState(m_fd, kUsersOwn, record);
        const bool finished = act && (step.anyOvertaken || finish(record));
        if (finished) {
            removeRecord(state, found.name, &record);
            return;
        }
        if (step.waiting())
            m_result.renamesLeft = true;
        if (step.mixed())
            readThrough(kUsersOwn, record);
    }

    // Renames the record's waiting temporaries into place and gives every file of the step its
    // mode; false when a temporary was not what the save wrote, or could not be renamed.
    bool finish(const PairRecord& record) {
        const Saver user = kUsersOwn;
        std::vector<UniqueFd> files;
        std::vector<const PairRecordEntry*> pending;
        for (std::size_t i = 0; i < record.entries.size(); ++i) {
            const PairRecordEntry& entry = record.entries[i];
            const bool done = stateOf(m_fd, user, entry, record.ready[i]) == EntryState::done;
            files.push_back(
                openWritten(m_fd, done ? entry.target : entry.temporary, user, record.ready[i]));
            if (!files.back())
                return false;
            if (!done)
                pending.push_back(&entry);
        }
        for (const PairRecordEntry* entry : pending)
            if (::renameat(m_fd, entry->temporary.c_str(), m_fd, entry->target.c_str()) != 0)
                return false;
        // The bits the save held back until each file was in place, on the files themselves.
        for (std::size_t i = 0; i < files.size(); ++i) {
            struct stat status { };
            if (::fstat(files[i].get(), &status) == 0
                && (status.st_mode & 07777) != record.ready[i].mode)
                ::fchmod(files[i].get(), record.ready[i].mode);
        }
        return syncFolder(m_fd);
    }

    void removeRecord(int state, const std::string& name, const PairRecord* record) {
        if (record) {
            for (const PairRecordEntry& entry : record->entries)
                removeOwnFile(m_fd, entry.temporary);
            if (!record->noteName.empty())
                removeOwnFile(m_fd, record->noteName);
            syncFolder(m_fd);
        }
        if (::unlinkat(state, name.c_str(), 0) == 0)
            syncFolder(state);
    }

    void readThrough(Saver saver, const PairRecord& record) {
        if (m_result.newPair || m_result.mixed)
            return;
        m_result.newPair = newPairOf(m_fd, saver, record, m_folder.namesName());
        m_result.mixed = !m_result.newPair;
    }

    // The folder's entries: other users' notes, as evidence of their steps, and the user's own
    // leftovers.
    void lookAround() {
        const int fd = ::openat(m_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        DIR* listing = fd >= 0 ? ::fdopendir(fd) : nullptr;
        if (!listing) {
            if (fd >= 0)
                ::close(fd);
            return;
        }
        std::vector<std::string> leftovers;
        while (const dirent* entry = ::readdir(listing)) {
            const std::string name = entry->d_name;
            const bool note = isNoteName(name);
            if (!note && !isTemporaryName(name))
                continue;
            const std::optional<struct stat> status = statOf(m_fd, name);
            if (!status || !S_ISREG(status->st_mode))
                continue;
            if (status->st_uid == ::geteuid()) {
                if (!m_named.contains(name) && status->st_nlink == 1)
                    leftovers.push_back(name);
            } else if (note && isPrivateFile(*status)) {
                weighNote(name, *status);
            }
        }
        ::closedir(listing);
        for (const std::string& name : leftovers) {
            m_result.workFound = true;
            if (m_act)
                ::unlinkat(m_fd, name.c_str(), 0);
        }
    }

    // Another user's note: only a step of his that left this pair mixed counts.
    void weighNote(const std::string& name, const struct stat& seen) {
        const UniqueFd fd(::openat(m_fd, name.c_str(), kReadFlags));
        struct stat status { };
        if (!fd || ::fstat(fd.get(), &status) != 0 || keyOf(status) != keyOf(seen)
            || !isPrivateFile(status))
            return;
        const std::optional<std::string> bytes = readToEnd(fd.get(), kMaxRecordSize);
        const std::optional<PairRecord> record = bytes ? parsePairRecord(*bytes) : std::nullopt;
        if (!record || record->namesName != m_folder.namesName() || record->ready.empty())
            return;
        const Saver saver { false, status.st_uid };
        if (stepState(m_fd, saver, *record).mixed())
            readThrough(saver, *record);
    }

    const PairFolder& m_folder;
    const int m_fd;
    const bool m_act;
    std::set<std::string> m_named;
    PairRecovery m_result;
};

} // namespace

PairRecovery recoverPair(const PairFolder& folder, bool act) {
    return Recovery(folder, act).run();
}

} // namespace huemill
