#include "replacement_file.h"

#include "line_writer.h"
#include "toolkit/program_error.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace huemill {
namespace {

constexpr int kNameAttempts = 100;
constexpr int kMaxLinks = 40; // as the system itself follows

ProgramError cannotCreate(const std::string& path) {
    return ProgramError("Cannot create file ", path);
}

ProgramError writeError() {
    return ProgramError("Stream write error");
}

std::string folderPrefix(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string randomSuffix() {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device random;
    std::string suffix;
    for (int i = 0; i < 2; ++i) {
        unsigned value = random();
        for (int j = 0; j < 8; ++j, value >>= 4)
            suffix += kDigits[value & 0xF];
    }
    return suffix;
}

std::string temporaryName(const std::string& target) {
    return folderPrefix(target) + ".huemill-" + randomSuffix() + ".tmp";
}

// The file a name leads to through symbolic links, which may not exist yet; empty when the
// links go round in a circle or cannot be read.
std::string followLinks(std::string path) {
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        struct stat status { };
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        std::array<char, PATH_MAX> target;
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) == target.size())
            return {};
        const std::string link(target.data(), static_cast<std::size_t>(length));
        path = link.front() == '/' ? link : folderPrefix(path) + link;
    }
    return {};
}

std::string readAll(int fd) {
    std::string bytes;
    std::array<char, 64 * 1024> block;
    for (;;) {
        const ssize_t n = ::pread(fd, block.data(), block.size(), std::ssize(bytes));
        if (n == 0)
            return bytes;
        if (n < 0 && errno != EINTR)
            throw writeError();
        if (n > 0)
            bytes.append(block.data(), static_cast<std::size_t>(n));
    }
}

void closeChecked(int fd) {
    if (::close(fd) != 0 && errno != EINTR)
        throw writeError();
}

} // namespace

ReplacementFile::ReplacementFile(std::string path)
    : m_path(std::move(path))
    , m_target(followLinks(m_path)) {
    try {
        open();
    } catch (const ProgramError&) {
        release();
        throw;
    }
}

void ReplacementFile::open() {
    if (m_target.empty())
        throw cannotCreate(m_path);
    struct stat old { };
    if (::stat(m_target.c_str(), &old) == 0) {
        // Only a regular file is a list file; a pipe or a device is never opened.
        if (!S_ISREG(old.st_mode))
            throw cannotCreate(m_path);
        // Reading too keeps the old bytes for an undo in place.
        constexpr int kFlags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
        m_oldFd = ::open(m_target.c_str(), O_RDWR | kFlags);
        if (m_oldFd < 0 && errno == EACCES)
            m_oldFd = ::open(m_target.c_str(), O_WRONLY | kFlags);
        if (m_oldFd < 0 || ::fstat(m_oldFd, &old) != 0 || !S_ISREG(old.st_mode))
            throw cannotCreate(m_path);
        m_hadOldFile = true;
    } else if (errno != ENOENT) {
        throw cannotCreate(m_path);
    }

    createTemporaryFile();
    if (m_newFd >= 0) {
        if (m_hadOldFile)
            takeOldAttributes(old);
        struct stat created { };
        ::fstat(m_newFd, &created);
        m_device = created.st_dev;
        m_inode = created.st_ino;
    } else if (m_hadOldFile && (errno == EACCES || errno == EPERM)
        && (::fcntl(m_oldFd, F_GETFL) & O_ACCMODE) == O_RDWR) {
        // The folder takes no new file, but the old one may be written; it must be readable too,
        // so that a failed write can put its old bytes back.
        m_inPlace = true;
        m_device = old.st_dev;
        m_inode = old.st_ino;
    } else {
        throw cannotCreate(m_path);
    }
}

ReplacementFile::~ReplacementFile() {
    release();
}

void ReplacementFile::release() noexcept {
    if (m_newFd >= 0)
        ::close(m_newFd);
    if (m_oldFd >= 0)
        ::close(m_oldFd);
    if (!m_temporaryPath.empty())
        ::unlink(m_temporaryPath.c_str());
}

void ReplacementFile::createTemporaryFile() {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string name = temporaryName(m_target);
        // 0666 lets the umask decide for a new list, as for any file the user creates.
        m_newFd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_newFd >= 0) {
            m_temporaryPath = name;
            return;
        }
        if (errno != EEXIST && errno != EINTR)
            return;
    }
}

void ReplacementFile::takeOldAttributes(const struct stat& old) const {
    // The owner first, since a change of owner clears the set-user-ID bits. A process that may
    // not give the file away keeps at least the group where it belongs to it; what the system
    // refuses stays as the new file has it.
    if (::fchown(m_newFd, old.st_uid, old.st_gid) != 0)
        ::fchown(m_newFd, static_cast<uid_t>(-1), old.st_gid);
    if (::fchmod(m_newFd, old.st_mode & 07777) != 0)
        throw cannotCreate(m_path);
}

void ReplacementFile::write(const std::vector<SharedText>& lines) {
    if (m_inPlace) {
        m_lines = &lines;
        return;
    }
    writeLines(m_newFd, lines);
    const bool synced = ::fsync(m_newFd) == 0;
    const int fd = m_newFd;
    m_newFd = -1;
    closeChecked(fd);
    if (!synced)
        throw writeError();
}

void ReplacementFile::writeInPlace(const std::string& bytes, bool fromLines) {
    if (::ftruncate(m_oldFd, 0) != 0 || ::lseek(m_oldFd, 0, SEEK_SET) != 0)
        throw writeError();
    if (fromLines)
        writeLines(m_oldFd, *m_lines);
    else
        writeBytes(m_oldFd, bytes);
    if (::fsync(m_oldFd) != 0)
        throw writeError();
}

void ReplacementFile::put() {
    if (m_inPlace) {
        m_oldBytes = readAll(m_oldFd);
        try {
            writeInPlace({}, true);
        } catch (const ProgramError&) {
            undo();
            throw;
        }
        return;
    }
    if (!m_hadOldFile) {
        if (std::rename(m_temporaryPath.c_str(), m_target.c_str()) != 0)
            throw cannotCreate(m_path);
        m_temporaryPath.clear();
        return;
    }
    // Swapping the two names keeps a file under each: the old one waits under the temporary
    // name until the save ends.
    if (::renameat2(AT_FDCWD, m_temporaryPath.c_str(), AT_FDCWD, m_target.c_str(), RENAME_EXCHANGE)
        == 0) {
        m_oldAt = std::move(m_temporaryPath);
        m_temporaryPath.clear();
        return;
    }
    if (errno != EINVAL && errno != ENOSYS)
        throw cannotCreate(m_path);
    // A file system that cannot swap (vfat): the old file moves aside first.
    const std::string aside = temporaryName(m_target);
    if (std::rename(m_target.c_str(), aside.c_str()) != 0)
        throw cannotCreate(m_path);
    if (std::rename(m_temporaryPath.c_str(), m_target.c_str()) != 0) {
        std::rename(aside.c_str(), m_target.c_str());
        throw cannotCreate(m_path);
    }
    m_oldAt = aside;
    m_temporaryPath.clear();
}

void ReplacementFile::undo() noexcept {
    if (m_inPlace) {
        try {
            writeInPlace(m_oldBytes, false);
        } catch (const ProgramError&) {
            // Nothing better is left to try; the error being reported is the first one.
        }
        return;
    }
    if (m_oldAt.empty()) {
        ::unlink(m_target.c_str());
        return;
    }
    // Should the system refuse, the old file stays under its waiting name rather than be lost.
    if (std::rename(m_oldAt.c_str(), m_target.c_str()) == 0)
        m_oldAt.clear();
}

void ReplacementFile::keep() noexcept {
    if (!m_oldAt.empty())
        ::unlink(m_oldAt.c_str());
    m_oldAt.clear();
}

bool ReplacementFile::isReachedBy(const std::string& otherPath) const {
    struct stat status { };
    return ::stat(otherPath.c_str(), &status) == 0 && status.st_dev == m_device
        && status.st_ino == m_inode;
}

} // namespace huemill
