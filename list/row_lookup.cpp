#include "row_lookup.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace huemill {
namespace {

char foldedByte(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kHighBits = 0x8080808080808080u;

// Eight bytes at once with "a" to "z" made upper case: a byte below 0x80 whose low seven bits
// lie in that range loses 0x20. No sum carries into the next byte.
std::uint64_t foldedWord(std::uint64_t word) {
    const std::uint64_t low7 = word & ~kHighBits;
    const std::uint64_t fromA = low7 + kOnes * (0x80 - 'a');
    const std::uint64_t pastZ = low7 + kOnes * (0x80 - 'z' - 1);
    const std::uint64_t lower = fromA & ~pastZ & ~word & kHighBits;
    return word - (lower >> 2);
}

std::size_t foldedHash(std::string_view text) {
    // A word at a time: a lookup runs on every refresh, and a load hashes every cell, which may
    // hold up to 255 bytes.
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15u;
    std::uint64_t hash = text.size() * kMultiplier;
    std::size_t pos = 0;
    for (; pos + 8 <= text.size(); pos += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + pos, 8);
        hash = (hash ^ foldedWord(word)) * kMultiplier;
    }
    if (pos < text.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + pos, text.size() - pos);
        hash = (hash ^ foldedWord(word)) * kMultiplier;
    }
    // The buckets take the low bits, which a product draws from the low bits alone.
    hash ^= hash >> 32;
    hash *= kMultiplier;
    return static_cast<std::size_t>(hash ^ (hash >> 29));
}

bool foldedEqual(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return foldedByte(x) == foldedByte(y);
    });
}

} // namespace

RowLookup::RowLookup(StringGrid& grid, int column)
    : m_cells(grid.column(column)) {
    rebuild(m_cells);
    // A single cell moves its row; a whole column written at once is taken anew.
    m_cellWatch = grid.cellsChanged(column).connect([this](std::span<const int> rows) {
        if (rows.size() == 1)
            relink(rows.front());
        else
            rebuild(m_cells);
    });
    m_rowCountWatch = grid.rowCountChanged.connect([this] { resize(m_cells); });
}

void RowLookup::relink(int row) {
    unlink(row);
    link(row, m_cells[static_cast<std::size_t>(row)]);
}

void RowLookup::rebuild(const std::vector<SharedText>& cells) {
    // At least two buckets a row, so that chains stay short until the next rebuild.
    m_heads.assign(std::bit_ceil(std::max<std::size_t>(16, cells.size() * 2)), -1);
    m_next.assign(cells.size(), -1);
    m_previous.assign(cells.size(), -1);
    m_hashes.assign(cells.size(), 0);
    for (std::size_t row = 0; row < cells.size(); ++row)
        link(static_cast<int>(row), cells[row]);
}

void RowLookup::resize(const std::vector<SharedText>& cells) {
    const auto rows = static_cast<int>(cells.size());
    const auto old = static_cast<int>(m_next.size());
    if (cells.size() > m_heads.size()) {
        rebuild(cells);
        return;
    }
    for (int row = rows; row < old; ++row)
        unlink(row);
    m_next.resize(cells.size(), -1);
    m_previous.resize(cells.size(), -1);
    m_hashes.resize(cells.size(), 0);
    for (int row = old; row < rows; ++row)
        link(row, cells[static_cast<std::size_t>(row)]);
}

void RowLookup::unlink(int row) {
    const auto r = static_cast<std::size_t>(row);
    const int previous = m_previous[r];
    const int next = m_next[r];
    if (previous >= 0)
        m_next[static_cast<std::size_t>(previous)] = next;
    else
        m_heads[bucketOf(m_hashes[r])] = next;
    if (next >= 0)
        m_previous[static_cast<std::size_t>(next)] = previous;
    m_next[r] = m_previous[r] = -1;
}

void RowLookup::link(int row, std::string_view text) {
    const auto r = static_cast<std::size_t>(row);
    m_hashes[r] = foldedHash(text);
    int& head = m_heads[bucketOf(m_hashes[r])];
    m_previous[r] = -1;
    m_next[r] = head;
    if (head >= 0)
        m_previous[static_cast<std::size_t>(head)] = row;
    head = row;
}

const std::vector<int>& RowLookup::rowsMatching(std::string_view text) const {
    const std::vector<SharedText>& cells = m_cells;
    m_matches.clear();
    if (m_heads.empty())
        return m_matches;
    const std::size_t hash = foldedHash(text);
    for (int row = m_heads[bucketOf(hash)]; row >= 0; row = m_next[static_cast<std::size_t>(row)]) {
        const auto r = static_cast<std::size_t>(row);
        if (m_hashes[r] == hash && foldedEqual(cells[r], text))
            m_matches.push_back(row);
    }
    // A bucket chains its rows newest first.
    std::sort(m_matches.begin(), m_matches.end());
    return m_matches;
}

} // namespace huemill
