// The string grid on screen: a QTableView over the model's cells (no copy) with no headers,
// fixed column widths and row heights, vertical lines only, whole-row selection and no editing.
// The highlighted row is always the model's current row: clicks, double clicks and the
// navigation keys go to the model's user actions and the view then shows where the row is.
// Only while the grid has the keyboard focus is that row also its current cell, which a screen
// reader takes for the focused object; and a grid that lies wholly outside its parent's area is
// hidden, as nothing of it can be seen there.
#pragma once

#include "qt/widgets/grid_cells_model.h"

#include <QTableView>
#include <vector>

namespace huemill {

class StringGridWidget : public QTableView {
public:
    StringGridWidget(StringGrid& model, int columnWidth, int rowHeight, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showModel();
    void showWhetherInside();
    int rowsPerPage() const;

    StringGrid& m_model;
    GridCellsModel m_cells;
    std::vector<Connection> m_cellsChanges; // one per column
    Connection m_rowCountChange;
    Connection m_viewChange;
};

} // namespace huemill
