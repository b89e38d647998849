// A grid of text cells that selects whole rows and never edits a cell: only the program writes
// the cells. Cells of rows that do not exist read as the empty text. It tells of every change
// of its cells and of its row count as it happens, so that the views and lookups kept beside it
// stay in step. Each column has its limit of length: a longer text is cut as it is written.
#pragma once

#include "control.h"
#include "shared_text.h"

#include <span>
#include <vector>

namespace huemill {

class StringGrid : public Control {
public:
    // One limit per column: the longest text a cell of that column holds.
    StringGrid(Application& app, std::string name, std::vector<std::size_t> columnLengths);
    StringGrid(Window& window, std::string name, std::vector<std::size_t> columnLengths);

    std::function<void()> onDblClick;
    // Cells of a column changed (the rows in increasing order), or the row count changed: told at
    // once, so that a view keeps its count of rows in step. Each column has a signal of its own,
    // so that a listener to one column costs the writes to the others nothing. The current row is
    // shown with viewChanged.
    Signal<std::span<const int>>& cellsChanged(int column) {
        return m_cellsChanged.at(static_cast<std::size_t>(column));
    }
    Signal<> rowCountChanged;

    int columnCount() const { return static_cast<int>(m_columns.size()); }
    std::size_t maxCellLength(int column) const {
        return m_columnLengths.at(static_cast<std::size_t>(column));
    }
    int rowCount() const { return m_rowCount; }
    // At least 1; rows beyond the new count are discarded, added rows are blank.
    void setRowCount(int rowCount);

    // Cells share their bytes with whoever else holds the same texts, such as the combo box.
    const SharedText& cell(int column, int row) const;
    // Writes to a row that does not exist are dropped.
    void setCell(int column, int row, SharedText text);
    // The column's cells, one per row; the reference stays valid as long as the grid.
    const std::vector<SharedText>& column(int column) const;
    // Writes a whole column as setCell on every row in turn would: row i takes texts[i], rows
    // past the end of texts become blank and texts past the last row are dropped. The changed
    // rows are told of together, once.
    void setColumn(int column, std::vector<SharedText> texts);

    // The current row: the row the user last clicked or moved to.
    int row() const { return m_row; }

    // User actions. A click on a row makes it current (a click below the last row changes
    // nothing); a double click is that click followed by the double-click handler, one unit.
    void userClickRow(int row);
    void userDoubleClickRow(int row);
    void userMoveRow(int delta);

private:
    void setCurrentRow(int row);
    std::vector<std::size_t> m_columnLengths;
    std::vector<std::vector<SharedText>> m_columns;
    std::vector<Signal<std::span<const int>>> m_cellsChanged;
    int m_rowCount = 1;
    int m_row = 0;
};

} // namespace huemill
