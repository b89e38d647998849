#include "save_record.h"

#include "list/line_writer.h"
#include "list/read_to_end.h"
#include "toolkit/program_error.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <optional>
#include <random>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace huemill {
namespace {

constexpr char kPrefix[] = ".huemill-";
constexpr char kTemporaryEnd[] = ".tmp";
constexpr std::size_t kHexDigits = 16;
// A record begins with its kind and may end with the ready mark; its fields end in NUL bytes,
// which no file name holds.
constexpr std::string_view kKind { "huemill save 1\0", 15 };
constexpr std::string_view kReady { "ready\0", 6 };
constexpr std::size_t kMaxRecordSize = 64 * 1024;

std::string hex(std::uint64_t value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string digits(kHexDigits, '0');
    for (std::size_t i = kHexDigits; i-- > 0; value >>= 4)
        digits[i] = kDigits[value & 0xF];
    return digits;
}

std::string recordName(const std::string& namesName) {
    // FNV-1a: names of any length map to a name of fixed length.
    std::uint64_t hash = 14695981039346656037u;
    for (const char byte : namesName)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211u;
    return kPrefix + hex(hash) + ".save";
}

bool isTemporaryName(std::string_view name) {
    constexpr std::string_view prefix(kPrefix), end(kTemporaryEnd);
    if (name.size() != prefix.size() + kHexDigits + end.size() || !name.starts_with(prefix)
        || !name.ends_with(end))
        return false;
    const std::string_view digits = name.substr(prefix.size(), kHexDigits);
    return digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

struct Record {
    std::vector<RecordEntry> entries;
    bool ready = false;
};

// What a record holds. Only whole fields count (a field without its NUL was cut short), and a
// record of some other kind, or one that a power cut emptied, names nothing and is not ready.
Record parse(std::string_view bytes) {
    Record record;
    if (!bytes.starts_with(kKind))
        return record;
    bytes.remove_prefix(kKind.size());
    std::vector<std::string> fields;
    for (std::size_t end; (end = bytes.find('\0')) != std::string_view::npos;) {
        fields.emplace_back(bytes.substr(0, end));
        bytes.remove_prefix(end + 1);
    }
    record.ready = !fields.empty() && fields.back() == kReady.substr(0, kReady.size() - 1)
        && fields.size() % 3 == 1;
    for (std::size_t i = 0; i + 3 <= fields.size(); i += 3)
        record.entries.push_back({ fields[i], fields[i + 1], fields[i + 2] });
    return record;
}

// Whether a file is one this user made and no one else could have changed.
bool isUsersOwn(const struct stat& status) {
    return S_ISREG(status.st_mode) && status.st_uid == ::geteuid() && status.st_nlink == 1
        && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Whether a temporary file may be acted on: the program's own name, a plain file of the user's
// (or of the owner of the file it replaces, to whom a save of root's gave it), no other names.
bool isOwnTemporary(int folder, const RecordEntry& entry) {
    struct stat temporary { };
    if (!isTemporaryName(entry.temporary)
        || ::fstatat(folder, entry.temporary.c_str(), &temporary, AT_SYMLINK_NOFOLLOW) != 0
        || !S_ISREG(temporary.st_mode) || temporary.st_nlink != 1)
        return false;
    struct stat target { };
    return temporary.st_uid == ::geteuid()
        || (::fstatat(folder, entry.target.c_str(), &target, AT_SYMLINK_NOFOLLOW) == 0
            && temporary.st_uid == target.st_uid);
}

} // namespace

std::string temporaryFileName() {
    std::random_device random;
    const std::uint64_t value = (std::uint64_t { random() } << 32) | random();
    return kPrefix + hex(value) + kTemporaryEnd;
}

bool hasSaveRecord(const PairFolder& folder) {
    struct stat status { };
    return ::fstatat(
               folder.fd(), recordName(folder.namesName()).c_str(), &status, AT_SYMLINK_NOFOLLOW)
        == 0;
}

bool recoverSave(const PairFolder& folder) {
    const std::string name = recordName(folder.namesName());
    // Looked at before it is opened: another user's record is private to him, and a failed open
    // of it must not stop this user's loads.
    struct stat seen { };
    if (::fstatat(folder.fd(), name.c_str(), &seen, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (!isUsersOwn(seen))
        return true; // not this user's: left alone
    const UniqueFd fd(
        ::openat(folder.fd(), name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (!fd)
        return errno == ENOENT || errno == ELOOP;
    struct stat status { };
    if (::fstat(fd.get(), &status) != 0 || !isUsersOwn(status))
        return true; // replaced since it was looked at, by something not this user's
    const std::optional<std::string> bytes = readToEnd(fd.get(), kMaxRecordSize);
    const Record record = bytes ? parse(*bytes) : Record {};
    for (const RecordEntry& entry : record.entries) {
        const UniqueFd where = openFolder(folder.fd(), entry.folder);
        // A folder out of reach may still hold a rename the step needs: the record waits for it.
        if (!where && record.ready)
            return false;
        if (!where || !isOwnTemporary(where.get(), entry))
            continue;
        const int done = record.ready
            ? ::renameat(where.get(), entry.temporary.c_str(), where.get(), entry.target.c_str())
            : ::unlinkat(where.get(), entry.temporary.c_str(), 0);
        if (done != 0 || (record.ready && !syncFolder(where.get())))
            return false;
    }
    return ::unlinkat(folder.fd(), name.c_str(), 0) == 0 && syncFolder(folder.fd());
}

bool SaveRecord::begin(const PairFolder& folder, const std::vector<RecordEntry>& entries,
    const std::string& namesPath) {
    m_name = recordName(folder.namesName());
    m_fd = UniqueFd(::openat(folder.fd(), m_name.c_str(),
        O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR));
    if (!m_fd) {
        if (errno == EACCES || errno == EPERM)
            return false;
        throw ProgramError("Cannot create file ", namesPath);
    }
    m_folder = folder.fd();
    std::string bytes(kKind);
    for (const RecordEntry& entry : entries)
        for (const std::string* field : { &entry.folder, &entry.temporary, &entry.target })
            bytes.append(*field).push_back('\0');
    // Not synced: until it is ready, the record only serves to clean up after a killed process,
    // whose written bytes the system keeps.
    writeBytes(m_fd.get(), bytes);
    return true;
}

SaveRecord::~SaveRecord() {
    if (m_folder >= 0)
        ::unlinkat(m_folder, m_name.c_str(), 0);
}

void SaveRecord::markReady() {
    writeBytes(m_fd.get(), kReady);
    if (::fsync(m_fd.get()) != 0)
        throw ProgramError("Stream write error");
    m_fd.reset();
}

void SaveRecord::remove() {
    const int folder = std::exchange(m_folder, -1);
    if (::unlinkat(folder, m_name.c_str(), 0) != 0 || !syncFolder(folder))
        throw ProgramError("Stream write error");
}

} // namespace huemill
