/*
 * Stores the grid by column, with a column's cells, length limit and change signal at the same
 * index. A write cuts the text, compares it with the stored cell and notifies after storing, and
 * only when they differ. Changes of the current row or row count go to the view through notifyView
 * instead.
 */
#include "string_grid.h"

#include "application.h"

#include <algorithm>

namespace huemill {

StringGrid::StringGrid(Application& app, std::string name, std::vector<std::size_t> columnLengths)
    : Control(app, std::move(name))
    , m_columnLengths(std::move(columnLengths))
    , m_columns(m_columnLengths.size(), std::vector<SharedText>(1))
    , m_cellsChanged(m_columnLengths.size()) {
}

StringGrid::StringGrid(Window& window, std::string name, std::vector<std::size_t> columnLengths)
    : Control(window, std::move(name))
    , m_columnLengths(std::move(columnLengths))
    , m_columns(m_columnLengths.size(), std::vector<SharedText>(1))
    , m_cellsChanged(m_columnLengths.size()) {
}

void StringGrid::setRowCount(int rowCount) {
    rowCount = std::max(rowCount, 1);
    if (rowCount == m_rowCount)
        return;
    for (auto& column : m_columns)
        column.resize(static_cast<std::size_t>(rowCount));
    m_rowCount = rowCount;
    // Shrinking to 4 rows with row 7 current makes row 3 current. Columns, count and current row
    // agree before listeners run.
    m_row = std::min(m_row, m_rowCount - 1);
    rowCountChanged.notify();
    notifyView();
}

const SharedText& StringGrid::cell(int column, int row) const {
    // Static, so that the returned reference outlives the call.
    static const SharedText kNone;
    if (column < 0 || column >= columnCount() || row < 0 || row >= m_rowCount)
        return kNone;
    return m_columns[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
}

void StringGrid::setCell(int column, int row, SharedText text) {
    if (column < 0 || column >= columnCount() || row < 0 || row >= m_rowCount)
        return;
    SharedText& cell = m_columns[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
    // Cut before comparing: with a limit of 3, writing "abcd" over "abc" tells no one.
    text = limited(text, maxCellLength(column));
    if (text == cell)
        return;
    cell = std::move(text);
    // The span points at the parameter, so a listener must copy the row to keep it.
    m_cellsChanged[static_cast<std::size_t>(column)].notify(std::span<const int>(&row, 1));
}

void StringGrid::setColumn(int column, std::vector<SharedText> texts) {
    if (column < 0 || column >= columnCount())
        return;
    // Gives texts one entry per row, so that the loop can index it by row.
    texts.resize(static_cast<std::size_t>(m_rowCount));
    std::vector<SharedText>& cells = m_columns[static_cast<std::size_t>(column)];
    const std::size_t maxLength = maxCellLength(column);
    std::vector<int> changed;
    changed.reserve(cells.size());
    for (std::size_t row = 0; row < cells.size(); ++row) {
        SharedText text = limited(texts[row], maxLength);
        if (text != cells[row]) {
            cells[row] = std::move(text);
            changed.push_back(static_cast<int>(row));
        }
    }
    if (!changed.empty())
        m_cellsChanged[static_cast<std::size_t>(column)].notify(changed);
}

const std::vector<SharedText>& StringGrid::column(int column) const {
    // Throws std::out_of_range for a column that does not exist, unlike cell().
    return m_columns.at(static_cast<std::size_t>(column));
}

void StringGrid::userClickRow(int row) {
    if (enabled() && row >= 0 && row < m_rowCount)
        setCurrentRow(row);
}

void StringGrid::userDoubleClickRow(int row) {
    if (!enabled())
        return;
    // The clicked row is current before the handler runs.
    app().runUnit([&] {
        userClickRow(row);
        if (onDblClick)
            onDblClick();
    });
}

void StringGrid::userMoveRow(int delta) {
    if (enabled())
        setCurrentRow(std::clamp(m_row + delta, 0, m_rowCount - 1));
}

void StringGrid::setCurrentRow(int row) {
    if (row == m_row)
        return;
    m_row = row;
    notifyView();
}

} // namespace huemill
