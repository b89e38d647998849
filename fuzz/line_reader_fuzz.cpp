// The line reader on arbitrary bytes, handed over in chunks of varying size as a file read may
// give them: no crash, lines within their limits, and the same lines whatever the chunking.
#include "list/line_reader.h"
#include "ui/toolkit/program_error.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

using namespace huemill;

namespace {

// The lines, or nothing when the reading failed.
std::optional<std::vector<Text>> readInChunks(std::string_view bytes, std::size_t chunk) {
    std::size_t offset = 0;
    const ByteSource source = [&](char* buffer, std::size_t size) {
        const std::size_t count = std::min({ size, chunk, bytes.size() - offset });
        std::memcpy(buffer, bytes.data() + offset, count);
        offset += count;
        return count;
    };
    std::vector<Text> lines;
    try {
        readLinesFrom(source, [&](Text line) {
            lines.push_back(std::move(line));
            return true;
        });
    } catch (const ProgramError&) {
        return std::nullopt;
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::size_t chunk = 1 + data[0] % 64;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    const auto whole = readInChunks(bytes, bytes.size() + 1);
    const auto chunked = readInChunks(bytes, chunk);
    if (whole.has_value() != chunked.has_value() || (whole && *whole != *chunked))
        std::abort();
    if (!whole)
        return 0;
    for (const Text& line : *whole) {
        if (line.size() > 255
            || line.find_first_of(std::string_view("\r\n\0\x1A", 4)) != Text::npos)
            std::abort();
    }
    return 0;
}
