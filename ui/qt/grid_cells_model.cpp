/*
 * Presents a string grid to Qt's views as a read-only table. Texts and the column count come
 * straight from the grid, but the row count is the one last announced to the views, so the grid's
 * owner must report changes through cellChanged() and rowCountChanged().
 */
#include "grid_cells_model.h"

#include "qt_text.h"

namespace huemill {

GridCellsModel::GridCellsModel(const StringGrid& grid, QObject* parent)
    : QAbstractTableModel(parent)
    , m_grid(grid)
    , m_rows(grid.rowCount()) {
}

int GridCellsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

int GridCellsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_grid.columnCount();
}

QVariant GridCellsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return toQt(m_grid.cell(index.column(), index.row()));
}

Qt::ItemFlags GridCellsModel::flags(const QModelIndex& index) const {
    // Selectable for the highlight of the current row; never editable.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void GridCellsModel::cellChanged(int column, int row) {
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell, { Qt::DisplayRole });
}

void GridCellsModel::rowCountChanged() {
    const int rows = m_grid.rowCount();
    // Qt takes first and last row inclusive: growing from 3 to 5 inserts rows 3 to 4, shrinking
    // back removes the same two. m_rows must change between begin and end.
    if (rows > m_rows) {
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
