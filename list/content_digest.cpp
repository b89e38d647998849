/*
 * Computes a size and 64-bit FNV-1a hash of a text in memory or of an open file; both go through
 * addToHash, so equal bytes give equal digests.
 */
#include "content_digest.h"

#include <array>
#include <cerrno>
#include <unistd.h>

namespace huemill {
namespace {

constexpr std::uint64_t kFnvStart = 14695981039346656037u;
constexpr std::uint64_t kFnvPrime = 1099511628211u;

std::uint64_t addToHash(std::uint64_t hash, std::string_view bytes) {
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * kFnvPrime;
    return hash;
}

} // namespace

ContentDigest digestOf(std::string_view bytes) {
    return { bytes.size(), addToHash(kFnvStart, bytes) };
}

std::optional<ContentDigest> digestOfFile(int fd, std::uint64_t maxSize) {
    ContentDigest digest { 0, kFnvStart };
    std::array<char, 64 * 1024> block;
    for (;;) {
        // The size counted so far is also the next offset, and pread leaves the descriptor's own
        // position alone.
        const ssize_t n = ::pread(fd, block.data(), block.size(), static_cast<off_t>(digest.size));
        if (n == 0)
            return digest;
        if (n < 0 && errno != EINTR)
            return std::nullopt;
        if (n < 0)
            continue;
        digest.hash = addToHash(digest.hash, { block.data(), static_cast<std::size_t>(n) });
        digest.size += static_cast<std::uint64_t>(n);
        // Checked after each block, so a file of exactly maxSize bytes still gets a digest.
        if (digest.size > maxSize)
            return std::nullopt;
    }
}

} // namespace huemill
