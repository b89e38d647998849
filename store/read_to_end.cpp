/*
 * Collects a file block by block with pread, which leaves the descriptor's own offset alone.
 */
#include "read_to_end.h"

#include <array>
#include <cerrno>
#include <unistd.h>

namespace huemill {

std::optional<std::string> readToEnd(int fd, std::size_t maxSize) {
    std::string bytes;
    std::array<char, 64 * 1024> block;
    for (;;) {
        const ssize_t n = ::pread(fd, block.data(), block.size(), std::ssize(bytes));
        if (n == 0)
            return bytes;
        if (n < 0 && errno != EINTR)
            return std::nullopt;
        if (n > 0)
            bytes.append(block.data(), static_cast<std::size_t>(n));
        // Tested after each block, so at most one block is held beyond the limit; exactly maxSize
        // bytes still pass.
        if (bytes.size() > maxSize)
            return std::nullopt;
    }
}

} // namespace huemill
