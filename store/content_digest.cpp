#include "content_digest.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace huemill {
namespace {

// FNV-1a's constants, over eight bytes at a time (with a shift that spreads each word's high
// bytes), so that a list file of megabytes is digested in about a millisecond.
constexpr std::uint64_t kStart = 14695981039346656037u;
constexpr std::uint64_t kPrime = 1099511628211u;

class Hasher {
public:
    void add(std::string_view bytes) {
        m_size += bytes.size();
        // Whole words straight from the bytes while no partial word is held: the same digest as
        // word by word through the buffer, without the copy.
        if (m_held == 0) {
            const std::size_t whole = bytes.size() - bytes.size() % sizeof(std::uint64_t);
            for (std::size_t at = 0; at < whole; at += sizeof(std::uint64_t)) {
                std::uint64_t word;
                std::memcpy(&word, bytes.data() + at, sizeof word);
                mix(word);
            }
            bytes.remove_prefix(whole);
        }
        while (!bytes.empty()) {
            const std::size_t taken = std::min(bytes.size(), m_word.size() - m_held);
            std::memcpy(m_word.data() + m_held, bytes.data(), taken);
            m_held += taken;
            bytes.remove_prefix(taken);
            if (m_held == m_word.size())
                mixWord();
        }
    }
    ContentDigest digest() {
        if (m_held > 0) {
            std::memset(m_word.data() + m_held, 0, m_word.size() - m_held);
            mixWord();
        }
        return { m_size, m_hash };
    }

private:
    void mix(std::uint64_t word) {
        m_hash = (m_hash ^ word) * kPrime;
        m_hash ^= m_hash >> 29;
    }
    void mixWord() {
        std::uint64_t word;
        std::memcpy(&word, m_word.data(), sizeof word);
        mix(word);
        m_held = 0;
    }

    std::uint64_t m_hash = kStart;
    std::uint64_t m_size = 0;
    std::array<char, 8> m_word {};
    std::size_t m_held = 0;
};

} // namespace

ContentDigest digestOf(std::string_view bytes) {
    Hasher hasher;
    hasher.add(bytes);
    return hasher.digest();
}

std::optional<ContentDigest> digestOfFile(int fd, std::uint64_t maxSize) {
    Hasher hasher;
    std::uint64_t size = 0;
    std::array<char, 64 * 1024> block;
    for (;;) {
        const ssize_t n = ::pread(fd, block.data(), block.size(), static_cast<off_t>(size));
        if (n == 0)
            return hasher.digest();
        if (n < 0 && errno != EINTR)
            return std::nullopt;
        if (n < 0)
            continue;
        hasher.add({ block.data(), static_cast<std::size_t>(n) });
        size += static_cast<std::uint64_t>(n);
        if (size > maxSize)
            return std::nullopt;
    }
}

} // namespace huemill
