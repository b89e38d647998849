// The lookup of the colour list's table: the rows of a column holding a text, ASCII letters
// compared without case, kept in step with every write to the grid.
#include "list/row_lookup.h"
#include "tests/support/fake_platform.h"
#include "toolkit/application.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace huemill {
namespace {

TEST(RowLookupTest, FollowsEveryCellWrite) {
    testing::FakePlatform platform;
    Application app { platform, *findCodePage(1252) };
    StringGrid grid { app, "grid", { kMaxTextLength, kMaxTextLength } };
    const RowLookup lookup { grid, 1 };
    grid.setRowCount(4);
    grid.setCell(1, 0, "#ff0000");
    grid.setCell(1, 2, "#FF0000");
    grid.setCell(1, 1, "#00FF00");
    EXPECT_EQ(lookup.rowsMatching("#FF0000"), (std::vector<int> { 0, 2 }));
    grid.setCell(1, 0, "#000000");
    EXPECT_EQ(lookup.rowsMatching("#ff0000"), std::vector<int> { 2 });
    grid.setRowCount(2);
    EXPECT_TRUE(lookup.rowsMatching("#FF0000").empty());
    // Only ASCII letters fold: 0xE9 and 0xC9 stay different.
    grid.setCell(1, 1, "\xE9");
    EXPECT_TRUE(lookup.rowsMatching("\xC9").empty());

    // Longer texts, folded eight bytes at a time: every letter, the bytes either side of each
    // range ("@[`{"), and letters with the top bit set (0xE1 is not 0xC1).
    grid.setRowCount(5);
    const Text lower = "@[`{abcdefghijklmnopqrstuvwxyz\xE1\xE9 name";
    const Text upper = "@[`{ABCDEFGHIJKLMNOPQRSTUVWXYZ\xE1\xE9 NAME";
    grid.setCell(1, 3, lower);
    EXPECT_EQ(lookup.rowsMatching(upper), std::vector<int> { 3 });
    EXPECT_EQ(lookup.rowsMatching(lower), std::vector<int> { 3 });
    for (const Text& other : std::vector<Text> { "@[`{ABCDEFGHIJKLMNOPQRSTUVWXYZ\xC1\xE9 NAME",
             "`{@[ABCDEFGHIJKLMNOPQRSTUVWXYZ\xE1\xE9 NAME",
             "@[`{ABCDEFGHIJKLMNOPQRSTUVWXYZ\xE1\xE9 NAM", lower + ' ' }) {
        EXPECT_TRUE(lookup.rowsMatching(other).empty()) << other;
    }
}

} // namespace
} // namespace huemill
