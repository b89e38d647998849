/*
 * Shows a StringGrid as a table whose current row is the model's, not Qt's. Clicks and movement
 * keys go to the model's user actions without reaching QTableView's handlers, and showModel then
 * sets selection, current cell and scroll position from the model. Changes of cells and row count
 * go to m_cells, which tells the view of them.
 */
#include "qt/widgets/string_grid_widget.h"

#include "qt/widgets/control_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace huemill {
namespace {

// Draws each cell as usual, then the vertical line at its right edge.
class VerticalLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        // The view uses one painter for many cells, so the pen is put back afterwards.
        painter->save();
        painter->setPen(option.palette.color(QPalette::Mid));
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->restore();
    }
};

} // namespace

StringGridWidget::StringGridWidget(
    StringGrid& model, int columnWidth, int rowHeight, QWidget* parent)
    : QTableView(parent)
    , m_model(model)
    , m_cells(model) {
    // This also creates the selection model that showModel needs.
    setModel(&m_cells);
    setItemDelegate(new VerticalLineDelegate(this));
    // Qt's own grid would add horizontal lines; the delegate draws just the vertical ones.
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the grid instead of walking through its cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // The minimum holds in fixed mode too, so it is lowered to let narrow layout columns keep
    // their width.
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(columnWidth);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed, equal rows let the view place any row without measuring the others.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The current row is drawn as selected whether or not the grid has the focus.
    QPalette colors = palette();
    for (auto role : { QPalette::Highlight, QPalette::HighlightedText })
        colors.setColor(QPalette::Inactive, role, colors.color(QPalette::Active, role));
    setPalette(colors);

    nameWidget(*this, m_model);
    // Each column has a signal of its own; the captured number tells m_cells which column the rows
    // belong to.
    for (int column = 0; column < m_model.columnCount(); ++column) {
        m_cellsChanges.push_back(m_model.cellsChanged(column).connect(
            [this, column](std::span<const int> rows) { m_cells.cellsChanged(column, rows); }));
    }
    m_rowCountChange = m_model.rowCountChanged.connect([this] { m_cells.rowCountChanged(); });
    m_viewChange = m_model.viewChanged.connect([this] { showModel(); });
    // showWhetherInside depends on the parent's size, so the parent's resizes are watched.
    if (parent)
        parent->installEventFilter(this);
    showModel();
}

void StringGridWidget::showModel() {
    const QModelIndex row = m_cells.index(m_model.row(), 0);
    // There is a current cell only while the grid has the focus. It is set with NoUpdate, which
    // leaves the selection alone, so the row's highlight stays when the focus goes.
    const QModelIndex current = hasFocus() ? row : QModelIndex();
    if (currentIndex() != current)
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    if (!selectionModel()->isRowSelected(m_model.row()))
        selectionModel()->select(
            row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(row);
    setEnabled(m_model.enabled());
    showWhetherInside();
}

void StringGridWidget::showWhetherInside() {
    // A grid lying wholly outside its parent is hidden, which also takes it out of the Tab order.
    // At x 320 in a parent 300 wide it is hidden; once the parent is 330 wide it shows.
    const bool inside = !parentWidget() || parentWidget()->rect().intersects(geometry());
    setVisible(m_model.visible() && inside);
}

bool StringGridWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        showWhetherInside();
    return QTableView::eventFilter(watched, event);
}

void StringGridWidget::focusInEvent(QFocusEvent* event) {
    // The row becomes the current cell before Qt would pick the first cell for one.
    showModel();
    QTableView::focusInEvent(event);
}

void StringGridWidget::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    // The focus has already gone when this event comes, so showModel clears the current cell.
    showModel();
}

int StringGridWidget::rowsPerPage() const {
    // Whole rows only, but at least one, so that the page keys still move: 95 pixels of 20-pixel
    // rows give 4, and 15 pixels give 1.
    return std::max(1, viewport()->height() / verticalHeader()->defaultSectionSize());
}

void StringGridWidget::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    // rowAt gives -1 below the last row; a press there takes the focus but picks no row.
    const int row = rowAt(event->position().toPoint().y());
    if (event->button() == Qt::LeftButton && row >= 0)
        m_model.userClickRow(row);
    showModel();
}

void StringGridWidget::mouseMoveEvent(QMouseEvent*) {
    // Dragging does not select: only clicks and keys move the current row.
}

void StringGridWidget::mouseReleaseEvent(QMouseEvent*) {
}

void StringGridWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends this event in place of the second press, so userClickRow runs for the first press
    // only.
    if (event->button() != Qt::LeftButton)
        return;
    m_model.userDoubleClickRow(rowAt(event->position().toPoint().y()));
    showModel();
}

void StringGridWidget::keyPressEvent(QKeyEvent* event) {
    int delta = 0;
    switch (event->key()) {
    case Qt::Key_Up:
        delta = -1;
        break;
    case Qt::Key_Down:
        delta = 1;
        break;
    case Qt::Key_PageUp:
        delta = -rowsPerPage();
        break;
    case Qt::Key_PageDown:
        delta = rowsPerPage();
        break;
    case Qt::Key_Home:
        // Home and End ask for a move of the full row count, which reaches past the end from any
        // row: with 10 rows and row 3 current they aim at -7 and 13. They rely on userMoveRow to
        // stop at the first or last row.
        delta = -m_model.rowCount();
        break;
    case Qt::Key_End:
        delta = m_model.rowCount();
        break;
    default:
        // No keyboard search and no cell editor: other keys go on to the window.
        QWidget::keyPressEvent(event);
        return;
    }
    m_model.userMoveRow(delta);
    // Shows the row the model settled on, which need not be the one asked for.
    showModel();
}

} // namespace huemill
