// The File menu's list commands on the main window: saving the list through the save dialog,
// loading a pair through the open dialog, the dialogs' settings, and what a failed load leaves.
#include "tests/support/list_form_fixture.h"
#include "toolkit/clickable.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit_box.h"
#include "toolkit/menu_item.h"
#include "toolkit/string_grid.h"

#include <gmock/gmock.h>
#include <optional>

namespace huemill {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using testing::ListState;

class ListFileCommandsTest : public testing::ListFormTest {
protected:
    // Sky and Brick, with a name typed and the colour shown that neither entry has.
    void addExample() {
        // A click toggles the lists, so this one leaves them enabled, and a test that clicks
        // EnableLists1 again after addExample() has them disabled.
        form.EnableLists1.userClick();
        add("Sky", "#87CEEB");
        add("Brick", "#B22222");
        // Both values are part of what list() returns, so a command that refreshed the form from
        // an entry would make the snapshots differ.
        form.ComboBox1.userType("typed");
        form.Edit1.setText("#010203");
    }
    bool listsEnabled() const {
        // The caption names what the next click will do, so "Disable" means that the lists are on
        // now.
        return form.EnableLists1.text() == "Disable &Lists" && form.Save1.enabled()
            && form.Label1.visible() && form.ComboBox1.visible() && form.AddToLstBtn.enabled()
            && form.DelFrLstBtn.enabled() && form.ViewLstBtn.enabled();
    }
    std::string bytes(const std::string& name) const { return testing::readBytes(path(name)); }
    void write(const std::string& name, const std::string& content) const {
        testing::writeBytes(path(name), content);
    }
};

TEST_F(ListFileCommandsTest, SavesTheExampleByteForByteAndChangesNothing) {
    addExample();
    const ListState before = list();
    save(path("WARM.clr"));

    EXPECT_EQ(bytes("WARM.clr"), "Sky\r\nBrick\r\n");
    // The table has one row more than the list has entries, and its empty colour is written too:
    // two entries give three lines, the last one empty.
    EXPECT_EQ(bytes("WARM.hex"), "#87CEEB\r\n#B22222\r\n\r\n");
    EXPECT_EQ(list(), before);
    EXPECT_THAT(platform.boxes, IsEmpty());
}

TEST_F(ListFileCommandsTest, DialogsCarryTheirSettingsAndTheNameLastChosenInThem) {
    form.EnableLists1.userClick();
    save(path("saved.clr"));
    form.Save1.userClick(); // cancelled
    // A valid pair for an empty list: no names, and one empty colour for the single row that
    // remains. The open must succeed for its name to be checked as the next preset.
    write("opened.clr", "");
    write("opened.hex", "\r\n");
    open(path("opened.clr"));
    form.Open1.userClick(); // cancelled

    ASSERT_EQ(platform.fileRequests.size(), 4u);
    const auto expectRequest = [&](std::size_t i, FileDialogRequest::Kind kind,
                                   const Text& description, const std::string& preset) {
        const FileDialogRequest& request = platform.fileRequests[i];
        EXPECT_EQ(request.kind, kind) << i;
        EXPECT_EQ(request.defaultExtension, "clr") << i;
        EXPECT_EQ(request.filterDescription, description) << i;
        EXPECT_EQ(request.filterPattern, "*.clr") << i;
        EXPECT_EQ(request.presetFileName, preset) << i;
    };
    expectRequest(0, FileDialogRequest::Kind::Save, "HML Color Lists", "");
    expectRequest(1, FileDialogRequest::Kind::Save, "HML Color Lists", path("saved.clr"));
    // Still empty although saved.clr was chosen before: the save and open dialogs each remember
    // their own last name.
    expectRequest(2, FileDialogRequest::Kind::Open, "HML Color lists", "");
    expectRequest(3, FileDialogRequest::Kind::Open, "HML Color lists", path("opened.clr"));
}

TEST_F(ListFileCommandsTest, CancellingChangesNothing) {
    addExample();
    const ListState before = list();
    form.Save1.userClick();
    EXPECT_TRUE(std::filesystem::is_empty(folder.root()));

    form.EnableLists1.userClick(); // disabled, so that a load would show
    form.Open1.userClick();
    // ListState does not tell whether the lists are enabled, so the caption and the visible box
    // are checked apart from the snapshot.
    EXPECT_EQ(form.EnableLists1.text(), "Enable &Lists");
    EXPECT_FALSE(form.ComboBox1.visible());

    EXPECT_EQ(platform.fileRequests.size(), 2u);
    EXPECT_EQ(list(), before);
    EXPECT_THAT(platform.boxes, IsEmpty());
}

// Each row sets either missingFile or message and leaves the other null. The files are always
// called NEW.clr and NEW.hex.
struct FailedLoadCase {
    const char* label;
    std::optional<std::string> namesFile; // no value: the file is missing
    std::optional<std::string> valuesFile;
    const char* missingFile; // named in the message, or null for a message of its own
    const char* message;
};

void PrintTo(const FailedLoadCase& test, std::ostream* out) {
    *out << test.label;
}

class FailedLoadTest : public ListFileCommandsTest,
                       public ::testing::WithParamInterface<FailedLoadCase> { };

TEST_P(FailedLoadTest, EnablesTheListsAndLeavesTheListAsItWas) {
    const FailedLoadCase& test = GetParam();
    addExample();
    // Puts index 1 into the snapshot. A load that succeeds leaves -1, so a selection dropped on
    // the way to a failure would show.
    form.ComboBox1.userSelect(1);
    // Disables the lists again, so that listsEnabled() can hold afterwards only if the failed load
    // itself turned them on.
    form.EnableLists1.userClick();
    const ListState before = list();
    if (test.namesFile)
        write("NEW.clr", *test.namesFile);
    if (test.valuesFile)
        write("NEW.hex", *test.valuesFile);
    open(path("NEW.clr"));

    EXPECT_TRUE(listsEnabled());
    EXPECT_EQ(list(), before);
    // Only the chosen branch is evaluated, so a null message never reaches Text. The full stop is
    // left off here and added in the comparison of the box.
    const Text message
        = test.missingFile ? "Cannot open file " + path(test.missingFile) : Text(test.message);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].kind, "error");
    EXPECT_EQ(platform.boxes[0].caption, "Huemill - Final Beta");
    EXPECT_EQ(platform.boxes[0].message, message + ".");
}

std::string manyNames(int count) {
    std::string names;
    for (int i = 0; i < count; ++i)
        names += "n\r\n";
    return names;
}

// The last three rows fail at different points. One name above kMaxItems is too many; 4096 bytes
// without a line feed stop the names file after a good first line; and in the last row the names
// are fine but the values fail. Carriage returns are line ends in themselves, yet a full buffer of
// them with no line feed is still refused.
INSTANTIATE_TEST_SUITE_P(ListFileCommands, FailedLoadTest,
    ::testing::Values(
        FailedLoadCase { "MissingNamesFile", std::nullopt, "#FFFFFF\r\n", "NEW.clr", nullptr },
        FailedLoadCase { "MissingValuesFile", "Red\r\n", std::nullopt, "NEW.hex", nullptr },
        FailedLoadCase { "TooManyNames", manyNames(ComboBox::kMaxItems + 1), "\r\n", nullptr,
            "Unable to insert a line" },
        FailedLoadCase { "NameLineTooLong", "Red\r\n" + std::string(4096, 'x'), "\r\n", nullptr,
            "Line too long" },
        FailedLoadCase { "ValueLineTooLong", "Red\r\n", "#FF0000\r" + std::string(4096, '\r'),
            nullptr, "Line too long" }),
    [](const auto& row) { return std::string(row.param.label); });

TEST_F(ListFileCommandsTest, LoadingKeepsEachLineOnItsRowAndDoesNotRefresh) {
    addExample();
    // With four entries the old table has colours in rows 0 to 3. The first load below brings four
    // rows but only two colour lines, so #FFD700 and #00FF00 would stay in rows 2 and 3 if they
    // were not cleared.
    add("Gold", "#FFD700");
    add("Lime", "#00FF00");
    form.ComboBox1.userSelect(0);
    form.ComboBox1.userType("typed");
    // The colour of a loaded entry: a refresh would select it and show its name.
    form.Edit1.setText("#FF0000");
    const Color color = form.state.currentColor;
    write("rgb.clr", "Red\r\n\r\nBlue\r\n");
    // Too few colour lines for the rows; the rows of the old list must not show through.
    write("rgb.hex", "#FF0000\r\n\r\n");
    open(path("rgb.clr"));

    EXPECT_THAT(platform.boxes, IsEmpty());
    // The empty second name keeps its row, so Blue stays on the third. The selection is dropped to
    // -1, while the typed name and the shown colour stay.
    EXPECT_EQ(list(),
        (ListState { { "Red", "", "Blue" }, -1, "typed", { "Red", "", "Blue", "" },
            { "#FF0000", "", "", "" }, "#FF0000" }));
    EXPECT_EQ(form.state.currentColor, color);

    // Five lines for four rows: the empty fourth line fills the extra row, and #SURPLUS has no row
    // to go to.
    write("rgb.hex", "#FF0000\r\n#00FF00\r\n#0000FF\r\n\r\n#SURPLUS\r\n");
    open(path("rgb.clr"));
    EXPECT_THAT(form.StringGrid1.column(1), ElementsAre("#FF0000", "#00FF00", "#0000FF", ""));
}

// A name is stored once, whether added or loaded: the name box's item and the table's cell
// hold the same bytes.
TEST_F(ListFileCommandsTest, TheNameBoxAndTheTableShareEachName) {
    form.EnableLists1.userClick();
    add("Sky blue at noon", "#87CEEB");
    EXPECT_EQ(form.ComboBox1.item(0).view().data(), form.StringGrid1.cell(0, 0).view().data());
    write("long.clr", Text(Form1Controls::kMaxNameLength, 'n') + "\r\nBrick red, dark\r\n");
    write("long.hex", "#000000\r\n#B22222\r\n\r\n");
    open(path("long.clr"));
    ASSERT_EQ(form.ComboBox1.count(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(form.ComboBox1.item(i), form.StringGrid1.cell(0, i));
        EXPECT_EQ(form.ComboBox1.item(i).view().data(), form.StringGrid1.cell(0, i).view().data());
    }
    // Either control replaces its own text; the other keeps its.
    form.StringGrid1.setCell(0, 1, "Changed in the table");
    EXPECT_EQ(form.ComboBox1.item(1), "Brick red, dark");
}

// The longest name is one limit for the name box, the table and the names file: it is saved and
// comes back whole in a fresh window, and a byte more is cut to it, typed or read from a file.
TEST_F(ListFileCommandsTest, TheLongestNameComesBackWholeAndOneByteMoreIsCut) {
    const Text longest(Form1Controls::kMaxNameLength, 'n');
    form.EnableLists1.userClick();
    add(longest + "x", "#000000");
    EXPECT_EQ(form.ComboBox1.item(0), longest);
    save(path("long.clr"));
    EXPECT_EQ(bytes("long.clr"), longest + "\r\n");
    write("longer.clr", longest + "x\r\n");
    write("longer.hex", "#000000\r\n\r\n");

    for (const char* names : { "long.clr", "longer.clr" }) {
        testing::FakePlatform freshPlatform;
        Program fresh { freshPlatform, *findCodePage(1252) };
        freshPlatform.fileReplies.push_back(path(names));
        fresh.form.Open1.userClick();
        EXPECT_THAT(freshPlatform.boxes, IsEmpty()) << names;
        EXPECT_THAT(fresh.form.ComboBox1.items(), ElementsAre(longest)) << names;
        EXPECT_THAT(fresh.form.StringGrid1.column(0), ElementsAre(longest, "")) << names;
    }
}

TEST_F(ListFileCommandsTest, ARoundTripGivesBackTheSameList) {
    form.EnableLists1.userClick();
    add(" Sky blue ", "#87CEEB");
    add("Caf\xE9 \x80\xFF", "#ff0000");
    add(Text(Form1Controls::kMaxNameLength, 'n'), "#000000");
    save(path("round.clr"));
    const std::vector<SharedText> items = form.ComboBox1.items();
    const std::vector<SharedText> names = form.StringGrid1.column(0);
    const std::vector<SharedText> colors = form.StringGrid1.column(1);

    add("Extra", "#FFFFFF");
    form.ComboBox1.userSelect(0);
    form.DelFrLstBtn.userClick();
    open(path("round.clr"));

    EXPECT_THAT(platform.boxes, IsEmpty());
    EXPECT_EQ(form.ComboBox1.items(), items);
    EXPECT_EQ(form.StringGrid1.column(0), names);
    EXPECT_EQ(form.StringGrid1.column(1), colors);
    EXPECT_EQ(form.ComboBox1.itemIndex(), -1);
}

} // namespace
} // namespace huemill
