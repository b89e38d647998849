// The notification rules and failure units of the control models.
#include "tests/support/fake_platform.h"
#include "toolkit/application.h"
#include "toolkit/clickable.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit_box.h"
#include "toolkit/menu_item.h"
#include "toolkit/program_error.h"
#include "toolkit/radio_button.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/string_grid.h"
#include "toolkit/window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace huemill {
namespace {

// Gives the control tests a fake platform, an application in code page 1252 and a list of strings.
// Handlers append to that list, so one comparison checks which handlers ran, in which order and
// with what values. The platform is declared before the application because the application is
// constructed with it and must be destroyed first.
class ToolkitTest : public ::testing::Test {
protected:
    // The title is longer than a message box caption may be, so the caption check can see it cut
    // from 70 bytes to 63.
    ToolkitTest() { app.setTitle(Text(70, 'T')); }
    testing::FakePlatform platform;
    Application app { platform, *findCodePage(1252) };
    std::vector<std::string> calls;
};

// Setter and user edit follow the same rule: the handler runs when the new text differs from the
// held one. "0255" arrives from code and then from the user, yet is recorded once.
TEST_F(ToolkitTest, EditBoxRunsItsHandlerOnlyWhenTheTextChanges) {
    EditBox edit { app, "edit" };
    edit.setText("255");
    edit.onChange = [&] { calls.push_back("change:" + edit.text()); };
    edit.setText("255");
    EXPECT_TRUE(calls.empty());
    edit.setText("0255");
    edit.userEdit("0255");
    edit.userEdit("1");
    EXPECT_EQ(calls, (std::vector<std::string> { "change:0255", "change:1" }));
}

// What reaches a control while a command waits (a screen reader presses a button or a menu item,
// which the window's input hold cannot see) starts nothing; afterwards it works again.
TEST_F(ToolkitTest, NoUserActionRunsWhileACommandWaits) {
    Button button { app, "button" };
    MenuItem item { app, "item" };
    EditBox edit { app, "edit" };
    button.onClick = [&] { calls.push_back("button"); };
    item.onClick = [&] { calls.push_back("item"); };
    edit.onChange = [&] { calls.push_back("edit"); };
    // The lambda runs while the platform is busy with a command, so all three user actions are
    // dropped. They are not queued either: after the command, the list holds just the click made
    // then.
    app.platform().run([&] {
        button.userClick();
        item.userClick();
        edit.userEdit("12");
    });
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(edit.text(), "");
    button.userClick();
    EXPECT_EQ(calls, (std::vector<std::string> { "button" }));
}

TEST_F(ToolkitTest, TextsAreCutTo255BytesUnlessTheControlHasALimitOfItsOwn) {
    EditBox edit { app, "edit" };
    edit.setText(Text(300, 'x'));
    EXPECT_EQ(edit.text(), Text(255, 'x'));
    // The third argument replaces the default limit of 255, and it cuts texts from code and from
    // the user alike.
    EditBox shortEdit { app, "short", 8 };
    shortEdit.setText(Text(300, 'x'));
    EXPECT_EQ(shortEdit.text(), Text(8, 'x'));
    shortEdit.userEdit("abcdefghij");
    EXPECT_EQ(shortEdit.text(), "abcdefgh");
    Label label { app, "label", 3 };
    label.setText("Sample");
    EXPECT_EQ(label.text(), "Sam");
}

TEST(ControlLimitTest, ACutKeepsALetterWithItsMarksOrLeavesItOut) {
    testing::FakePlatform platform;
    Application app { platform, *findCodePage(1258) };
    EditBox name { app, "name", 4 };
    int changes = 0;
    name.onChange = [&] { ++changes; };
    // The limit counts bytes, not shown letters: H, the two bytes of the marked letter and n make
    // 4, so the g is dropped.
    name.userEdit("H\xF4\xCCng");
    EXPECT_EQ(name.text(), "H\xF4\xCCn");
    name.setText("abc");
    // Setting "abc" ran the handler, so the count starts again before the edit that must not run
    // it.
    changes = 0;
    // At the limit, the letter typed with its mark does not go in as its base letter alone.
    name.userEdit("abc\xF4\xCC");
    EXPECT_EQ(name.text(), "abc");
    EXPECT_EQ(changes, 0);
    // A mark typed after the last letter that fits is not taken; the letter stays.
    name.userEdit("abc\xF4");
    changes = 0;
    // These are the same five bytes as in the edit that left "abc", but now the box already holds
    // the base letter. Cutting the new text by itself would take that letter away, so the result
    // depends on the text held before the edit.
    name.userEdit("abc\xF4\xCC");
    EXPECT_EQ(name.text(), "abc\xF4");
    EXPECT_EQ(changes, 0);
    // Items and cells are cut the same way.
    ComboBox combo { app, "combo", 4 };
    combo.addItem(SharedText(Text("abc\xF4\xCC")));
    EXPECT_EQ(combo.item(0), "abc");
    StringGrid grid { app, "grid", { 4 } };
    grid.setRowCount(1);
    grid.setCell(0, 0, SharedText(Text("abc\xF4\xCC")));
    EXPECT_EQ(grid.cell(0, 0), "abc");
}

TEST_F(ToolkitTest, ComboBoxItemsAndGridColumnsAreCutToTheirLimits) {
    ComboBox combo { app, "combo", 4 };
    combo.userType("abcdef");
    combo.addItem(SharedText(Text("ghijkl")));
    EXPECT_EQ(combo.text(), "abcd");
    EXPECT_EQ(combo.item(0), "ghij");
    combo.setItems({ SharedText(Text("mnopqr")), SharedText(Text("st")) });
    EXPECT_EQ(combo.item(0), "mnop");
    EXPECT_EQ(combo.item(1), "st");

    // Each number is the limit of one column, and cells are addressed column first, then row. The
    // same eight bytes therefore end as "abcdef" in column 1, while column 0 keeps four bytes.
    StringGrid grid { app, "grid", { 4, 6 } };
    grid.setRowCount(2);
    grid.setCell(0, 0, SharedText(Text("abcdefgh")));
    grid.setCell(1, 0, SharedText(Text("abcdefgh")));
    // Replaces column 0 from the top row down, one text per row, and leaves column 1 as it was.
    grid.setColumn(0, { SharedText(Text("ijklmnop")), SharedText(Text("q")) });
    EXPECT_EQ(grid.cell(1, 0), "abcdef");
    EXPECT_EQ(grid.cell(0, 0), "ijkl");
    EXPECT_EQ(grid.cell(0, 1), "q");
}

TEST_F(ToolkitTest, CodeSetEditHandlerIsAUnitOfItsOwn) {
    EditBox edit { app, "edit" };
    // The error stays inside the handler's own unit: it becomes an error box and setText returns
    // normally, so the line after the setter runs.
    edit.onChange = [] { throw ProgramError(ErrorKind::notAnInteger, "bad"); };
    edit.setText("x");
    calls.push_back("setter goes on");
    EXPECT_EQ(calls.size(), 1u);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].kind, "error");
    EXPECT_EQ(platform.boxes[0].caption, Text(63, 'T'));
    // The box ends the message with a full stop that the thrown text lacks.
    EXPECT_EQ(platform.boxes[0].message, "bad.");
}

TEST_F(ToolkitTest, ScrollBarClampsAndFailsWithinTheSettersUnit) {
    ScrollBar bar { app, "bar" };
    // The arguments are minimum, maximum, position, line step and page step.
    bar.configure(0, 255, 250, 1, 10);
    bar.onChange = [&] { calls.push_back(std::to_string(bar.position())); };
    bar.setPosition(300);
    // 300 is clamped to 255, which the bar already holds, so the repeated call records nothing.
    // Then -5 is clamped to 0.
    bar.setPosition(300);
    bar.setPosition(-5);
    EXPECT_EQ(calls, (std::vector<std::string> { "255", "0" }));

    bar.onChange = [] { throw ProgramError(ErrorKind::notAnInteger, "bar failed"); };
    // Unlike the edit box, the scroll bar lets its handler's error pass through the setter. It
    // ends the whole surrounding unit, which shows the box, so the last recorded call is still
    // "0".
    app.runUnit([&] {
        bar.setPosition(7);
        calls.push_back("not reached");
    });
    EXPECT_EQ(calls.back(), "0");
    EXPECT_EQ(platform.errors(), std::vector<Text> { "bar failed." });
}

TEST_F(ToolkitTest, UserScrollingMovesByLineAndPageSteps) {
    ScrollBar bar { app, "bar" };
    bar.configure(1, 100, 50, 1, 5);
    bar.userLineStep(+1);
    EXPECT_EQ(bar.position(), 51);
    // The sign gives the direction and the configured page step the distance: 51 - 5 = 46.
    bar.userPageStep(-1);
    EXPECT_EQ(bar.position(), 46);
    bar.setEnabled(false);
    bar.userMoveTo(10);
    EXPECT_EQ(bar.position(), 46);
}

TEST_F(ToolkitTest, RadioButtonsUncheckTheirSiblingsWithoutHandlers) {
    RadioGroup group;
    RadioButton first { app, "first", group };
    RadioButton second { app, "second", group };
    // Checked before the handlers are assigned, so this call leaves no entry in the list.
    first.setChecked(true);
    first.onClick = [&] { calls.push_back("first"); };
    second.onClick = [&] { calls.push_back("second"); };
    second.userClick();
    // Clicking a button that is already checked does not run its handler again.
    second.userClick();
    EXPECT_FALSE(first.checked());
    EXPECT_TRUE(second.checked());
    // Checking from code does run the button's own handler; the sibling that loses its check stays
    // silent.
    first.setChecked(true);
    EXPECT_EQ(calls, (std::vector<std::string> { "second", "first" }));
    EXPECT_FALSE(second.checked());
}

TEST_F(ToolkitTest, ComboBoxClickRunsOnlyOnTheUsersSelection) {
    ComboBox combo { app, "combo" };
    combo.onClick
        = [&] { calls.push_back(std::to_string(combo.itemIndex()) + ":" + combo.text()); };
    combo.addItem("Sky");
    combo.addItem("Brick");
    combo.setItemIndex(0);
    combo.setText("typed");
    combo.userType("typed more");
    EXPECT_TRUE(calls.empty());
    combo.userSelect(1);
    EXPECT_EQ(calls, std::vector<std::string> { "1:Brick" });
    // An index past the two items clears the selection instead of throwing, and reading such an
    // item gives an empty text.
    combo.setItemIndex(5);
    EXPECT_EQ(combo.itemIndex(), -1);
    EXPECT_EQ(combo.item(5), "");
}

TEST_F(ToolkitTest, ComboBoxLimitsAndIndexErrors) {
    ComboBox combo { app, "combo" };
    combo.setItems(std::vector<SharedText>(ComboBox::kMaxItems, "x"));
    // The inner try checks the message and throws the error on, so that the outer macro can still
    // check its type.
    EXPECT_THROW(
        {
            try {
                combo.addItem("one more");
            } catch (const ProgramError& error) {
                EXPECT_EQ(error.message(), "Unable to insert a line");
                throw;
            }
        },
        ProgramError);
    // Valid indexes end at kMaxItems - 1, so this is the first one past the end.
    EXPECT_THROW(combo.deleteItem(ComboBox::kMaxItems), ProgramError);
    combo.setItemIndex(3);
    // Removing an item before the selected one moves the index from 3 to 2, so the same item stays
    // selected. Removing the selected item itself leaves no selection.
    combo.deleteItem(1);
    EXPECT_EQ(combo.itemIndex(), 2);
    combo.deleteItem(2);
    EXPECT_EQ(combo.itemIndex(), -1);
}

TEST_F(ToolkitTest, GridRowsAndDoubleClickBelowTheLastRow) {
    StringGrid grid { app, "grid", { kMaxTextLength, kMaxTextLength } };
    grid.setRowCount(3);
    grid.setCell(1, 2, "#FF0000");
    grid.onDblClick = [&] { calls.push_back(std::to_string(grid.row())); };
    grid.userDoubleClickRow(2);
    // Row 7 is below the three rows, so the double click counts for the last one, row 2.
    grid.userDoubleClickRow(7);
    EXPECT_EQ(calls, (std::vector<std::string> { "2", "2" }));
    // Dropping row 2 discards its cells and moves the current row to 1. Adding a row again brings
    // back neither the text nor the old position.
    grid.setRowCount(2);
    EXPECT_EQ(grid.cell(1, 2), "");
    grid.setRowCount(3);
    EXPECT_EQ(grid.cell(1, 2), "");
    EXPECT_EQ(grid.row(), 1);
}

TEST_F(ToolkitTest, ShortcutsRunEnabledItemsOnly) {
    Window window { app, "window" };
    MenuItem copy { window, "copy" };
    copy.setShortcut("Ctrl+C");
    copy.onClick = [&] { calls.push_back("copy"); };
    EXPECT_TRUE(window.userShortcut("Ctrl+C"));
    copy.setEnabled(false);
    // The result tells whether an item has this shortcut, not whether its handler ran: a disabled
    // item still claims the key.
    EXPECT_TRUE(window.userShortcut("Ctrl+C"));
    copy.userClick();
    EXPECT_FALSE(window.userShortcut("Ctrl+V"));
    EXPECT_EQ(calls, std::vector<std::string> { "copy" });
}

TEST_F(ToolkitTest, WindowFindsItsControlsByNameAndKind) {
    Window window { app, "window" };
    EditBox edit { window, "edit" };
    Button button { window, "button" };
    // Controls are listed in the order they were constructed. The window is not in its own list,
    // though it can be found by its name.
    EXPECT_EQ(window.controls(), (std::vector<Control*> { &edit, &button }));
    EXPECT_EQ(&window.control<EditBox>("edit"), &edit);
    EXPECT_EQ(&window.control("window"), &window);
    // A typo or a wrong kind fails at once and says which control was asked for.
    EXPECT_THAT([&] { window.control("edti"); },
        ::testing::ThrowsMessage<std::logic_error>(::testing::HasSubstr("edti")));
    EXPECT_THAT([&] { window.control<EditBox>("button"); },
        ::testing::ThrowsMessage<std::logic_error>(
            ::testing::HasSubstr("button is a huemill::Button, not a huemill::EditBox")));
}

TEST_F(ToolkitTest, DisabledControlsIgnoreTheUser) {
    Button button { app, "button" };
    button.onClick = [&] { calls.push_back("click"); };
    button.setEnabled(false);
    // A click on a disabled button is lost, not kept for later: enabling the button adds no entry,
    // so one click is recorded.
    button.userClick();
    button.setEnabled(true);
    button.userClick();
    EXPECT_EQ(calls, std::vector<std::string> { "click" });
}

} // namespace
} // namespace huemill
