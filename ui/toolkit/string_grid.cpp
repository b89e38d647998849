/*
 * Stores a grid's texts column by column and keeps an optional index, for one column at a time,
 * from case-folded text to the set of rows holding it. Cell writes and row count changes take the
 * affected rows out of the index before the texts change and put them back afterwards, while
 * whole-column writes rebuild it once. Callbacks run after the cells and the index agree again.
 * User actions move the current row only while the grid is enabled.
 */
#include "string_grid.h"

#include "application.h"

#include <algorithm>

namespace huemill {

namespace {

// Only a to z change, so 'g' becomes 'G' while digits and bytes above 127 stay as they are,
// whatever the locale.
char foldedByte(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

Text asciiUpper(Text text) {
    for (char& c : text)
        c = foldedByte(c);
    return text;
}

// Must fold exactly as FoldedEqual does: "Red" and "RED" compare equal, so they have to hash alike
// or a lookup would miss.
std::size_t StringGrid::FoldedHash::operator()(std::string_view text) const {
    // FNV-1a: colour texts are short, and this runs on every refresh.
    std::size_t hash = 14695981039346656037u;
    for (const char c : text) {
        // The cast keeps a negative char from being sign-extended and flipping the upper bits of
        // the hash.
        hash ^= static_cast<unsigned char>(foldedByte(c));
        hash *= 1099511628211u;
    }
    return hash;
}

bool StringGrid::FoldedEqual::operator()(std::string_view a, std::string_view b) const {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (foldedByte(a[i]) != foldedByte(b[i]))
            return false;
    }
    return true;
}

StringGrid::StringGrid(Application& app, std::string name, int columnCount)
    : Control(app, std::move(name))
    , m_columns(static_cast<std::size_t>(columnCount), std::vector<Text>(1)) {
}

void StringGrid::setRowCount(int rowCount) {
    // A count of 0 or less becomes 1, so row 0 always exists and m_row has a valid place to point
    // to.
    rowCount = std::max(rowCount, 1);
    if (rowCount == m_rowCount)
        return;
    const int oldCount = m_rowCount;
    // Going from 5 rows to 3, rows 3 and 4 leave the index while their texts can still be read;
    // the texts are the keys to their entries.
    for (int row = rowCount; row < oldCount; ++row)
        unindex(m_indexedColumn, row);
    for (auto& column : m_columns)
        column.resize(static_cast<std::size_t>(rowCount));
    m_rowCount = rowCount;
    // Needs the new m_rowCount, because cell() reads a row past the count as empty.
    for (int row = oldCount; row < rowCount; ++row)
        reindex(m_indexedColumn, row);
    m_row = std::min(m_row, m_rowCount - 1);
    if (onRowCountChange)
        onRowCountChange();
}

const Text& StringGrid::cell(int column, int row) const {
    // Static, because the function returns a reference that must outlive the call.
    static const Text kNone;
    if (column < 0 || column >= columnCount() || row < 0 || row >= m_rowCount)
        return kNone;
    return m_columns[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
}

void StringGrid::setCell(int column, int row, Text text) {
    if (column < 0 || column >= columnCount() || row < 0 || row >= m_rowCount)
        return;
    Text& cell = m_columns[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
    // The limit is applied before the comparison, so a text that is cut to what the cell already
    // holds counts as no change.
    text = limitText(std::move(text));
    if (text == cell)
        return;
    // Finds the index entry through the cell's present text, so it must come before the
    // assignment.
    unindex(column, row);
    cell = std::move(text);
    reindex(column, row);
    if (onCellChange)
        onCellChange(column, row);
}

void StringGrid::setColumn(int column, std::vector<Text> texts) {
    if (column < 0 || column >= columnCount())
        return;
    // Pads a short list with blanks and cuts a long one, so the loop below can read texts[row] for
    // each row.
    texts.resize(static_cast<std::size_t>(m_rowCount));
    std::vector<Text>& cells = m_columns[static_cast<std::size_t>(column)];
    std::vector<int> changed;
    changed.reserve(cells.size());
    for (std::size_t row = 0; row < cells.size(); ++row) {
        Text text = limitText(std::move(texts[row]));
        if (text != cells[row]) {
            cells[row] = std::move(text);
            changed.push_back(static_cast<int>(row));
        }
    }
    if (column == m_indexedColumn && !changed.empty())
        indexColumn(column);
    // Told only after the whole column and its index are finished, so a callback never sees a
    // half-written column.
    if (onCellChange) {
        for (const int row : changed)
            onCellChange(column, row);
    }
}

const std::vector<Text>& StringGrid::column(int column) const {
    // Throws std::out_of_range for a bad column, where cell() would give the empty text.
    return m_columns.at(static_cast<std::size_t>(column));
}

void StringGrid::indexColumn(int column) {
    // The old entries are taken apart and given the new texts and rows: after a load every key
    // is new, and allocating and freeing the entries would cost most of the rebuild.
    std::vector<Index::node_type> spare;
    spare.reserve(m_index.size());
    while (!m_index.empty())
        spare.push_back(m_index.extract(m_index.begin()));
    // A column out of range switches the index off: the old entries are already out and none are
    // added.
    m_indexedColumn = column;
    if (column < 0 || column >= columnCount())
        return;
    m_index.reserve(static_cast<std::size_t>(m_rowCount));
    const std::vector<Text>& cells = m_columns[static_cast<std::size_t>(column)];
    for (int row = 0; row < m_rowCount; ++row) {
        const Text& text = cells[static_cast<std::size_t>(row)];
        if (spare.empty()) {
            m_index[asciiUpper(text)].insert(row);
            continue;
        }
        Index::node_type entry = std::move(spare.back());
        spare.pop_back();
        Text& key = entry.key();
        key.assign(text);
        for (char& c : key)
            c = foldedByte(c);
        std::set<int>& rows = entry.mapped();
        // The usual entry holds one row, so its set node is reused too. The row is changed while
        // the node is outside the set, since values inside a set are constant.
        if (rows.size() == 1) {
            auto only = rows.extract(rows.begin());
            only.value() = row;
            rows.insert(std::move(only));
        } else {
            rows = { row };
        }
        auto placed = m_index.insert(std::move(entry));
        // When rows 2 and 5 hold the same text, the entry for row 5 is refused. Its row joins the
        // set of row 2, and the unused node returns to the spares for a later row.
        if (!placed.inserted) {
            placed.position->second.insert(row);
            spare.push_back(std::move(placed.node));
        }
    }
}

const std::set<int>& StringGrid::rowsMatching(int column, const Text& text) const {
    static const std::set<int> kNoRows;
    // A column without an index gives no rows; there is no fallback to a scan.
    if (column != m_indexedColumn)
        return kNoRows;
    const auto found = m_index.find(std::string_view(text));
    return found == m_index.end() ? kNoRows : found->second;
}

void StringGrid::unindex(int column, int row) {
    if (column != m_indexedColumn || column < 0)
        return;
    const auto found = m_index.find(std::string_view(cell(column, row)));
    if (found == m_index.end())
        return;
    found->second.erase(row);
    // Entries without rows are removed, so a text found in the index has at least one row.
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
    // The click and the handler share one unit, so an error in the handler leaves the new current
    // row in place.
    app().runUnit([&] {
        userClickRow(row);
        if (onDblClick)
            onDblClick();
    });
}

void StringGrid::userMoveRow(int delta) {
    // With 5 rows and row 3 current, a move by 10 stops at row 4.
    if (enabled())
        setCurrentRow(std::clamp(m_row + delta, 0, m_rowCount - 1));
}

// Does not check the range; the callers pass only rows that exist.
void StringGrid::setCurrentRow(int row) {
    if (row == m_row)
        return;
    m_row = row;
    notifyView();
}

} // namespace huemill
