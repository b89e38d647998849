#include "in_place_journal.h"

#include "store/content_digest.h"
#include "store/line_writer.h"
#include "store/pair_folder.h"
#include "store/process_stamp.h"
#include "store/read_to_end.h"
#include "store/replacement_file.h"
#include "toolkit/program_error.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace huemill {
namespace {

constexpr std::size_t kMaxJournalSize = std::size_t { 64 } << 20;

// The user's state folder for the program, made private where it is missing; nothing without
// a home or a state home.
UniqueFd openStateFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    std::string path;
    if (state && state[0] == '/')
        path = state;
    else if (home && home[0] == '/')
        path = std::string(home) + "/.local/state";
    else
        return {};
    path += "/huemill";
    for (std::size_t slash = 1; slash != std::string::npos;) {
        slash = path.find('/', slash + 1);
        ::mkdir(path.substr(0, slash).c_str(), 0700);
    }
    return UniqueFd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

std::string journalName(const FileKey& names) {
    return "in-place-" + std::to_string(names.device) + "-" + std::to_string(names.inode) + ".save";
}

std::optional<FileKey> keyOfPath(const std::string& path) {
    struct stat status { };
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return keyOf(status);
}

std::optional<std::string> readJournal(int folder, const std::string& name) {
    const UniqueFd fd(
        ::openat(folder, name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat status { };
    if (!fd || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)
        || status.st_uid != ::geteuid())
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

} // namespace

InPlaceJournal::InPlaceJournal(const InPlaceRecord& record, const std::string& namesPath)
    : m_folder(openStateFolder())
    , m_name(journalName(record.files.front().file)) {
    const auto refuse = [&namesPath] { return cannotCreateFile(namesPath); };
    if (!m_folder)
        throw refuse();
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
    if (::fsync(fd.get()) != 0 || !syncFolder(m_folder.get())) {
        ::unlinkat(m_folder.get(), m_name.c_str(), 0);
        throw streamWriteError();
    }
}

InPlaceJournal::~InPlaceJournal() {
    if (::unlinkat(m_folder.get(), m_name.c_str(), 0) == 0)
        syncFolder(m_folder.get());
}

bool recoverInPlace(const std::string& namesPath, const std::string& valuesPath) {
    const std::optional<FileKey> names = keyOfPath(namesPath);
    if (!names)
        return true;
    const UniqueFd folder = openStateFolder();
    const std::string name = journalName(*names);
    const std::optional<std::string> bytes
        = folder ? readJournal(folder.get(), name) : std::nullopt;
    if (!bytes)
        return true;
    const std::optional<InPlaceRecord> record = parseInPlaceRecord(*bytes);
    const std::string* paths[] = { &namesPath, &valuesPath };
    if (record && isStillRunning(record->saver))
        return false;
    bool whole = true;
    if (record && record->files.front().file == *names) {
        UniqueFd files[2];
        std::optional<std::string> texts[2];
        bool bothNew = true;
        for (int i = 0; i < 2; ++i) {
            files[i] = openRecorded(*paths[i], record->files[i]);
            texts[i] = files[i] ? readToEnd(files[i].get()) : std::nullopt;
            bothNew = bothNew && texts[i] && digestOf(*texts[i]) == record->files[i].newText;
        }
        for (int i = 0; i < 2 && !bothNew; ++i) {
            const InPlaceFile& file = record->files[i];
            // A file replaced since then is no longer this save's to mend.
            if (!files[i] && keyOfPath(*paths[i]) != file.file)
                continue;
            if (!texts[i] || *texts[i] != file.oldText)
                whole = files[i] && overwrite(files[i].get(), file.oldText) && whole;
        }
    }
    if (whole && ::unlinkat(folder.get(), name.c_str(), 0) == 0)
        syncFolder(folder.get());
    return whole;
}

} // namespace huemill
