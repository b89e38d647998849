// The bytes of the two records a save keeps while it changes a pair: the pair record beside the
// names file, for a save that replaces both files (save_record.h), and the in-place record in the
// user's state folder, for a save that writes both files in place (in_place_record.h). A record
// is input from disk like the list files: anything that does not parse whole, or that names
// anything but plain file names in the pair's own folder, is no record and is obeyed in nothing.
#pragma once

#include "store/content_digest.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace huemill {

// A file as device and inode; all zero for no file at all.
struct FileKey {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileKey&) const = default;
};
FileKey keyOf(const struct stat& status);

// Whether a name is one of the program's temporaries: ".huemill-", 16 hex digits, ".tmp".
bool isTemporaryName(std::string_view name);
// Whether a name is a plain file name: no folder part, not "." or "..", not empty.
bool isPlainFileName(std::string_view name);

struct PairRecordEntry {
    std::string temporary;
    std::string target;
    FileKey oldFile; // the file the temporary replaces; none for a new one
    bool operator==(const PairRecordEntry&) const = default;
};

// What the ready mark adds for each entry: what the temporary must still be to be installed.
struct ReadyEntry {
    ContentDigest digest;
    FileKey temporaryFile;
    std::uint32_t mode = 0; // the permission bits the file gets once it is in place
    bool operator==(const ReadyEntry&) const = default;
};

struct PairRecord {
    std::string namesName; // the names file's name in the folder, which picks the pair
    std::string saver; // process_stamp.h
    std::vector<PairRecordEntry> entries;
    std::vector<ReadyEntry> ready; // empty until the record is marked ready, then one per entry
    bool operator==(const PairRecord&) const = default;
};

// The record as it is made, without the ready mark, and the mark that is written after it.
std::string encodePairRecord(const PairRecord& record);
std::string encodeReadyMark(const std::vector<ReadyEntry>& ready);
// A whole record, or one cut short inside its ready mark (then not ready); nothing otherwise.
std::optional<PairRecord> parsePairRecord(std::string_view bytes);
// Whether bytes that do not parse may still be a pair record that a power cut emptied or cut
// short: empty, or beginning as every pair record begins.
bool mayBeCutPairRecord(std::string_view bytes);

struct InPlaceFile {
    FileKey file;
    std::string oldText;
    ContentDigest newText;
    bool operator==(const InPlaceFile&) const = default;
};

struct InPlaceRecord {
    std::string saver;
    std::vector<InPlaceFile> files; // the names file, then the values file
    bool operator==(const InPlaceRecord&) const = default;
};

std::string encodeInPlaceRecord(const InPlaceRecord& record);
std::optional<InPlaceRecord> parseInPlaceRecord(std::string_view bytes);

} // namespace huemill
