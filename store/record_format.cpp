/*
 * Turns the two kinds of record into bytes and back. FieldWriter puts fields out one after another
 * and FieldReader takes them off in the same order, so an encoder and its parser must change
 * together. The parsers chain their reads: once one fails the later ones of the chain are skipped,
 * and testing the last value vouches for those before it. A pair record comes in two parts, the
 * record and then its ready mark, while an in-place record is one piece closed by an end field.
 */
#include "record_format.h"

#include <algorithm>
#include <charconv>

namespace huemill {
namespace {

// Fields end in NUL bytes, which no file name holds; a text of any bytes is given its length
// first.
constexpr std::string_view kPairKind { "huemill save 3\0", 15 };
// The length is given so that the closing NUL belongs to the view: 18 characters and the NUL make
// 19. The kind must then match as a whole field, and one ending in 20 is not taken for 2.
constexpr std::string_view kInPlaceKind { "huemill in place 2\0", 19 };
constexpr std::string_view kReady = "ready";
constexpr std::string_view kEnd = "end";
constexpr std::size_t kMaxEntries = 2;

class FieldWriter {
public:
    explicit FieldWriter(std::string_view kind)
        : m_bytes(kind) { }
    // A field that may hold a NUL needs its length written before it, or the reader would end it
    // early.
    void text(std::string_view field) { m_bytes.append(field).push_back('\0'); }
    void number(std::uint64_t value) { text(std::to_string(value)); }
    void key(const FileKey& key) {
        number(key.device);
        number(key.inode);
    }
    void digest(const ContentDigest& digest) {
        number(digest.size);
        number(digest.hash);
    }
    std::string take() { return std::move(m_bytes); }

private:
    std::string m_bytes;
};

// Takes fields off the front of a view. The bytes stay the caller's and must outlive the reader
// and the views that text() gives. A failed read may leave the reader partway through a value, so
// the parsers read no further with it.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes)
        : m_bytes(bytes) { }
    bool atEnd() const { return m_bytes.empty(); }
    std::optional<std::string_view> text() {
        const std::size_t end = m_bytes.find('\0');
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::string_view field = m_bytes.substr(0, end);
        m_bytes.remove_prefix(end + 1);
        return field;
    }
    std::optional<std::uint64_t> number() {
        const std::optional<std::string_view> field = text();
        std::uint64_t value = 0;
        if (!field || field->empty())
            return std::nullopt;
        // from_chars takes no minus sign or space here and reports overflow, and the end check
        // refuses trailing characters: 12 is read, while 12a and 18446744073709551616 give
        // nothing.
        const auto [end, error]
            = std::from_chars(field->data(), field->data() + field->size(), value);
        if (error != std::errc() || end != field->data() + field->size())
            return std::nullopt;
        return value;
    }
    std::optional<FileKey> key() {
        const std::optional<std::uint64_t> device = number();
        const std::optional<std::uint64_t> inode = device ? number() : std::nullopt;
        return inode ? std::optional<FileKey>(FileKey { *device, *inode }) : std::nullopt;
    }
    std::optional<ContentDigest> digest() {
        const std::optional<std::uint64_t> size = number();
        const std::optional<std::uint64_t> hash = size ? number() : std::nullopt;
        return hash ? std::optional<ContentDigest>(ContentDigest { *size, *hash }) : std::nullopt;
    }
    // A text given with its length, followed by its NUL.
    std::optional<std::string> sizedText() {
        const std::optional<std::uint64_t> size = number();
        // The size must leave room for the NUL, and is tested before it serves as an index. With
        // four bytes left, a size of 3 is taken if the fourth byte is NUL, and a size of 4 is
        // refused.
        if (!size || *size >= m_bytes.size() || m_bytes[*size] != '\0')
            return std::nullopt;
        std::string field(m_bytes.substr(0, *size));
        m_bytes.remove_prefix(*size + 1);
        return field;
    }

private:
    std::string_view m_bytes;
};

// Succeeds only on a whole mark, with as many items as the record has entries and nothing after
// the end field, so a half-written mark counts as none.
std::optional<std::vector<ReadyEntry>> readyMark(FieldReader& reader, std::size_t entries) {
    std::vector<ReadyEntry> ready;
    if (reader.text() != kReady)
        return std::nullopt;
    for (std::size_t i = 0; i < entries; ++i) {
        const std::optional<ContentDigest> digest = reader.digest();
        const std::optional<FileKey> temporary = digest ? reader.key() : std::nullopt;
        const std::optional<std::uint64_t> mode = temporary ? reader.number() : std::nullopt;
        const std::optional<std::uint64_t> owner = mode ? reader.number() : std::nullopt;
        // The bounds are tested before the casts to 32 bits, which would cut a larger number down
        // to some other mode or owner.
        if (!owner || *mode > 07777 || *owner > UINT32_MAX)
            return std::nullopt;
        ready.push_back({ *digest, *temporary, static_cast<std::uint32_t>(*mode),
            static_cast<std::uint32_t>(*owner) });
    }
    if (reader.text() != kEnd || !reader.atEnd())
        return std::nullopt;
    return ready;
}

bool isProgramName(std::string_view name, std::string_view end) {
    // For a temporary this is 9 + 16 + 4 = 29 characters. With the exact length required, prefix
    // and end cannot overlap, and the substr below covers just the digits.
    if (name.size() != kProgramNamePrefix.size() + kProgramNameDigits + end.size()
        || !name.starts_with(kProgramNamePrefix) || !name.ends_with(end))
        return false;
    return name.substr(kProgramNamePrefix.size(), kProgramNameDigits)
               .find_first_not_of("0123456789abcdef")
        == std::string_view::npos;
}

} // namespace

FileKey keyOf(const struct stat& status) {
    return { static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino) };
}

bool isTemporaryName(std::string_view name) {
    return isProgramName(name, kTemporaryEnd);
}

bool isNoteName(std::string_view name) {
    return isProgramName(name, kRecordEnd);
}

bool isPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

std::string encodePairRecord(const PairRecord& record) {
    FieldWriter writer(kPairKind);
    writer.key(record.folder);
    writer.text(record.namesName);
    writer.text(record.saver);
    writer.text(record.noteName);
    writer.number(record.entries.size());
    for (const PairRecordEntry& entry : record.entries) {
        writer.text(entry.temporary);
        writer.text(entry.target);
        writer.key(entry.oldFile);
        writer.number(entry.oldText.has_value());
        if (entry.oldText)
            writer.digest(*entry.oldText);
    }
    return writer.take();
}

// Holds no file names: each item belongs to the record's entry at the same position, so the caller
// must pass them in the entries' order.
std::string encodeReadyMark(const std::vector<ReadyEntry>& ready) {
    FieldWriter writer("");
    writer.text(kReady);
    for (const ReadyEntry& entry : ready) {
        writer.digest(entry.digest);
        writer.key(entry.temporaryFile);
        writer.number(entry.mode);
        writer.number(entry.owner);
    }
    writer.text(kEnd);
    return writer.take();
}

std::optional<PairRecord> parsePairRecord(std::string_view bytes) {
    if (!bytes.starts_with(kPairKind))
        return std::nullopt;
    FieldReader reader(bytes.substr(kPairKind.size()));
    PairRecord record;
    const std::optional<FileKey> folder = reader.key();
    const std::optional<std::string_view> namesName = folder ? reader.text() : std::nullopt;
    const std::optional<std::string_view> saver = namesName ? reader.text() : std::nullopt;
    const std::optional<std::string_view> note = saver ? reader.text() : std::nullopt;
    const std::optional<std::uint64_t> count = note ? reader.number() : std::nullopt;
    // A count that was read means the fields before it were read too, which is what allows the
    // dereferences. An empty note name is accepted; any other must have the program's form.
    if (!count || *count == 0 || *count > kMaxEntries || !isPlainFileName(*namesName)
        || (!note->empty() && !isNoteName(*note)))
        return std::nullopt;
    record.folder = *folder;
    record.namesName = *namesName;
    record.saver = *saver;
    record.noteName = *note;
    for (std::uint64_t i = 0; i < *count; ++i) {
        const std::optional<std::string_view> temporary = reader.text();
        const std::optional<std::string_view> target = temporary ? reader.text() : std::nullopt;
        const std::optional<FileKey> oldFile = target ? reader.key() : std::nullopt;
        const std::optional<std::uint64_t> known = oldFile ? reader.number() : std::nullopt;
        const std::optional<ContentDigest> oldText
            = known == 1u ? reader.digest() : std::optional<ContentDigest>();
        // A flag that was read means that temporary, target and oldFile were too. A flag of 0
        // leaves oldText empty, which is accepted; a flag of 1 without a full digest is not.
        if (!known || *known > 1 || (*known == 1 && !oldText) || !isTemporaryName(*temporary)
            || !isPlainFileName(*target))
            return std::nullopt;
        record.entries.push_back(
            { std::string(*temporary), std::string(*target), *oldFile, oldText });
    }
    if (reader.atEnd())
        return record;
    // A mark cut short by a power cut leaves the record not ready; anything else is no record.
    FieldReader mark = reader;
    // Stored only when the mark parsed whole, so ready holds either nothing or one item for each
    // entry.
    if (const std::optional<std::vector<ReadyEntry>> ready = readyMark(mark, record.entries.size()))
        record.ready = *ready;
    return record;
}

std::string encodeInPlaceRecord(const InPlaceRecord& record) {
    FieldWriter writer(kInPlaceKind);
    writer.key(record.folder);
    writer.text(record.namesName);
    writer.text(record.saver);
    writer.number(record.files.size());
    for (const InPlaceFile& file : record.files) {
        writer.key(file.file);
        // The length goes first because the text may hold NUL bytes; sizedText takes exactly that
        // many and then expects the NUL that text() adds.
        writer.number(file.oldText.size());
        writer.text(file.oldText);
        writer.number(file.newText.size());
        writer.text(file.newText);
    }
    writer.text(kEnd);
    return writer.take();
}

std::optional<InPlaceRecord> parseInPlaceRecord(std::string_view bytes) {
    if (!bytes.starts_with(kInPlaceKind))
        return std::nullopt;
    FieldReader reader(bytes.substr(kInPlaceKind.size()));
    InPlaceRecord record;
    const std::optional<FileKey> folder = reader.key();
    const std::optional<std::string_view> namesName = folder ? reader.text() : std::nullopt;
    const std::optional<std::string_view> saver = namesName ? reader.text() : std::nullopt;
    const std::optional<std::uint64_t> count = saver ? reader.number() : std::nullopt;
    if (!count || *count != kMaxEntries || !isPlainFileName(*namesName))
        return std::nullopt;
    record.folder = *folder;
    record.namesName = *namesName;
    record.saver = *saver;
    for (std::uint64_t i = 0; i < *count; ++i) {
        const std::optional<FileKey> key = reader.key();
        std::optional<std::string> oldText = key ? reader.sizedText() : std::nullopt;
        std::optional<std::string> newText = oldText ? reader.sizedText() : std::nullopt;
        if (!newText)
            return std::nullopt;
        record.files.push_back({ *key, std::move(*oldText), std::move(*newText) });
    }
    // The end field shows that the record was written to its end. One cut short is refused
    // altogether, unlike a pair record cut short in its mark.
    if (reader.text() != kEnd || !reader.atEnd())
        return std::nullopt;
    return record;
}

} // namespace huemill
