/*
 * Keeps both files' old and new texts on disk while the pair is overwritten in place, so that an
 * interrupted save can be undone. The constructor writes the record into the state folder under a
 * name derived from the pair, and the destructor removes it, so the overwriting belongs within the
 * object's lifetime. After an interruption, recoverInPlace derives the same name, reads the record
 * back and restores the old texts, unless both files already hold the new ones or one holds
 * something the save could not have left.
 */
#include "in_place_journal.h"

#include "store/line_writer.h"
#include "store/process_stamp.h"
#include "store/read_to_end.h"
#include "store/replacement_file.h"
#include "store/state_folder.h"
#include "toolkit/program_error.h"

#include <cstdint>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace huemill {
namespace {

constexpr std::size_t kMaxJournalSize = std::size_t { 128 } << 20;

std::optional<std::string> readJournal(int folder, const std::string& name) {
    // O_NONBLOCK keeps the open from hanging on a FIFO, which the regular-file test below then
    // turns away.
    const UniqueFd fd(
        ::openat(folder, name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat status { };
    if (!fd || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return readToEnd(fd.get(), kMaxJournalSize);
}

// One file of the journal, opened for writing: nothing when it is no longer that file.
UniqueFd openRecorded(const std::string& path, const InPlaceFile& file) {
    UniqueFd fd(::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat status { };
    if (!fd || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)
        || keyOf(status) != file.file)
        return {};
    return fd;
}

bool isRecordedFile(const std::string& path, const InPlaceFile& file) {
    struct stat status { };
    return ::stat(path.c_str(), &status) == 0 && keyOf(status) == file.file;
}

} // namespace

// Named by the pair's folder and names file; the journal itself says which files it was made for.
std::string journalName(const FileKey& folder, const std::string& namesName) {
    std::uint64_t hash = 14695981039346656037u; // FNV-1a: any name, one of fixed length
    for (const char byte : namesName)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211u;
    return "in-place-" + std::to_string(folder.device) + "-" + std::to_string(folder.inode) + "-"
        + std::to_string(hash) + ".save";
}

bool mayHaveBeenWritten(std::string_view now, const InPlaceFile& file) {
    const std::string_view before = file.oldText, after = file.newText;
    if (now == before || now == after)
        return true;
    // The first bytes written so far, k of them, then the old bytes beyond: with k past the old
    // text's end, the new text's first bytes alone.
    std::size_t same = 0;
    while (same < now.size() && same < after.size() && now[same] == after[same])
        ++same;
    if (now.size() > before.size())
        return same == now.size();
    // A shorter file can only be the finished new text, which was accepted above.
    if (now.size() < before.size())
        return false;
    // With old "abcdef" and new "xyz", a file holding "xycdef" gives same 2 and tail 2, so it
    // passes; "xbzdef" gives same 1 and tail 3, so bytes 1 and 2 fit no single stopping point.
    std::size_t tail = now.size();
    while (tail > 0 && now[tail - 1] == before[tail - 1])
        --tail;
    return tail <= same;
}

InPlaceJournal::InPlaceJournal(
    const PairFolder& folder, InPlaceRecord record, const std::string& namesPath)
    : m_folder(openStateFolder()) {
    const auto refuse = [&namesPath] { return cannotCreateFile(namesPath); };
    if (!m_folder)
        throw refuse();
    record.folder = folder.key();
    record.namesName = folder.namesName();
    m_name = journalName(record.folder, record.namesName);
    // O_EXCL makes a journal already left under this name an error, so its old texts are never
    // overwritten.
    const UniqueFd fd(::openat(m_folder.get(), m_name.c_str(),
        O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR));
    if (!fd)
        throw refuse();
    try {
        writeBytes(fd.get(), encodeInPlaceRecord(record));
    } catch (const ProgramError&) {
        ::unlinkat(m_folder.get(), m_name.c_str(), 0);
        throw;
    }
    // The file's bytes and then its folder entry must be on disk before the constructor returns,
    // or a crash during the overwriting could leave no record to recover from.
    if (::fsync(fd.get()) != 0 || !syncFolder(m_folder.get())) {
        ::unlinkat(m_folder.get(), m_name.c_str(), 0);
        throw streamWriteError();
    }
}

InPlaceJournal::~InPlaceJournal() {
    if (::unlinkat(m_folder.get(), m_name.c_str(), 0) == 0)
        syncFolder(m_folder.get());
}

bool recoverInPlace(
    const PairFolder& folder, const std::string& namesPath, const std::string& valuesPath) {
    const UniqueFd state = openStateFolder();
    if (!state)
        return true;
    const std::string name = journalName(folder.key(), folder.namesName());
    const std::optional<std::string> bytes = readJournal(state.get(), name);
    if (!bytes)
        return true;
    const std::optional<InPlaceRecord> record = parseInPlaceRecord(*bytes);
    // The saver is still at work, so neither the files nor its journal may be touched.
    if (record && isStillRunning(record->saver))
        return false;
    bool whole = true;
    const std::string* paths[] = { &namesPath, &valuesPath };
    // The name holds only a hash of the names file's name, so the record itself must confirm the
    // pair. If either path now leads to another file, both are left alone and the journal is
    // dropped.
    if (record && record->folder == folder.key() && record->namesName == folder.namesName()
        && isRecordedFile(namesPath, record->files[0])
        && isRecordedFile(valuesPath, record->files[1])) {
        UniqueFd files[2];
        std::optional<std::string> texts[2];
        bool bothNew = true, ours = true;
        for (int i = 0; i < 2; ++i) {
            files[i] = openRecorded(*paths[i], record->files[i]);
            texts[i] = files[i] ? readToEnd(files[i].get()) : std::nullopt;
            bothNew = bothNew && texts[i] && *texts[i] == record->files[i].newText;
            // An unreadable file counts as ours here; the loop below then reports the failure and
            // the journal stays for another try.
            ours = ours && (!texts[i] || mayHaveBeenWritten(*texts[i], record->files[i]));
        }
        // A file that holds what this save could not have left was written since: the step is
        // over, and no longer this journal's to mend.
        for (int i = 0; i < 2 && ours && !bothNew; ++i) {
            const InPlaceFile& file = record->files[i];
            // The overwrite stands before whole in the condition, so a failure on the first file
            // does not stop the second from being restored.
            if (!texts[i] || *texts[i] != file.oldText)
                whole = files[i] && texts[i] && overwrite(files[i].get(), file.oldText) && whole;
        }
    }
    if (whole && ::unlinkat(state.get(), name.c_str(), 0) == 0)
        syncFolder(state.get());
    return whole;
}

} // namespace huemill
