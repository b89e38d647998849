// The refresh cycle of the main window: channel fields, bars, hexadecimal text and samples.
#include "tests/support/form_fixture.h"
#include "tests/support/form_snapshot.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit_box.h"
#include "toolkit/menu_item.h"
#include "toolkit/radio_button.h"
#include "toolkit/scroll_bar.h"

namespace huemill {
namespace {

using RefreshTest = testing::FormTest;

TEST_F(RefreshTest, StartState) {
    EXPECT_EQ(form.Edit1.text(), "#FFFFFF");
    EXPECT_EQ(form.Rval.text(), "255");
    EXPECT_EQ(form.RScrollBar1.position(), 255);
    // This starts apart from the colour shown: black, while the fields and the background are
    // white.
    EXPECT_EQ(form.state.currentColor, kBlack);
    EXPECT_EQ(form.state.backgroundColor, kWhite);
    EXPECT_EQ(form.state.activeTarget, 1);
    EXPECT_EQ(form.state.lastFactor, 50);
    EXPECT_EQ(form.Shape1.brushColor(), kWhite);
    EXPECT_EQ(form.Label2.fontColor(), kBlack);
    EXPECT_TRUE(form.RadioButton1.checked());
    EXPECT_EQ(form.EnableLists1.text(), "Enable &Lists");
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(RefreshTest, OutOfRangeValueWrapsAndNestedPassSettlesEverything) {
    // Only the low byte is kept: 300 - 256 = 44, or 0x2C. Writing 44 back changes the field, so
    // its handler runs a second pass inside the first. Colours are stored as 0xBBGGRR, so #2CFFFF
    // is 0xFFFF2C.
    form.Rval.userEdit("300");
    EXPECT_EQ(form.Rval.text(), "44");
    EXPECT_EQ(form.RScrollBar1.position(), 44);
    EXPECT_EQ(form.Edit1.text(), "#2CFFFF");
    EXPECT_EQ(form.state.currentColor, 0xFFFF2Cu);
    EXPECT_EQ(form.Shape1.brushColor(), 0xFFFF2Cu);
    // The nested pass ran after the new colour was stored, so the swatch has it too.
    EXPECT_EQ(form.Shape2.brushColor(), 0xFFFF2Cu);
}

TEST_F(RefreshTest, EmptiedFieldBecomesZero) {
    form.Gval.userEdit("");
    EXPECT_EQ(form.Gval.text(), "0");
    EXPECT_EQ(form.Edit1.text(), "#FF00FF");
    EXPECT_EQ(form.gScrollBar1.position(), 0);
}

TEST_F(RefreshTest, MinusOneGivesFullChannel) {
    // Blue starts at 255, so it is set to 0 first; the 255 at the end can then only come from -1,
    // whose low byte is 255.
    form.Bval.userEdit("0");
    form.Bval.userEdit("-1");
    EXPECT_EQ(form.Bval.text(), "255");
    EXPECT_EQ(form.Edit1.text(), "#FFFFFF");
    EXPECT_EQ(form.bScrollBar1.position(), 255);
}

TEST_F(RefreshTest, SinglePassLeavesTheSwatchOneChangeBehind) {
    form.Rval.userEdit("127");
    // 128 is in range, so the field is not rewritten and no nested pass follows. Shape2 is left
    // with the colour before this edit, where red is 127, or 0x7F.
    form.Rval.userEdit("128");
    EXPECT_EQ(form.Shape1.brushColor(), 0xFFFF80u);
    EXPECT_EQ(form.Shape2.brushColor(), 0xFFFF7Fu);
}

TEST_F(RefreshTest, BarStepWritesTheFieldAndRefreshes) {
    form.RScrollBar1.userLineStep(-1);
    EXPECT_EQ(form.Rval.text(), "254");
    EXPECT_EQ(form.Edit1.text(), "#FEFFFF");
    EXPECT_EQ(form.Shape1.brushColor(), 0xFFFFFEu);
    EXPECT_EQ(form.Shape2.brushColor(), kWhite);
}

TEST_F(RefreshTest, SecondTargetRecolorsOnlyItsText) {
    // Set directly, not through the radio button, so no selection pass runs and the fields still
    // show white. Green at 0 then gives #FF00FF, which reads the same in either byte order.
    form.state.activeTarget = 2;
    form.Gval.userEdit("0");
    EXPECT_EQ(form.Label2.fontColor(), 0xFF00FFu);
    EXPECT_EQ(form.state.sample1Color, 0xFF00FFu);
    EXPECT_EQ(form.Label3.fontColor(), kBlack);
    EXPECT_EQ(form.Shape1.brushColor(), kWhite);
    EXPECT_EQ(form.state.backgroundColor, kWhite);
}

TEST_F(RefreshTest, UnreadableFieldIsReportedOnceAndChangesNothingElse) {
    const testing::FormSnapshot before = testing::snapshot(form);
    // The handler fails before it writes anything, so the snapshots differ only by the typing
    // itself: the text, and the caret, which moves from after three characters to after two.
    form.Rval.userEdit("2a");
    EXPECT_EQ(platform.errors(), std::vector<Text> { "'2a' is not a valid integer value." });
    EXPECT_EQ(platform.boxes[0].caption, "Huemill - Final Beta");
    // The field keeps the text typed.
    EXPECT_EQ(testing::changedKeys(before, testing::snapshot(form)),
        (std::map<std::string, std::string> {
            { "Rval.text", "255 -> 2a" }, { "Rval.selection", "3+0 -> 2+0" } }));
}

TEST_F(RefreshTest, FieldHandlerFailingInsideUpdateIsReportedAndUpdateGoesOn) {
    // Gval holds unreadable text; Update writes Rval, whose handler fails reading Gval, and
    // Update carries on with the next field, which replaces Gval's text.
    form.Gval.userEdit("x");
    // Typing "x" has already been reported once; without this the error from Update could not be
    // counted alone.
    platform.boxes.clear();
    form.Edit1.setText("#102030");
    // Only the write to Rval fails. By the time Gval's own handler runs, Gval holds 32 and each
    // field can be read, so one error is expected and the bars and the sample end up right.
    form.Update();
    EXPECT_EQ(platform.errors(), std::vector<Text> { "'x' is not a valid integer value." });
    EXPECT_EQ(form.Rval.text(), "16");
    EXPECT_EQ(form.Gval.text(), "32");
    EXPECT_EQ(form.Bval.text(), "48");
    EXPECT_EQ(form.RScrollBar1.position(), 16);
    EXPECT_EQ(form.Shape1.brushColor(), 0x302010u);
}

TEST_F(RefreshTest, UnreadableHexTextStopsUpdateAtTheFailingPiece) {
    form.Edit1.setText("#12");
    // Run as a unit, so that the error that ends Update is reported to the platform instead of
    // leaving the test. "#12" has digits for one channel only; a channel without digits is read as
    // a bare "$". Red's field keeps 255 although its digits are there.
    app.runUnit([&] { form.Update(); });
    EXPECT_EQ(platform.errors(), std::vector<Text> { "'$' is not a valid integer value." });
    EXPECT_EQ(form.Rval.text(), "255");
    EXPECT_EQ(form.Edit1.text(), "#12");
}

// A typed or scrolled channel is a colour the name shown no longer belongs to: every channel's
// field and bar empties the name box.
struct ChannelCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table may capture nothing and get the form
    // passed in.
    void (*change)(TForm1& form);
};

void PrintTo(const ChannelCase& test, std::ostream* out) {
    *out << test.name;
}

class ChannelEmptiesTheNameTest : public testing::FormTest,
                                  public ::testing::WithParamInterface<ChannelCase> { };

TEST_P(ChannelEmptiesTheNameTest, NameBoxIsEmptied) {
    form.ComboBox1.userType("Sky");
    const Text hexBefore = form.Edit1.text();
    GetParam().change(form);
    // Shows that the case really changed the colour; a change that did nothing would prove nothing
    // about the name.
    EXPECT_NE(form.Edit1.text(), hexBefore);
    EXPECT_EQ(form.ComboBox1.text(), "");
}

// The channels start at 255, so typing 10, moving to 10 and stepping down each change the value. A
// step up would have nowhere to go.
INSTANTIATE_TEST_SUITE_P(Channels, ChannelEmptiesTheNameTest,
    ::testing::Values(ChannelCase { "RvalTyped", [](TForm1& f) { f.Rval.userEdit("10"); } },
        ChannelCase { "GvalTyped", [](TForm1& f) { f.Gval.userEdit("10"); } },
        ChannelCase { "BvalTyped", [](TForm1& f) { f.Bval.userEdit("10"); } },
        ChannelCase { "RScrollBar1Scrolled", [](TForm1& f) { f.RScrollBar1.userMoveTo(10); } },
        ChannelCase { "gScrollBar1Scrolled", [](TForm1& f) { f.gScrollBar1.userLineStep(-1); } },
        ChannelCase { "bScrollBar1Scrolled", [](TForm1& f) { f.bScrollBar1.userPageStep(-1); } }),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace huemill
