// A Qt table model over the cells of a StringGrid model: it reads the cells where they are and
// keeps no copy. The grid tells of each change after making it; the row count Qt sees is kept
// here and moved between the begin and end of each change, so a change of thousands of rows is
// one insertion or removal for the view. Changed cells are told to the views once the program's
// handler is done, as one block: a load writes every cell, and telling a view of each one on
// its own takes longer than the load.
#pragma once

#include "toolkit/string_grid.h"

#include <QAbstractTableModel>
#include <span>

namespace huemill {

class GridCellsModel : public QAbstractTableModel {
public:
    explicit GridCellsModel(const StringGrid& grid, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Rows in increasing order.
    void cellsChanged(int column, std::span<const int> rows);
    void rowCountChanged();

private:
    void reportChangedCells();

    const StringGrid& m_grid;
    int m_rows;
    // The block of cells changed since the views last heard; empty when first > last.
    int m_firstRow = 0;
    int m_lastRow = -1;
    int m_firstColumn = 0;
    int m_lastColumn = -1;
};

} // namespace huemill
