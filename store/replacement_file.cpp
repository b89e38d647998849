#include "replacement_file.h"

#include "store/content_digest.h"
#include "store/file_attributes.h"
#include "store/file_identity.h"
#include "store/line_writer.h"
#include "store/read_to_end.h"
#include "store/replace_rules.h"
#include "store/save_record.h"
#include "toolkit/program_error.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <unistd.h>
#include <utility>

namespace huemill {
namespace {

constexpr mode_t kOthersWrite = S_IWOTH;

// Read from the process's status, not by setting it and back: that would leave every other
// thread's new files open to all in between. Where the status cannot be read, the strictest
// mask, which gives no other user write access.
mode_t currentUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8)) & 0777;
    }
    return 0077;
}

std::string fileName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

bool overwrite(int fd, const std::string& bytes) {
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return false;
    try {
        writeBytes(fd, bytes);
    } catch (const ProgramError&) {
        return false;
    }
    return ::ftruncate(fd, std::ssize(bytes)) == 0 && ::fsync(fd) == 0;
}

ReplacementFile::ReplacementFile(const PairFolder& folder, const std::string& path)
    : m_path(path)
    , m_target(findWriteTarget(folder.fd(), fileName(path), path))
    , m_temporaryName(temporaryFileName())
    , m_umask(currentUmask()) {
    const auto refuse = [this] { return cannotCreateFile(m_path); };
    const int where = m_target.folder.get();
    const char* name = m_target.name.c_str();
    if (::fstatat(where, name, &m_oldStatus, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            throw refuse();
        return;
    }
    // Only a regular file is a list file; a pipe or a device is never opened.
    if (!S_ISREG(m_oldStatus.st_mode))
        throw refuse();
    // The old file is opened to check that the user may write it, to copy its attributes, and to
    // write it in place when it must be. Reading too lets its old bytes be put back.
    constexpr int kFlags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW;
    m_old = UniqueFd(::openat(where, name, O_RDWR | kFlags));
    m_readable = static_cast<bool>(m_old);
    if (!m_old && errno == EACCES)
        m_old = UniqueFd(::openat(where, name, O_WRONLY | kFlags));
    struct stat opened { };
    if (!m_old || ::fstat(m_old.get(), &opened) != 0 || !isSameInode(opened, m_oldStatus))
        throw refuse();
}

ReplacementFile::~ReplacementFile() {
    if (m_temporaryMade)
        ::unlinkat(m_target.folder.get(), m_temporaryName.c_str(), 0);
}

bool ReplacementFile::isSameFileAs(const ReplacementFile& other) const {
    if (m_old && other.m_old)
        return isSameInode(m_oldStatus, other.m_oldStatus);
    return isSameOpenFile(folder(), other.folder()) && m_target.name == other.m_target.name;
}

bool ReplacementFile::isNowSameFileAs(const ReplacementFile& other) const {
    struct stat mine { };
    struct stat theirs { };
    return ::fstatat(folder(), m_target.name.c_str(), &mine, AT_SYMLINK_NOFOLLOW) == 0
        && ::fstatat(other.folder(), other.m_target.name.c_str(), &theirs, AT_SYMLINK_NOFOLLOW) == 0
        && isSameInode(mine, theirs);
}

bool ReplacementFile::isIn(const PairFolder& pairFolder) const {
    return isSameOpenFile(folder(), pairFolder.fd());
}

bool ReplacementFile::mayBeReplaced() const {
    return mayReplace(folder(), m_old ? &m_oldStatus : nullptr);
}

PairRecordEntry ReplacementFile::recordEntry() const {
    constexpr std::uint64_t kNoLimit = UINT64_MAX;
    std::optional<ContentDigest> oldText;
    if (m_readable)
        oldText = digestOfFile(m_old.get(), kNoLimit);
    return { m_temporaryName, m_target.name, m_old ? keyOf(m_oldStatus) : FileKey {}, oldText };
}

ReadyEntry ReplacementFile::writeTemporary(const std::string& bytes) {
    // A replacement of an existing file is private while it is written, until it takes the old
    // file's attributes. A new list is made as any new file of the user is (what the umask and
    // the folder's default access list give, without write access for other users, which it
    // gets, where the umask allows it, only once it is in place).
    m_new = UniqueFd(::openat(folder(), m_temporaryName.c_str(),
        O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, m_old ? S_IRUSR | S_IWUSR : 0664));
    if (!m_new)
        throw cannotCreateFile(m_path);
    m_temporaryMade = true;
    writeBytes(m_new.get(), bytes);
    if (m_old) {
        const std::optional<mode_t> mode = takeAttributes(m_old.get(), m_oldStatus, m_new.get());
        if (!mode)
            throw cannotCreateFile(m_path);
        m_mode = *mode;
    }
    struct stat written { };
    if (::fsync(m_new.get()) != 0 || ::fstat(m_new.get(), &written) != 0)
        throw streamWriteError();
    if (!m_old)
        m_mode = (written.st_mode & 07777) | (kOthersWrite & ~m_umask);
    return { digestOf(bytes), keyOf(written), static_cast<std::uint32_t>(m_mode),
        static_cast<std::uint32_t>(written.st_uid) };
}

void ReplacementFile::moveIntoPlace() {
    if (::renameat(folder(), m_temporaryName.c_str(), folder(), m_target.name.c_str()) != 0) {
        // Another process finished this step for it (a save whose lock it could not see).
        struct stat mine { };
        struct stat there { };
        if (errno != ENOENT || ::fstat(m_new.get(), &mine) != 0
            || ::fstatat(folder(), m_target.name.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0
            || !isSameInode(mine, there))
            throw cannotCreateFile(m_path);
    }
    m_temporaryMade = false;
}

void ReplacementFile::openToOthers() {
    struct stat status { };
    if (::fstat(m_new.get(), &status) != 0)
        throw cannotCreateFile(m_path);
    if ((status.st_mode & 07777) != m_mode && ::fchmod(m_new.get(), m_mode) != 0)
        throw cannotCreateFile(m_path);
}

void ReplacementFile::removeNewFile() noexcept {
    if (!m_old)
        ::unlinkat(folder(), m_target.name.c_str(), 0);
}

InPlaceFile ReplacementFile::inPlaceFile(const std::string& newBytes) {
    std::optional<std::string> old = readToEnd(m_old.get());
    if (!old)
        throw streamWriteError();
    m_oldBytes = std::move(*old);
    m_oldBytesRead = true;
    return { keyOf(m_oldStatus), m_oldBytes, newBytes };
}

void ReplacementFile::writeInPlace(const std::string& bytes) {
    if (!m_oldBytesRead)
        inPlaceFile(bytes);
    m_writtenInPlace = true;
    if (!overwrite(m_old.get(), bytes))
        throw streamWriteError();
}

void ReplacementFile::restoreInPlace() noexcept {
    if (m_writtenInPlace)
        overwrite(m_old.get(), m_oldBytes);
}

} // namespace huemill
