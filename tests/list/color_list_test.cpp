// The custom colour list: enabling, adding, deleting, choosing an entry by name or in the table,
// the full list view, and the name lookup at the end of the refresh.
#include "tests/support/form_fixture.h"
#include "tests/support/form_snapshot.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit_box.h"
#include "toolkit/menu_item.h"

#include <gmock/gmock.h>

namespace huemill {
namespace {

using testing::changedKeys;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::snapshot;
using Changes = std::map<std::string, std::string>;

struct Entry {
    Text name;
    Text color;
    bool operator==(const Entry&) const = default;
};

void PrintTo(const Entry& entry, std::ostream* out) {
    *out << entry.name << '/' << entry.color;
}

class ColorListTest : public testing::FormTest {
protected:
    // The menu item is a toggle: a second call disables the lists again.
    void enableLists() { form.EnableLists1.userClick(); }

    // Setting Edit1's text this way runs no refresh, so the channel fields and the samples keep
    // the colour they had and only the new entry takes this one. The lists must be enabled first.
    void add(const Text& name, const Text& color) {
        form.Edit1.setText(color);
        form.ComboBox1.userType(name);
        form.AddToLstBtn.userClick();
    }

    // The entries as the table holds them, after checking that the combo box and the table agree
    // and that the last row is blank.
    std::vector<Entry> entries() {
        // An entry's index is the same in the combo box and in the table, and the table has one
        // row more, the blank one: two entries make three rows. The checks are EXPECT, since
        // gtest's ASSERT macros cannot be used in a function that returns a value.
        const StringGrid& grid = form.StringGrid1;
        const int n = form.ComboBox1.count();
        EXPECT_EQ(grid.rowCount(), n + 1);
        std::vector<Entry> result;
        for (int row = 0; row < n; ++row) {
            EXPECT_EQ(form.ComboBox1.item(row), grid.cell(0, row)) << "row " << row;
            result.push_back({ grid.cell(0, row).text(), grid.cell(1, row).text() });
        }
        EXPECT_EQ(grid.cell(0, n), "") << "last row";
        EXPECT_EQ(grid.cell(1, n), "") << "last row";
        return result;
    }
};

TEST_F(ColorListTest, StartsDisabledAndEnablingShowsTheListControls) {
    // Open1 is expected to be enabled whatever the argument is: a list can be opened while the
    // lists are disabled.
    const auto expectEnabled = [&](bool on) {
        EXPECT_EQ(form.AddToLstBtn.enabled(), on);
        EXPECT_EQ(form.DelFrLstBtn.enabled(), on);
        EXPECT_EQ(form.ViewLstBtn.enabled(), on);
        EXPECT_EQ(form.Save1.enabled(), on);
        EXPECT_EQ(form.Label1.visible(), on);
        EXPECT_EQ(form.ComboBox1.visible(), on);
        EXPECT_TRUE(form.Open1.enabled());
    };
    expectEnabled(false);
    EXPECT_EQ(form.EnableLists1.text(), "Enable &Lists");

    enableLists();
    expectEnabled(true);
    EXPECT_EQ(form.EnableLists1.text(), "Disable &Lists");

    add("Sky", "#87CEEB");
    // Makes the hexadecimal text differ from the fields, which still show 255. A refresh on
    // disabling would carry the zeros into Rval and be noticed below.
    form.Edit1.setText("#000000");
    enableLists();
    expectEnabled(false);
    EXPECT_EQ(form.EnableLists1.text(), "Enable &Lists");
    // The list, the colour and the name stay as they were; nothing was refreshed.
    EXPECT_THAT(entries(), ElementsAre(Entry { "Sky", "#87CEEB" }));
    EXPECT_EQ(form.ComboBox1.text(), "Sky");
    EXPECT_EQ(form.Edit1.text(), "#000000");
    EXPECT_EQ(form.Rval.text(), "255");
    EXPECT_THAT(platform.boxes, IsEmpty());
}

TEST_F(ColorListTest, AddingToAnEmptyListKeepsTheNameAndSelectsNothing) {
    enableLists();
    add("Sky", "#87CEEB");
    EXPECT_THAT(entries(), ElementsAre(Entry { "Sky", "#87CEEB" }));
    EXPECT_EQ(form.ComboBox1.text(), "Sky");
    EXPECT_EQ(form.ComboBox1.itemIndex(), -1);
    // No refresh ran.
    EXPECT_EQ(form.Rval.text(), "255");
    EXPECT_THAT(platform.boxes, IsEmpty());
}

TEST_F(ColorListTest, AddingTheSameNameTwiceGivesTwoEntries) {
    enableLists();
    add("Sky", "#87CEEB");
    add("Sky", "#000000");
    // Only an empty name is refused; two spaces are a name like others and are not trimmed.
    add("  ", "#FFFFFF");
    EXPECT_THAT(entries(),
        ElementsAre(
            Entry { "Sky", "#87CEEB" }, Entry { "Sky", "#000000" }, Entry { "  ", "#FFFFFF" }));
}

TEST_F(ColorListTest, NamesKeepTheirFirstBytesUpToTheNameLimitAndColorTextsUpToTheControlLimit) {
    enableLists();
    // The name is 45 bytes over its limit. The colour text is "#" and limit + 44 letters, so also
    // 45 over; what is kept is "#" and limit - 1 letters, the limit in all.
    add(Text(Form1Controls::kMaxNameLength + 45, 'n'),
        "#" + Text(Form1Controls::kMaxColorTextLength + 44, 'c'));
    const Text kept(Form1Controls::kMaxNameLength, 'n');
    EXPECT_EQ(form.ComboBox1.text(), kept);
    EXPECT_EQ(form.ComboBox1.item(0), kept);
    EXPECT_EQ(form.StringGrid1.cell(0, 0), kept);
    EXPECT_EQ(form.StringGrid1.cell(1, 0), "#" + Text(Form1Controls::kMaxColorTextLength - 1, 'c'));
}

TEST_F(ColorListTest, AddingWithoutANameWarnsAndChangesNothing) {
    enableLists();
    add("Sky", "#87CEEB");
    // A colour unlike Sky's, so that an entry added by mistake would be a new one and the
    // snapshots would show it.
    form.Edit1.setText("#000000");
    form.ComboBox1.userType("");
    const testing::FormSnapshot before = snapshot(form);
    form.AddToLstBtn.userClick();
    EXPECT_EQ(platform.warnings(),
        std::vector<Text> { "Please enter a custom name before adding this color to the list." });
    EXPECT_THAT(platform.errors(), IsEmpty());
    EXPECT_EQ(changedKeys(before, snapshot(form)), Changes {});
}

TEST_F(ColorListTest, AddingToAFullComboBoxFailsBeforeTheTableChanges) {
    enableLists();
    // Fills both sides directly, keeping the rule that the table has one row more than the combo
    // box. The table's last row, at index kMaxItems, is the blank one that a further entry would
    // be written to.
    form.ComboBox1.setItems(std::vector<SharedText>(ComboBox::kMaxItems, "n"));
    form.StringGrid1.setRowCount(ComboBox::kMaxItems + 1);
    add("Extra", "#123456");
    // The combo box refuses the item first. Had the table been written before it, "Extra" would
    // stand in the last row and the two would no longer agree.
    EXPECT_EQ(platform.errors(), std::vector<Text> { "Unable to insert a line." });
    EXPECT_EQ(form.ComboBox1.count(), ComboBox::kMaxItems);
    EXPECT_EQ(form.StringGrid1.rowCount(), ComboBox::kMaxItems + 1);
    EXPECT_EQ(form.StringGrid1.cell(0, ComboBox::kMaxItems), "");
    EXPECT_EQ(form.StringGrid1.cell(1, ComboBox::kMaxItems), "");
}

struct DeleteCase {
    const char* label;
    int selected;
    std::vector<Entry> left;
    // Index, name and colour text shown after the deletion, by the indexes of the shortened list.
    int shownIndex;
    Text shownName;
    Text shownColor;
    // Held as 0xBBGGRR, unlike the text above: "#220000" is painted as 0x000022.
    Color paintedColor;
};

void PrintTo(const DeleteCase& test, std::ostream* out) {
    *out << test.label;
}

class DeleteTest : public ColorListTest, public ::testing::WithParamInterface<DeleteCase> { };

// The entry shown is the one before the deleted one, or the new first entry when the first is
// deleted. Deleting 2 shows 1 and deleting 1 shows 0; deleting 0 shows 0 again, where B has moved
// up.
TEST_P(DeleteTest, RemovesTheSelectedEntryAndShowsTheOneBefore) {
    const DeleteCase& test = GetParam();
    enableLists();
    add("A", "#110000");
    add("B", "#220000");
    add("C", "#330000");
    form.ComboBox1.userSelect(test.selected);
    form.DelFrLstBtn.userClick();

    EXPECT_EQ(entries(), test.left);
    EXPECT_EQ(form.ComboBox1.itemIndex(), test.shownIndex);
    EXPECT_EQ(form.ComboBox1.text(), test.shownName);
    EXPECT_EQ(form.Edit1.text(), test.shownColor);
    EXPECT_EQ(form.Shape1.brushColor(), test.paintedColor);
    EXPECT_THAT(platform.boxes, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(ColorList, DeleteTest,
    ::testing::Values(DeleteCase { "First", 0, { { "B", "#220000" }, { "C", "#330000" } }, 0, "B",
                          "#220000", 0x000022 },
        DeleteCase {
            "Middle", 1, { { "A", "#110000" }, { "C", "#330000" } }, 0, "A", "#110000", 0x000011 },
        DeleteCase {
            "Last", 2, { { "A", "#110000" }, { "B", "#220000" } }, 1, "B", "#220000", 0x000022 }),
    [](const auto& row) { return std::string(row.param.label); });

TEST_F(ColorListTest, DeletingShowsTheNameBeforeEvenWhenALaterEntrySharesItsColor) {
    enableLists();
    add("A", "#110000");
    add("B", "#220000");
    add("C", "#110000");
    // Row 1 is B. Deleting it moves C up to row 1 and shows A's colour, #110000, which C has too.
    // The lookup in the refresh keeps the last match, so the selection and the name end up on
    // different entries.
    form.ComboBox1.userSelect(1);
    form.DelFrLstBtn.userClick();
    EXPECT_THAT(entries(), ElementsAre(Entry { "A", "#110000" }, Entry { "C", "#110000" }));
    // The refresh selected C, the last entry with that colour; the name shown is still A's.
    EXPECT_EQ(form.ComboBox1.itemIndex(), 1);
    EXPECT_EQ(form.ComboBox1.text(), "A");
}

TEST_F(ColorListTest, DeletingTheOnlyEntryShowsWhite) {
    enableLists();
    add("Sky", "#87CEEB");
    form.ComboBox1.userSelect(0);
    // Stops the test if choosing the entry did not paint it, since Shape1 starts white and the
    // white expected below would then prove nothing.
    ASSERT_EQ(form.Shape1.brushColor(), 0xEBCE87u);
    form.DelFrLstBtn.userClick();

    EXPECT_THAT(entries(), IsEmpty());
    EXPECT_EQ(form.ComboBox1.itemIndex(), -1);
    EXPECT_EQ(form.Edit1.text(), "#FFFFFF");
    EXPECT_EQ(form.Shape1.brushColor(), kWhite);
    EXPECT_EQ(form.state.backgroundColor, kWhite);
    // The channel fields changed during the refresh, and their handlers emptied the name.
    EXPECT_EQ(form.ComboBox1.text(), "");
    EXPECT_THAT(platform.boxes, IsEmpty());
}

TEST_F(ColorListTest, DeletingWithATypedNameAndNoSelectionFailsAndChangesNothing) {
    enableLists();
    add("A", "#110000");
    add("B", "#220000");
    // Typing an entry's name does not select it, and adding selected nothing either, so there is
    // no selection. Deleting goes by the selected index and not by the name, and fails before the
    // list or the colour changes.
    form.ComboBox1.userType("A");
    form.Edit1.setText("#220000");
    const testing::FormSnapshot before = snapshot(form);
    form.DelFrLstBtn.userClick();

    EXPECT_EQ(platform.errors(), std::vector<Text> { "List index out of bounds." });
    EXPECT_EQ(changedKeys(before, snapshot(form)), Changes {});
}

TEST_F(ColorListTest, DeletingWithoutANameWarnsAndChangesNothing) {
    enableLists();
    add("A", "#110000");
    form.ComboBox1.userSelect(0);
    // Typing leaves row 0 selected, so the empty name alone brings the warning. The name is
    // checked before the selection is used.
    form.ComboBox1.userType("");
    const testing::FormSnapshot before = snapshot(form);
    form.DelFrLstBtn.userClick();

    EXPECT_EQ(platform.warnings(),
        std::vector<Text> {
            "There is no currently displayed custom color to delete from the list." });
    EXPECT_THAT(platform.errors(), IsEmpty());
    EXPECT_EQ(changedKeys(before, snapshot(form)), Changes {});
}

TEST_F(ColorListTest, ChoosingAnEntryByNameEndsOnTheLastEntryWithItsColor) {
    enableLists();
    add("Red", "#FF0000");
    add("Green", "#00FF00");
    add("Scarlet", "#FF0000");
    // Choosing Red shows its colour, and the refresh then looks that colour up in the list. Rows 0
    // and 2 both match and the last match wins, so the selection moves on to Scarlet.
    form.ComboBox1.userSelect(0);

    EXPECT_EQ(form.Edit1.text(), "#FF0000");
    EXPECT_EQ(form.Shape1.brushColor(), 0x0000FFu);
    EXPECT_EQ(form.ComboBox1.itemIndex(), 2);
    EXPECT_EQ(form.ComboBox1.text(), "Scarlet");
}

TEST_F(ColorListTest, LowerCaseColorTextMatchesTheColorOnDisplay) {
    enableLists();
    add("Red", "#ff0000");
    add("Other", "#00FF00");
    form.ComboBox1.userType("");
    // Takes the display to #FF00FF, which no entry has; the next edit gives #FF0000. That edit
    // empties the name through the field's handler, and the lookup at the end of the refresh then
    // fills in Red.
    form.Gval.userEdit("0");
    form.Bval.userEdit("0");

    EXPECT_EQ(form.Edit1.text(), "#FF0000");
    EXPECT_EQ(form.ComboBox1.itemIndex(), 0);
    EXPECT_EQ(form.ComboBox1.text(), "Red");
}

TEST_F(ColorListTest, NoMatchLeavesTheNameAndSelection) {
    enableLists();
    add("Red", "#FF0000");
    form.ComboBox1.userSelect(0);
    form.ComboBox1.userType("typed");
    form.Edit1.setText("#123456");
    // Called directly, without a refresh, so that no channel handler can empty the name first.
    form.matchListEntry();
    EXPECT_EQ(form.ComboBox1.itemIndex(), 0);
    EXPECT_EQ(form.ComboBox1.text(), "typed");
}

TEST_F(ColorListTest, DoubleClickShowsTheRowsColorAndTheBlankRowFails) {
    enableLists();
    add("Sky", "#87CEEB");
    // Empties the name, so that "Sky" below must have been put there by the double click.
    form.ComboBox1.userType("");
    form.StringGrid1.userDoubleClickRow(0);
    EXPECT_EQ(form.Edit1.text(), "#87CEEB");
    EXPECT_EQ(form.Shape1.brushColor(), 0xEBCE87u);
    EXPECT_EQ(form.ComboBox1.text(), "Sky");
    EXPECT_THAT(platform.boxes, IsEmpty());

    // Row 1 is the blank row below the only entry. Its empty colour text is copied to Edit1 before
    // the refresh tries to read it, so Edit1 stays empty while the fields and samples keep Sky;
    // 135 is 0x87.
    form.StringGrid1.userDoubleClickRow(1);
    EXPECT_EQ(form.Edit1.text(), "");
    EXPECT_EQ(platform.errors(), std::vector<Text> { "'$' is not a valid integer value." });
    // The refresh stopped before it changed anything.
    EXPECT_EQ(form.Rval.text(), "135");
    EXPECT_EQ(form.Shape1.brushColor(), 0xEBCE87u);
}

TEST_F(ColorListTest, FullListViewOpensAndCloses) {
    enableLists();
    form.ViewLstBtn.userClick();
    EXPECT_EQ(form.Form1.width(), 560);
    EXPECT_EQ(form.ViewLstBtn.text(), "Close Full List");
    form.ViewLstBtn.userClick();
    EXPECT_EQ(form.Form1.width(), 292);
    EXPECT_EQ(form.ViewLstBtn.text(), "View Full List");
    EXPECT_EQ(form.Form1.height(), 380);
}

TEST_F(ColorListTest, FullListViewClosesFromAnyWidthOfAtLeast320) {
    enableLists();
    // The button goes by the window's width and not by whether the view was opened: 320 counts as
    // open though the button was not pressed before, and 319 counts as closed.
    form.Form1.setWidth(320);
    form.ViewLstBtn.userClick();
    EXPECT_EQ(form.Form1.width(), 292);
    form.Form1.setWidth(319);
    form.ViewLstBtn.userClick();
    EXPECT_EQ(form.Form1.width(), 560);
}

TEST_F(ColorListTest, DisablingTheListsClosesTheFullListViewBeforeHidingTheNameBox) {
    enableLists();
    form.ViewLstBtn.userClick();
    // 0 stands for not hidden yet, so that only the first notice with the box hidden is recorded
    // and later ones do not overwrite it.
    int widthWhenHidden = 0;
    Text captionWhenHidden;
    // The connection has to be kept in a variable: the listener is disconnected when it is
    // destroyed.
    const Connection watch = form.ComboBox1.viewChanged.connect([&] {
        if (!form.ComboBox1.visible() && widthWhenHidden == 0) {
            widthWhenHidden = form.Form1.width();
            captionWhenHidden = form.ViewLstBtn.text();
        }
    });
    // The handler itself, outside a user action's unit, so that each change reaches the view as
    // it is made.
    form.EnableLists1Click();
    EXPECT_EQ(widthWhenHidden, 292);
    EXPECT_EQ(captionWhenHidden, "View Full List");
    EXPECT_FALSE(form.ComboBox1.visible());
}

// What a scan of every row would leave selected and shown, for checking the lookup against.
struct Shown {
    int index;
    Text name;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& shown, std::ostream* out) {
    *out << shown.index << " '" << shown.name << "'";
}

// Compares without regard to case, for the letters a to z only. Bytes above 0x7F are left alone:
// 0xE9 and 0xC9 also differ by 32 but do not match.
bool sameColorText(std::string_view a, std::string_view b) {
    const auto fold = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (fold(a[i]) != fold(b[i]))
            return false;
    }
    return true;
}

// Starts from what is shown now and returns that when nothing matches. The loop does not stop at a
// match, so the last one wins.
Shown scanResult(const TForm1& form, Shown shown) {
    const StringGrid& grid = form.StringGrid1;
    // A single row is the blank one, so the list is empty and even an empty text must match
    // nothing.
    if (grid.rowCount() <= 1)
        return shown;
    for (int row = 0; row < grid.rowCount(); ++row) {
        if (sameColorText(form.Edit1.text(), grid.cell(1, row))) {
            // The blank row takes part in the scan but has no item in the combo box. With 7
            // entries an empty text matches row 7, which gives the index -1.
            shown.index = row < form.ComboBox1.count() ? row : -1;
            shown.name = form.ComboBox1.item(row).text();
        }
    }
    return shown;
}

TEST_F(ColorListTest, LookupAgreesWithAScanAfterRowsAreRewritten) {
    enableLists();
    add("A", "#FF0000");
    add("B", "#0000FF");
    add("C", "#ff0000");
    add("D", "#00FF00");
    add("E", "#FF0000");
    // Bytes outside ASCII, to check that the lookup folds case for a to z only; the \xC9 text
    // below must not find this entry.
    add("F", "#\xE9\xE9\xE9\xE9\xE9\xE9");
    add("G", "#00ff00");
    // Deleting B moves every later row up; adding after it rewrites the last row.
    form.ComboBox1.userSelect(1);
    form.DelFrLstBtn.userClick();
    add("H", "#0000FF");
    ASSERT_THAT(platform.boxes, IsEmpty());

    for (const Text color : { "#FF0000", "#ff0000", "#00FF00", "#0000FF", "#123456",
             "#\xE9\xE9\xE9\xE9\xE9\xE9", "#\xC9\xC9\xC9\xC9\xC9\xC9", "" }) {
        SCOPED_TRACE(color);
        // Each round starts from the same selection and a name that no entry has, so a text
        // without a match must leave 3 and "typed". Both spellings of #FF0000 end on E at 3,
        // #00FF00 on G at 5.
        const Shown before { 3, "typed" };
        form.ComboBox1.setItemIndex(before.index);
        form.ComboBox1.setText(before.name);
        form.Edit1.setText(color);
        const Shown expected = scanResult(form, before);
        form.matchListEntry();
        EXPECT_EQ((Shown { form.ComboBox1.itemIndex(), form.ComboBox1.text() }), expected);
    }
    // The moved rows are found where they now are.
    form.Edit1.setText("#0000ff");
    form.matchListEntry();
    EXPECT_EQ(form.ComboBox1.itemIndex(), 6);
    EXPECT_EQ(form.ComboBox1.text(), "H");
}

TEST_F(ColorListTest, LookupDoesNothingOnAnEmptyList) {
    enableLists();
    form.ComboBox1.userType("typed");
    // An empty text would match the blank row's empty colour. The lookup must leave out a list
    // with no entries, or the typed name would be replaced.
    form.Edit1.setText("");
    const testing::FormSnapshot before = snapshot(form);
    form.matchListEntry();
    EXPECT_EQ(changedKeys(before, snapshot(form)), Changes {});
}

} // namespace
} // namespace huemill
