// A short fingerprint of a file's bytes, its size and a 64-bit hash, that a save record keeps so
// that a recovery installs only the very temporary the save wrote. It guards against accident and
// against a file swapped in by someone who could not also rewrite the record; it is no signature.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace huemill {

struct ContentDigest {
    std::uint64_t size = 0;
    std::uint64_t hash = 0;
    bool operator==(const ContentDigest&) const = default;
};

ContentDigest digestOf(std::string_view bytes);
// The digest of an open file's bytes from its start; nothing when it cannot be read or holds more
// than maxSize bytes.
std::optional<ContentDigest> digestOfFile(int fd, std::uint64_t maxSize);

} // namespace huemill
