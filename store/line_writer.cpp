/*
 * Joins lines into one block in memory, and writes a block out in as many calls as it takes.
 */
#include "line_writer.h"

#include "toolkit/program_error.h"

#include <cerrno>
#include <string>
#include <unistd.h>

namespace huemill {

void writeBytes(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A short write goes on from done; 0 fails at once, since errno is set only by a negative
        // result.
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n == 0 || errno != EINTR)
            throw streamWriteError();
    }
}

std::string linesText(const std::vector<SharedText>& texts) {
    std::size_t size = 0;
    // Two more for CR LF: texts of 3 and 0 bytes make 7.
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
