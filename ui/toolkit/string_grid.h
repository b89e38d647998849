// A grid of text cells that selects whole rows and never edits a cell: only the program writes
// the cells. Cells of rows that do not exist read as the empty text. A column can keep a
// lookup from its texts (ASCII letters folded to upper case) to the rows that hold them, so that
// finding the rows with a given text does not scan the grid.
#pragma once

#include "control.h"

#include <set>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace huemill {

class StringGrid : public Control {
public:
    StringGrid(Application& app, std::string name, int columnCount);

    std::function<void()> onDblClick;
    // For a view: one cell changed, or the row count changed.
    std::function<void(int column, int row)> onCellChange;
    std::function<void()> onRowCountChange;

    int columnCount() const { return static_cast<int>(m_columns.size()); }
    int rowCount() const { return m_rowCount; }
    // At least 1; rows beyond the new count are discarded, added rows are blank.
    void setRowCount(int rowCount);

    const Text& cell(int column, int row) const;
    // Writes to a row that does not exist are dropped.
    void setCell(int column, int row, Text text);
    const std::vector<Text>& column(int column) const;
    // Writes a whole column as setCell on every row in turn would: row i takes texts[i], rows
    // past the end of texts become blank and texts past the last row are dropped. A lookup on
    // the column is rebuilt once instead of being kept up cell by cell.
    void setColumn(int column, std::vector<Text> texts);

    // The current row: the row the user last clicked or moved to.
    int row() const { return m_row; }

    // Starts keeping the lookup for a column.
    void indexColumn(int column);
    // The rows, in increasing order, whose cell in an indexed column equals text when ASCII
    // letters are compared without case.
    // The set lives in the grid: it is valid until the next cell write or row count change.
    const std::set<int>& rowsMatching(int column, const Text& text) const;

    // User actions. A click on a row makes it current (a click below the last row changes
    // nothing); a double click is that click followed by the double-click handler, one unit.
    void userClickRow(int row);
    void userDoubleClickRow(int row);
    void userMoveRow(int delta);

private:
    void setCurrentRow(int row);
    void unindex(int column, int row);
    void reindex(int column, int row);

    // The lookup's keys are stored upper-cased; texts are hashed and compared as upper-cased
    // without being copied, so that a lookup allocates nothing.
    struct FoldedHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const;
    };
    struct FoldedEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };

    std::vector<std::vector<Text>> m_columns;
    int m_rowCount = 1;
    int m_row = 0;
    int m_indexedColumn = -1;
    using Index = std::unordered_map<Text, std::set<int>, FoldedHash, FoldedEqual>;
    Index m_index;
};

// ASCII letters to upper case, every other byte unchanged.
Text asciiUpper(Text text);

} // namespace huemill
