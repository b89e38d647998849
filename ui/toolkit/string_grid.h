// A grid of text cells that selects whole rows and never edits a cell: only the program writes
// the cells. Cells of rows that do not exist read as the empty text. A column can keep a
// lookup from its texts (ASCII letters folded to upper case) to the rows that hold them, so that
// finding the rows with a given text does not scan the grid.
#pragma once

#include "control.h"
#include "row_lookup.h"

#include <vector>

namespace huemill {

class StringGrid : public Control {
public:
    StringGrid(Application& app, std::string name, int columnCount);
    StringGrid(Window& window, std::string name, int columnCount);

    std::function<void()> onDblClick;
    // For a view: one cell changed, or the row count changed; told at once, so that a view keeps
    // its count of rows in step. The current row is shown with onViewChange.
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
    // The rows are valid until the next call.
    const std::vector<int>& rowsMatching(int column, const Text& text) const;

    // User actions. A click on a row makes it current (a click below the last row changes
    // nothing); a double click is that click followed by the double-click handler, one unit.
    void userClickRow(int row);
    void userDoubleClickRow(int row);
    void userMoveRow(int delta);

private:
    void setCurrentRow(int row);
    std::vector<std::vector<Text>> m_columns;
    int m_rowCount = 1;
    int m_row = 0;
    int m_indexedColumn = -1;
    RowLookup m_lookup;
};

} // namespace huemill
