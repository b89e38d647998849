// Finds the rows of one column of a string grid whose text equals a given text, ASCII letters
// compared without case, without scanning the column: the colour list looks up the colour on
// display this way on every refresh. It follows the grid through the grid's signals. Rows are
// chained by the hash of their folded text in buckets, with links both ways, so that a cell write
// unlinks and links its row in constant time and a rebuild allocates nothing per row. The texts
// stay in the grid; this keeps only rows.
#pragma once

#include "toolkit/string_grid.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace huemill {

class RowLookup {
public:
    RowLookup(StringGrid& grid, int column);
    RowLookup(const RowLookup&) = delete;
    RowLookup& operator=(const RowLookup&) = delete;

    // The rows in increasing order; valid until the next call.
    const std::vector<int>& rowsMatching(std::string_view text) const;

private:
    // A row's text has changed.
    void relink(int row);
    // Takes every row of the column anew.
    void rebuild(const std::vector<SharedText>& cells);
    // The column now has this many rows: rows past it are dropped, new ones hold cells' texts.
    void resize(const std::vector<SharedText>& cells);
    // A row leaves its bucket, and joins the one of its text.
    void unlink(int row);
    void link(int row, std::string_view text);

    std::size_t bucketOf(std::size_t hash) const { return hash & (m_heads.size() - 1); }

    std::vector<int> m_heads; // per bucket: the first row, or -1
    std::vector<int> m_next; // per row: the next row in its bucket, or -1
    std::vector<int> m_previous; // per row: the row before it in its bucket, or -1
    std::vector<std::size_t> m_hashes; // per row: the hash of its folded text
    mutable std::vector<int> m_matches;

    const std::vector<SharedText>& m_cells;
    Connection m_cellWatch;
    Connection m_rowCountWatch;
};

} // namespace huemill
