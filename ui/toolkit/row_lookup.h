// Finds the rows of a column whose text equals a given text, ASCII letters compared without
// case, without scanning the column. Rows are chained by the hash of their folded text in
// buckets, with links both ways, so that a cell write unlinks and links its row in constant
// time and a rebuild allocates nothing per row. The texts stay in the grid; this keeps only rows.
#pragma once

#include "text.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace huemill {

class RowLookup {
public:
    // Takes every row of the column anew.
    void rebuild(const std::vector<Text>& cells);
    // The column now has this many rows: rows past it are dropped, new ones hold cells' texts.
    void resize(const std::vector<Text>& cells);
    // A row's text is about to change, and has changed.
    void unlink(int row);
    void link(int row, std::string_view text);

    // The rows in increasing order; valid until the next call.
    const std::vector<int>& rowsMatching(
        const std::vector<Text>& cells, std::string_view text) const;

private:
    std::size_t bucketOf(std::size_t hash) const { return hash & (m_heads.size() - 1); }

    std::vector<int> m_heads; // per bucket: the first row, or -1
    std::vector<int> m_next; // per row: the next row in its bucket, or -1
    std::vector<int> m_previous; // per row: the row before it in its bucket, or -1
    std::vector<std::size_t> m_hashes; // per row: the hash of its folded text
    mutable std::vector<int> m_matches;
};

} // namespace huemill
