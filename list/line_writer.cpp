/*
 * Turns texts into CR LF lines, either gathered in a buffer and written to a descriptor or
 * returned as one string.
 */
#include "line_writer.h"

#include "toolkit/program_error.h"

#include <cerrno>
#include <string>
#include <unistd.h>

namespace huemill {
namespace {

// Large enough that a full list (about 4 MB) takes a few dozen system calls, not a thousand.
constexpr std::size_t kBufferSize = 64 * 1024;

} // namespace

void writeBytes(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part of the bytes, so the loop goes on from done; an interrupted
        // call is repeated.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n == 0 || errno != EINTR)
            throw ProgramError("Stream write error");
    }
}

void writeLines(int fd, const std::vector<SharedText>& texts) {
    std::string buffer;
    buffer.reserve(kBufferSize);
    for (const SharedText& shared : texts) {
        const std::string_view text = shared.view();
        // Flushes before a line that would not fit: 65530 bytes held plus a 10-byte text and its
        // CR LF make 65542, over 65536. A longer text than the buffer simply grows it.
        if (!buffer.empty() && buffer.size() + text.size() + 2 > kBufferSize) {
            writeBytes(fd, buffer);
            buffer.clear();
        }
        buffer += text;
        buffer += "\r\n";
    }
    writeBytes(fd, buffer);
}

std::string linesText(const std::vector<SharedText>& texts) {
    std::size_t size = 0;
    for (const SharedText& text : texts)
        size += text.size() + 2;
    std::string bytes;
    bytes.reserve(size);
    for (const SharedText& text : texts) {
        bytes += text.view();
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace huemill
