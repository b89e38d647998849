// The one undo step the edit box and combo box models keep: a run of typed characters is one
// step, undoing toggles, a text set from code (or by choosing an item) ends the step, an edit
// the model refuses keeps it, and a read-only box takes no undo.
#include "tests/support/fake_platform.h"
#include "toolkit/application.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit_box.h"

#include <gtest/gtest.h>

namespace huemill {
namespace {

// The user typed at the caret, or over the selection from anchor to caret.
FieldEdit typing(const FieldState& before, const Text& typed) {
    const std::size_t start = std::min(before.anchor, before.caret);
    const std::size_t end = std::max(before.anchor, before.caret);
    Text text = before.text.substr(0, start) + typed + before.text.substr(end);
    const std::size_t caret = start + typed.size();
    return { before, { std::move(text), caret, caret }, typed };
}

// The user deleted the character after the caret.
FieldEdit deleting(const FieldState& before) {
    Text text = before.text;
    text.erase(before.caret, 1);
    return { before, { std::move(text), before.caret, before.caret }, {} };
}

FieldState at(const Text& text, std::size_t caret) {
    return { text, caret, caret };
}

struct RunCase {
    const char* name;
    std::vector<FieldEdit> edits; // from the text "255"
    FieldState undone;
};

class EditUndoTest : public ::testing::TestWithParam<RunCase> {
protected:
    testing::FakePlatform platform;
    Application app { platform, *findCodePage(1252) };
};

TEST_P(EditUndoTest, UndoPutsBackTheFieldBeforeTheLastEditAndAgainTheEdit) {
    EditBox edit { app, "edit" };
    edit.setText("255");
    int changes = 0;
    edit.onChange = [&] { ++changes; };
    for (const FieldEdit& step : GetParam().edits)
        edit.userEdit(step);
    const FieldState edited { edit.text(), 1, 1 };
    changes = 0;
    EXPECT_EQ(edit.userUndo(edited), GetParam().undone);
    EXPECT_EQ(edit.text(), GetParam().undone.text);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(edit.userUndo(at(edit.text(), 0)), edited);
    EXPECT_EQ(edit.text(), edited.text);
    EXPECT_EQ(changes, 2);
}

INSTANTIATE_TEST_SUITE_P(Edits, EditUndoTest,
    ::testing::Values(
        RunCase { "TypedRunOverASelection",
            { typing({ "255", 0, 3 }, "1"), typing(at("1", 1), "2") }, { "255", 0, 3 } },
        RunCase { "TypingAfterTheCaretMoved",
            { typing({ "255", 0, 3 }, "1"), typing(at("1", 1), "2"), typing(at("12", 0), "1") },
            at("12", 0) },
        RunCase { "ADelete", { deleting(at("255", 1)) }, at("255", 1) },
        RunCase { "TypingAfterADelete", { deleting(at("255", 2)), typing(at("25", 2), "0") },
            at("25", 2) },
        RunCase { "TypingAfterAPaste",
            { FieldEdit { { "255", 0, 3 }, at("1", 1), {} }, typing(at("1", 1), "0") },
            at("1", 1) }),
    [](const auto& row) { return row.param.name; });

class EditUndoRulesTest : public ::testing::Test {
protected:
    testing::FakePlatform platform;
    Application app { platform, *findCodePage(1252) };
};

TEST_F(EditUndoRulesTest, ATextSetFromCodeEndsTheStep) {
    EditBox edit { app, "edit" };
    edit.userEdit(typing(at("", 0), "7"));
    ASSERT_TRUE(edit.undoAvailable());
    edit.setText("8");
    EXPECT_FALSE(edit.undoAvailable());
    EXPECT_EQ(edit.userUndo(at("8", 1)), std::nullopt);
    EXPECT_EQ(edit.text(), "8");

    // Also when the edit's own handler sets it.
    edit.onChange = [&] { edit.setText("44"); };
    edit.userEdit(typing(at("8", 1), "0"));
    EXPECT_FALSE(edit.undoAvailable());

    ComboBox combo { app, "combo" };
    combo.addItem(SharedText("Sea"));
    combo.userType(typing(at("", 0), "S"));
    ASSERT_TRUE(combo.undoAvailable());
    combo.setText("Sky");
    EXPECT_FALSE(combo.undoAvailable());
    combo.userType(typing(at("Sky", 3), "e"));
    ASSERT_TRUE(combo.undoAvailable());
    combo.userSelect(0);
    EXPECT_FALSE(combo.undoAvailable());
}

// As a key past the longest text: the text the model kept is the text before the edit.
TEST_F(EditUndoRulesTest, AnEditThatLeavesTheTextAsItWasKeepsTheStep) {
    const Text longest = "Sky" + Text(kMaxTextLength - 3, 'a');
    ComboBox combo { app, "combo" };
    combo.userType(typing(at("", 0), "Sky"));
    combo.userType(typing(at("Sky", 3), longest.substr(3)));
    combo.userType(typing(at(longest, longest.size()), "b"));
    EXPECT_EQ(combo.text(), longest);
    EXPECT_EQ(combo.userUndo(at(longest, longest.size())), at("", 0));
    EXPECT_EQ(combo.text(), "");

    EditBox edit { app, "edit" };
    edit.userEdit(typing(at("", 0), longest));
    edit.userEdit(typing(at(longest, longest.size()), "b"));
    EXPECT_EQ(edit.text(), longest);
    EXPECT_EQ(edit.userUndo(at(longest, 0)), at("", 0));
}

TEST_F(EditUndoRulesTest, AReadOnlyBoxTakesNoEditAndNoUndo) {
    EditBox edit { app, "edit" };
    edit.userEdit(typing(at("", 0), "7"));
    edit.setReadOnly(true);
    int changes = 0;
    edit.onChange = [&] { ++changes; };
    EXPECT_FALSE(edit.undoAvailable());
    EXPECT_EQ(edit.userUndo(at("7", 1)), std::nullopt);
    edit.userEdit(typing(at("7", 1), "8"));
    EXPECT_EQ(edit.text(), "7");
    EXPECT_EQ(changes, 0);
}

} // namespace
} // namespace huemill
