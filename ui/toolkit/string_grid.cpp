#include "string_grid.h"

#include "application.h"

#include <algorithm>

namespace huemill {

Text asciiUpper(Text text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

StringGrid::StringGrid(Application& app, std::string name, int columnCount)
    : Control(app, std::move(name))
    , m_columns(static_cast<std::size_t>(columnCount), std::vector<Text>(1)) {
}

void StringGrid::setRowCount(int rowCount) {
    rowCount = std::max(rowCount, 1);
    if (rowCount == m_rowCount)
        return;
    const int oldCount = m_rowCount;
    for (int row = rowCount; row < oldCount; ++row)
        unindex(m_indexedColumn, row);
    for (auto& column : m_columns)
        column.resize(static_cast<std::size_t>(rowCount));
    m_rowCount = rowCount;
    for (int row = oldCount; row < rowCount; ++row)
        reindex(m_indexedColumn, row);
    m_row = std::min(m_row, m_rowCount - 1);
    if (onRowCountChange)
        onRowCountChange();
}

const Text& StringGrid::cell(int column, int row) const {
    static const Text kNone;
    if (column < 0 || column >= columnCount() || row < 0 || row >= m_rowCount)
        return kNone;
    return m_columns[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
}

void StringGrid::setCell(int column, int row, Text text) {
    if (column < 0 || column >= columnCount() || row < 0 || row >= m_rowCount)
        return;
    Text& cell = m_columns[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
    text = limitText(std::move(text));
    if (text == cell)
        return;
    unindex(column, row);
    cell = std::move(text);
    reindex(column, row);
    if (onCellChange)
        onCellChange(column, row);
}

const std::vector<Text>& StringGrid::column(int column) const {
    return m_columns.at(static_cast<std::size_t>(column));
}

void StringGrid::indexColumn(int column) {
    m_index.clear();
    m_indexedColumn = column;
    for (int row = 0; row < m_rowCount; ++row)
        reindex(column, row);
}

const std::set<int>& StringGrid::rowsMatching(int column, const Text& text) const {
    static const std::set<int> kNoRows;
    if (column != m_indexedColumn)
        return kNoRows;
    const auto found = m_index.find(asciiUpper(text));
    return found == m_index.end() ? kNoRows : found->second;
}

void StringGrid::unindex(int column, int row) {
    if (column != m_indexedColumn || column < 0)
        return;
    const auto found = m_index.find(asciiUpper(cell(column, row)));
    if (found == m_index.end())
        return;
    found->second.erase(row);
    if (found->second.empty())
        m_index.erase(found);
}

void StringGrid::reindex(int column, int row) {
    if (column != m_indexedColumn || column < 0)
        return;
    m_index[asciiUpper(cell(column, row))].insert(row);
}

void StringGrid::userClickRow(int row) {
    if (enabled() && row >= 0 && row < m_rowCount)
        setCurrentRow(row);
}

void StringGrid::userDoubleClickRow(int row) {
    if (!enabled())
        return;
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
