#include "replacement_file.h"

#include "ui/toolkit/program_error.h"
#include "ui/toolkit/windows1252.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace huemill {
namespace {

constexpr int kNameAttempts = 100;

ProgramError cannotCreate(const std::string& path) {
    return ProgramError("Cannot create file " + utf8ToWindows1252(path));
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

} // namespace

ReplacementFile::ReplacementFile(std::string targetPath)
    : m_targetPath(std::move(targetPath)) {
    struct stat status { };
    if (::stat(m_targetPath.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
        throw cannotCreate(m_targetPath);
    const std::string prefix = folderPrefix(m_targetPath) + ".huemill-";
    for (int attempt = 0; attempt < kNameAttempts && m_fd < 0; ++attempt) {
        m_temporaryPath = prefix + randomSuffix() + ".tmp";
        // 0666 lets the umask decide, as for any file the user creates.
        m_fd = ::open(m_temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST && errno != EINTR)
            break;
    }
    if (m_fd < 0)
        throw cannotCreate(m_targetPath);
}

ReplacementFile::~ReplacementFile() {
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_committed)
        ::unlink(m_temporaryPath.c_str());
}

void ReplacementFile::finish() {
    const bool synced = ::fsync(m_fd) == 0;
    const bool closed = ::close(m_fd) == 0 || errno == EINTR;
    m_fd = -1;
    if (!synced || !closed)
        throw ProgramError("Stream write error");
}

void ReplacementFile::commit() {
    if (std::rename(m_temporaryPath.c_str(), m_targetPath.c_str()) != 0)
        throw cannotCreate(m_targetPath);
    m_committed = true;
}

} // namespace huemill
