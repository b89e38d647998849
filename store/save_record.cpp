#include "save_record.h"

#include "store/line_writer.h"
#include "store/read_to_end.h"
#include "store/state_folder.h"
#include "toolkit/program_error.h"

#include <cerrno>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace huemill {
namespace {

constexpr int kRandomTries = 8;

std::string hex(std::uint64_t value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string digits(kProgramNameDigits, '0');
    for (std::size_t i = kProgramNameDigits; i-- > 0; value >>= 4)
        digits[i] = kDigits[value & 0xF];
    return digits;
}

std::uint64_t randomNumber() {
    std::random_device random;
    return (std::uint64_t { random() } << 32) | random();
}

// Made afresh under new names until one is free; the mode closes it to every other user's writes.
UniqueFd createUnder(
    int folder, std::string& name, std::string_view prefix, std::string_view end, mode_t mode) {
    UniqueFd fd;
    for (int tries = 0; !fd && tries < kRandomTries; ++tries) {
        name = std::string(prefix) + hex(randomNumber()) + std::string(end);
        fd = UniqueFd(::openat(
            folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode));
        if (!fd && errno != EEXIST)
            break;
    }
    if (!fd)
        name.clear(); // someone else's, or none
    return fd;
}

} // namespace

std::string recordNamePrefix(const FileKey& folder) {
    return "pair-" + std::to_string(folder.device) + "-" + std::to_string(folder.inode) + "-";
}

std::string temporaryFileName() {
    return std::string(kProgramNamePrefix) + hex(randomNumber()) + std::string(kTemporaryEnd);
}

SaveRecord::SaveRecord(const PairFolder& folder, PairRecord record, const std::string& namesPath)
    : m_folder(folder.fd())
    , m_state(openStateFolder()) {
    const auto refuse = [&namesPath] { return cannotCreateFile(namesPath); };
    if (!m_state)
        throw refuse();
    m_fd = createUnder(m_state.get(), m_name, recordNamePrefix(record.folder), kRecordEnd, 0600);
    if (!m_fd)
        throw refuse();
    try {
        // Readable by those who may read the pair, so that their loads know of the step.
        m_note = createUnder(m_folder, m_noteName, kProgramNamePrefix, kRecordEnd, 0644);
        if (!m_note)
            throw refuse();
        record.noteName = m_noteName;
        // Not synced: until it is ready, the record only serves to clean up after a killed
        // process, whose written bytes the system keeps.
        const std::string bytes = encodePairRecord(record);
        writeBytes(m_fd.get(), bytes);
        writeBytes(m_note.get(), bytes);
    } catch (const ProgramError&) {
        removeNote();
        ::unlinkat(m_state.get(), m_name.c_str(), 0);
        throw;
    }
    m_active = true;
}

SaveRecord::~SaveRecord() {
    if (!m_active)
        return;
    removeNote();
    ::unlinkat(m_state.get(), m_name.c_str(), 0);
}

void SaveRecord::removeNote() noexcept {
    if (!m_noteName.empty())
        ::unlinkat(m_folder, m_noteName.c_str(), 0);
}

void SaveRecord::markReady(const std::vector<ReadyEntry>& ready) {
    const std::string mark = encodeReadyMark(ready);
    writeBytes(m_fd.get(), mark);
    writeBytes(m_note.get(), mark);
    // The folders too, so that the record's name (and the temporaries') outlives a power cut
    // before the first rename does.
    if (::fsync(m_fd.get()) != 0 || ::fsync(m_note.get()) != 0 || !syncFolder(m_state.get())
        || !syncFolder(m_folder))
        throw streamWriteError();
    m_fd.reset();
    m_note.reset();
}

void SaveRecord::remove() {
    m_active = false;
    // The note first: a record without its note is tidied by the next recovery, a note without
    // its record would be left for good.
    if (::unlinkat(m_folder, m_noteName.c_str(), 0) != 0 || !syncFolder(m_folder)
        || ::unlinkat(m_state.get(), m_name.c_str(), 0) != 0 || !syncFolder(m_state.get()))
        throw streamWriteError();
}

std::vector<OwnRecord> ownRecords(int stateFolder, const FileKey& folder) {
    std::vector<OwnRecord> found;
    const int fd = ::openat(stateFolder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!listing) {
        if (fd >= 0)
            ::close(fd);
        return found;
    }
    const std::string prefix = recordNamePrefix(folder);
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(prefix) || !name.ends_with(kRecordEnd))
            continue;
        const UniqueFd record(::openat(
            stateFolder, entry->d_name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
        struct stat status { };
        if (!record || ::fstat(record.get(), &status) != 0 || !S_ISREG(status.st_mode))
            continue;
        const std::optional<std::string> bytes = readToEnd(record.get(), kMaxRecordSize);
        std::optional<PairRecord> parsed = bytes ? parsePairRecord(*bytes) : std::nullopt;
        if (parsed && parsed->folder != folder)
            continue;
        found.push_back({ std::string(name), std::move(parsed) });
    }
    ::closedir(listing);
    return found;
}

} // namespace huemill
