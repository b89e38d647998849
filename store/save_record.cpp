#include "save_record.h"

#include "store/line_writer.h"
#include "toolkit/program_error.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace huemill {
namespace {

constexpr char kPrefix[] = ".huemill-";
constexpr std::size_t kHexDigits = 16;
constexpr int kRandomTries = 8;

std::string hex(std::uint64_t value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string digits(kHexDigits, '0');
    for (std::size_t i = kHexDigits; i-- > 0; value >>= 4)
        digits[i] = kDigits[value & 0xF];
    return digits;
}

std::uint64_t randomNumber() {
    std::random_device random;
    return (std::uint64_t { random() } << 32) | random();
}

// Readable by those who may read the pair, so that a colleague's load knows of the step; written
// by the user alone.
UniqueFd createRecord(int folder, const std::string& name) {
    return UniqueFd(
        ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644));
}

} // namespace

std::string temporaryFileName() {
    return kPrefix + hex(randomNumber()) + ".tmp";
}

bool isRecordName(std::string_view name) {
    constexpr std::string_view prefix(kPrefix), end(".save");
    return name.size() == prefix.size() + kHexDigits + end.size() && name.starts_with(prefix)
        && name.ends_with(end)
        && name.substr(prefix.size(), kHexDigits).find_first_not_of("0123456789abcdef")
        == std::string_view::npos;
}

std::string usualRecordName(const std::string& namesName) {
    // FNV-1a over the name and the user's number: names of any length map to one of fixed length.
    std::uint64_t hash = 14695981039346656037u;
    for (const char byte : namesName + '\0' + std::to_string(::geteuid()))
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211u;
    return kPrefix + hex(hash) + ".save";
}

SaveRecord::SaveRecord(
    const PairFolder& folder, const PairRecord& record, const std::string& namesPath) {
    m_name = usualRecordName(folder.namesName());
    m_fd = createRecord(folder.fd(), m_name);
    // Someone else's file stands under the usual name: a random one is found by listing, which
    // a folder that cannot be listed does not allow.
    for (int tries = 0; !m_fd && errno == EEXIST && folder.canBeListed() && tries < kRandomTries;
         ++tries) {
        m_name = kPrefix + hex(randomNumber()) + ".save";
        m_fd = createRecord(folder.fd(), m_name);
    }
    if (!m_fd)
        throw cannotCreateFile(namesPath);
    // Not synced: until it is ready, the record only serves to clean up after a killed process,
    // whose written bytes the system keeps.
    try {
        writeBytes(m_fd.get(), encodePairRecord(record));
    } catch (const ProgramError&) {
        ::unlinkat(folder.fd(), m_name.c_str(), 0);
        throw;
    }
    m_folder = folder.fd();
}

SaveRecord::~SaveRecord() {
    if (m_folder >= 0)
        ::unlinkat(m_folder, m_name.c_str(), 0);
}

void SaveRecord::markReady(const std::vector<ReadyEntry>& ready) {
    writeBytes(m_fd.get(), encodeReadyMark(ready));
    // The folder too, so that the record's name (and the temporaries') outlives a power cut
    // before the first rename does.
    if (::fsync(m_fd.get()) != 0 || !syncFolder(m_folder))
        throw streamWriteError();
    m_fd.reset();
}

void SaveRecord::remove() {
    const int folder = std::exchange(m_folder, -1);
    if (::unlinkat(folder, m_name.c_str(), 0) != 0 || !syncFolder(folder))
        throw streamWriteError();
}

} // namespace huemill
