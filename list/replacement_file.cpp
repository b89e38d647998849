#include "replacement_file.h"

#include "list/file_attributes.h"
#include "list/file_identity.h"
#include "list/line_writer.h"
#include "list/read_to_end.h"
#include "toolkit/program_error.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <unistd.h>
#include <utility>

namespace huemill {
namespace {

ProgramError writeError() {
    return ProgramError("Stream write error");
}

std::string fileName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

ReplacementFile::ReplacementFile(const PairFolder& folder, const std::string& path)
    : m_path(path)
    , m_target(findWriteTarget(folder.fd(), fileName(path), path))
    , m_temporaryName(temporaryFileName()) {
    const auto refuse = [this] { return ProgramError("Cannot create file ", m_path); };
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

RecordEntry ReplacementFile::recordEntry() const {
    return { m_target.folderPath, m_temporaryName, m_target.name };
}

bool ReplacementFile::createTemporary() {
    // A replacement is private until it has the old file's attributes; a new list gets what the
    // umask and the folder's default access list give any new file of the user.
    const mode_t mode = m_old ? S_IRUSR | S_IWUSR : 0666;
    m_new = UniqueFd(::openat(folder(), m_temporaryName.c_str(),
        O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode));
    if (!m_new) {
        if (errno == EACCES || errno == EPERM)
            return false;
        throw ProgramError("Cannot create file ", m_path);
    }
    m_temporaryMade = true;
    if (m_old && !takeAttributes(m_old.get(), m_oldStatus, m_new.get()))
        throw ProgramError("Cannot create file ", m_path);
    return true;
}

void ReplacementFile::write(const std::vector<SharedText>& lines) {
    writeLines(m_new.get(), lines);
    const bool synced = ::fsync(m_new.get()) == 0;
    const bool closed = ::close(m_new.release()) == 0 || errno == EINTR;
    if (!synced || !closed)
        throw writeError();
}

void ReplacementFile::moveIntoPlace() {
    if (::renameat(folder(), m_temporaryName.c_str(), folder(), m_target.name.c_str()) != 0)
        throw ProgramError("Cannot create file ", m_path);
    m_temporaryMade = false;
}

void ReplacementFile::removeNewFile() noexcept {
    if (!m_old)
        ::unlinkat(folder(), m_target.name.c_str(), 0);
}

bool ReplacementFile::canWriteInPlace() const {
    return m_readable;
}

void ReplacementFile::writeInPlace(const std::string& bytes) {
    if (!m_writtenInPlace) {
        std::optional<std::string> old = readToEnd(m_old.get());
        if (!old)
            throw writeError();
        m_oldBytes = std::move(*old);
    }
    m_writtenInPlace = true;
    if (::lseek(m_old.get(), 0, SEEK_SET) != 0)
        throw writeError();
    writeBytes(m_old.get(), bytes);
    if (::ftruncate(m_old.get(), std::ssize(bytes)) != 0 || ::fsync(m_old.get()) != 0)
        throw writeError();
}

void ReplacementFile::restoreInPlace() noexcept {
    if (!m_writtenInPlace)
        return;
    try {
        writeInPlace(m_oldBytes);
    } catch (const ProgramError&) {
        // Nothing better is left to try; the error being reported is the first one.
    }
}

} // namespace huemill
