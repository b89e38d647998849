// Reads an open file from its first byte to its end, whatever its offset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace huemill {

// The file's bytes; nothing when the system reports a fault or the file holds more than
// maxSize bytes.
std::optional<std::string> readToEnd(int fd, std::size_t maxSize = SIZE_MAX);

} // namespace huemill
