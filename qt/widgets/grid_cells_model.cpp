/*
 * Turns the grid's change notices into Qt model signals. cellsChanged gathers changes into one
 * pending block and queues a single report; rowCountChanged sends that block first, then announces
 * the rows added or removed. Cell texts come straight from the grid, while row counts come from
 * m_rows.
 */
#include "qt/widgets/grid_cells_model.h"

#include "qt/text/qt_text.h"

#include <algorithm>

namespace huemill {

GridCellsModel::GridCellsModel(const StringGrid& grid, QObject* parent)
    : QAbstractTableModel(parent)
    , m_grid(grid)
    , m_rows(grid.rowCount()) {
}

int GridCellsModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : m_rows;
}

int GridCellsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_grid.columnCount();
}

QVariant GridCellsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    // The grid takes the column first, Qt's index the row.
    return toQt(m_grid.codePage(), m_grid.cell(index.column(), index.row()));
}

Qt::ItemFlags GridCellsModel::flags(const QModelIndex& index) const {
    // Selectable for the highlight of the current row; never editable.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void GridCellsModel::cellsChanged(int column, std::span<const int> rows) {
    if (rows.empty())
        return;
    // An empty block means this change must queue a report; later ones only widen the block. Rows
    // 3 to 5 of column 0, then row 9 of column 2, give rows 3 to 9 of columns 0 to 2.
    if (m_firstRow > m_lastRow) {
        QMetaObject::invokeMethod(
            this, [this] { reportChangedCells(); }, Qt::QueuedConnection);
        m_firstRow = rows.front();
        m_lastRow = rows.back();
        m_firstColumn = m_lastColumn = column;
        return;
    }
    m_firstRow = std::min(m_firstRow, rows.front());
    m_lastRow = std::max(m_lastRow, rows.back());
    m_firstColumn = std::min(m_firstColumn, column);
    m_lastColumn = std::max(m_lastColumn, column);
}

void GridCellsModel::reportChangedCells() {
    // Only rows the views know of; rows added since are told of as inserted.
    const int lastRow = std::min(m_lastRow, m_rows - 1);
    if (m_firstRow <= lastRow) {
        emit dataChanged(
            index(m_firstRow, m_firstColumn), index(lastRow, m_lastColumn), { Qt::DisplayRole });
    }
    // Emptied, so that a queued report arriving after rowCountChanged has already sent the block
    // does nothing.
    m_firstRow = 0;
    m_lastRow = -1;
}

void GridCellsModel::rowCountChanged() {
    reportChangedCells();
    const int rows = m_grid.rowCount();
    if (rows > m_rows) {
        // Qt's last row is inclusive: growing from 10 to 13 rows inserts 10 to 12.
        beginInsertRows({}, m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    } else if (rows < m_rows) {
        beginRemoveRows({}, rows, m_rows - 1);
        m_rows = rows;
        endRemoveRows();
    }
}

} // namespace huemill
