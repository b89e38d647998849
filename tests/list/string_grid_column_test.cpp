// A whole column written at once leaves the grid, its lookup and what its view was told as the
// same writes made cell by cell would.
#include "list/row_lookup.h"
#include "tests/support/fake_platform.h"
#include "toolkit/application.h"
#include "toolkit/string_grid.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace huemill {
namespace {

// A two-column grid, the lookup on its column 1, and a record of the cells its watchers were told
// of. The watches capture this, so a Grid must stay where it was built.
struct Grid {
    explicit Grid(Application& app)
        : grid(app, "grid", { kMaxTextLength, kMaxTextLength }) {
        // Row 4 stays blank. The lookup starts with rows 0 and 2 under #FF0000 and rows 1 and 3
        // under #00FF00.
        grid.setRowCount(5);
        for (int row = 0; row < 4; ++row) {
            grid.setCell(0, row, "name " + std::to_string(row));
            grid.setCell(1, row, row % 2 ? "#00FF00" : "#ff0000");
        }
        // Connected only after the first writes, so that told holds just what the test's own
        // writes announce.
        for (int column = 0; column < grid.columnCount(); ++column) {
            watches.push_back(grid.cellsChanged(column).connect([this, column](auto rows) {
                for (const int row : rows)
                    told.emplace(column, row);
            }));
        }
    }

    StringGrid grid;
    RowLookup lookup { grid, 1 };
    // A set, so that only which cells were named counts, not the order, grouping or repeats of the
    // announcements.
    std::set<std::pair<int, int>> told;
    std::vector<Connection> watches;
};

struct ColumnCase {
    const char* name;
    int column;
    std::vector<SharedText> texts;
};

void PrintTo(const ColumnCase& test, std::ostream* out) {
    *out << test.name;
}

class SetColumnTest : public ::testing::TestWithParam<ColumnCase> {
protected:
    testing::FakePlatform platform;
    Application app { platform, *findCodePage(1252) };
};

TEST_P(SetColumnTest, MatchesWritingEveryCell) {
    const ColumnCase& param = GetParam();
    Grid byCell { app };
    Grid whole { app };
    // These single writes are the expected result: rows beyond the given texts get an empty one,
    // and texts beyond the last row are never reached.
    for (int row = 0; row < byCell.grid.rowCount(); ++row) {
        const auto line = static_cast<std::size_t>(row);
        byCell.grid.setCell(param.column, row, line < param.texts.size() ? param.texts[line] : "");
    }
    whole.grid.setColumn(param.column, param.texts);

    EXPECT_EQ(whole.told, byCell.told);
    for (int column = 0; column < 2; ++column)
        EXPECT_EQ(whole.grid.column(column), byCell.grid.column(column)) << "column " << column;
    for (const Text& key :
        std::vector<Text> { "#FF0000", "#ff0000", "#00FF00", "#0000FF", "", Text(255, 'x') })
        EXPECT_EQ(whole.lookup.rowsMatching(key), byCell.lookup.rowsMatching(key)) << key;
}

// In ColorsMovedAndChanged, #FF0000 goes from rows 0 and 2 to rows 1 and 3, row 2 takes a colour
// new to the grid, and blank row 4 is written blank again.
INSTANTIATE_TEST_SUITE_P(Columns, SetColumnTest,
    ::testing::Values(ColumnCase { "ColorsMovedAndChanged", 1,
                          { "#00ff00", "#FF0000", "#0000FF", "#FF0000", "" } },
        ColumnCase { "FewerTextsThanRowsBlankTheRest", 1, { "#FF0000" } },
        ColumnCase { "TextsPastTheLastRowAreDropped", 1,
            { "#0000FF", "#0000FF", "#0000FF", "#0000FF", "#0000FF", "#0000FF", "#0000FF" } },
        ColumnCase { "LongTextsAreCut", 1, { Text(300, 'x'), "#00FF00" } },
        ColumnCase {
            "SameTextsTellNothing", 1, { "#ff0000", "#00FF00", "#ff0000", "#00FF00", "" } },
        ColumnCase { "UnindexedColumnLeavesTheLookup", 0, { "a", "b" } },
        ColumnCase { "ColumnOutOfRangeChangesNothing", 2, { "a" } }),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace huemill
