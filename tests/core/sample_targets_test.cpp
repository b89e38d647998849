// Choosing the sample the editing applies to, the colour chooser and copying to the clipboard.
#include "form/form1_layout.h"
#include "tests/support/form_fixture.h"
#include "tests/support/form_snapshot.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit_box.h"
#include "toolkit/menu_item.h"
#include "toolkit/radio_button.h"
#include "toolkit/scroll_bar.h"

#include <map>
#include <string>
#include <string_view>

namespace huemill {
namespace {

using SampleTargetsTest = testing::FormTest;

using testing::changedKeys;
using testing::FormSnapshot;
using testing::snapshot;
using Changes = std::map<std::string, std::string>;

// What the user does to choose a sample of each kind, and the key of a snapshot that shows the
// colour it shows.
struct KindOnScreen {
    void (*choose)(Window& window, std::string_view sample);
    const char* colorKey;
};
const std::map<SampleShows, KindOnScreen> kOnScreen {
    { SampleShows::Fill,
        { [](Window& window, std::string_view sample) {
             window.control<Shape>(sample).userMouseDown();
         },
            ".brushColor" } },
    { SampleShows::TextColor,
        { [](Window& window, std::string_view sample) {
             window.control<Label>(sample).userClick();
         },
            ".fontColor" } },
};

// Every row of the targets table: its radio button and its sample choose it, and an edit then
// recolours its sample and its stored colour and nothing else of the samples.
class EveryTargetTest : public testing::FormTest, public ::testing::WithParamInterface<int> { };

TEST_P(EveryTargetTest, ItsButtonAndItsSampleChooseItAndItAloneTakesTheNextEdit) {
    const int target = GetParam();
    const SampleTarget& row = kSampleTargets[static_cast<std::size_t>(target - 1)];
    const std::string stored = "state.storedColor[" + std::to_string(target) + "]";
    form.state.*row.storedColor = 0x102030;

    // From another target, so that the button's click runs its handler.
    (target == 1 ? form.RadioButton2 : form.RadioButton1).userClick();
    targetRadioButton(form, row).userClick();
    EXPECT_EQ(form.state.activeTarget, target);
    EXPECT_EQ(form.Edit1.text(), "#302010");
    form.Edit1.setText("#FFFFFF");
    const KindOnScreen& onScreen = kOnScreen.at(row.shows);
    onScreen.choose(form.Form1, row.sample);
    EXPECT_TRUE(targetRadioButton(form, row).checked());
    EXPECT_EQ(form.Edit1.text(), "#302010");
    EXPECT_EQ(form.state.getActiveSampleColor(), 0x102030u);

    const FormSnapshot before = snapshot(form);
    form.Rval.userEdit("200");
    const Changes changed = changedKeys(before, snapshot(form));
    EXPECT_EQ(changed,
        (Changes { { "Edit1.text", "#302010 -> #C82010" }, { "RScrollBar1.position", "48 -> 200" },
            { "Rval.text", "48 -> 200" }, { "Rval.selection", "2+0 -> 3+0" },
            { std::string(row.sample) + onScreen.colorKey, "1056816 -> 1056968" },
            { stored, "1056816 -> 1056968" }, { "state.currentColor", "1056816 -> 1056968" } }));
    // A screen reader is told the colour too.
    EXPECT_TRUE(form1Layout().control(row.sample).describesColor);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, EveryTargetTest, ::testing::Range(1, static_cast<int>(kSampleTargets.size()) + 1));

TEST_F(SampleTargetsTest, SecondTargetShowsItsColorAndTakesTheNextChange) {
    form.RadioButton2.userClick();
    EXPECT_EQ(form.state.activeTarget, 2);
    EXPECT_FALSE(form.RadioButton1.checked());
    EXPECT_EQ(form.Edit1.text(), "#000000");
    EXPECT_EQ(form.Rval.text(), "0");
    EXPECT_EQ(form.bScrollBar1.position(), 0);

    form.Rval.userEdit("200");
    EXPECT_EQ(form.Label2.fontColor(), 0x0000C8u);
    EXPECT_EQ(form.state.sample1Color, 0x0000C8u);
    EXPECT_EQ(form.Label3.fontColor(), kBlack);
    EXPECT_EQ(form.state.sample2Color, kBlack);
    EXPECT_EQ(form.Shape1.brushColor(), kWhite);
    EXPECT_EQ(form.state.backgroundColor, kWhite);
}

TEST_F(SampleTargetsTest, ClickOnTheCheckedSampleStillShowsItsStoredColor) {
    form.RadioButton3.userClick();
    form.Rval.userEdit("200");
    ASSERT_EQ(form.state.sample2Color, 0x0000C8u);
    form.Edit1.setText("#FFFFFF");

    form.Label3.userClick();
    EXPECT_TRUE(form.RadioButton3.checked());
    EXPECT_EQ(form.Edit1.text(), "#C80000");
    EXPECT_EQ(form.state.currentColor, 0x0000C8u);
    EXPECT_EQ(form.Label3.fontColor(), 0x0000C8u);
    EXPECT_EQ(form.Rval.text(), "200");
}

TEST_F(SampleTargetsTest, ClickOnTheBackgroundSelectsTwiceWhenItsButtonWasUnchecked) {
    form.RadioButton2.userClick();
    // Between the radio button's own pass and the second one, spoil the hexadecimal text: only
    // a second pass puts it right again.
    int radioRuns = 0;
    FormSnapshot afterFirstPass;
    form.RadioButton1.onClick = [&, first = form.RadioButton1.onClick] {
        first();
        ++radioRuns;
        afterFirstPass = snapshot(form);
        form.Edit1.setText("#123456");
    };

    form.Shape1.userMouseDown();
    EXPECT_EQ(radioRuns, 1);
    EXPECT_EQ(changedKeys(afterFirstPass, snapshot(form)), Changes {});
    EXPECT_EQ(form.Edit1.text(), "#FFFFFF");
    EXPECT_EQ(form.state.activeTarget, 1);
    EXPECT_EQ(form.state.currentColor, kWhite);
    EXPECT_TRUE(form.RadioButton1.checked());
    EXPECT_FALSE(form.RadioButton2.checked());

    // Checked already: the button's handler stays out, the one pass still runs.
    form.Edit1.setText("#123456");
    form.Shape1.userMouseDown();
    EXPECT_EQ(radioRuns, 1);
    EXPECT_EQ(form.Edit1.text(), "#FFFFFF");
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(SampleTargetsTest, CancelledChooserAtStartWasPresetToBlackAndChangesNothing) {
    const FormSnapshot before = snapshot(form);
    form.SetClrBtn.userClick();
    EXPECT_EQ(platform.colorPresets, std::vector<Color> { kBlack });
    EXPECT_EQ(changedKeys(before, snapshot(form)), Changes {});
}

TEST_F(SampleTargetsTest, AcceptedColorIsShownOnTheActiveSample) {
    platform.colorReplies.push_back({ 0x00FFC8, {} });
    form.SetClrBtn.userClick();
    EXPECT_EQ(form.state.currentColor, 0x00FFC8u);
    EXPECT_EQ(form.Edit1.text(), "#C8FF00");
    EXPECT_EQ(form.Rval.text(), "200");
    EXPECT_EQ(form.Bval.text(), "0");
    EXPECT_EQ(form.gScrollBar1.position(), 255);
    EXPECT_EQ(form.Shape1.brushColor(), 0x00FFC8u);
    EXPECT_EQ(form.state.backgroundColor, 0x00FFC8u);

    // The next opening starts from the colour edited since.
    form.Rval.userEdit("0");
    form.SetClrBtn.userClick();
    EXPECT_EQ(platform.colorPresets, (std::vector<Color> { kBlack, 0x00FF00 }));
}

// A new colour reaches the channel fields, whose handlers empty the name; a colour the fields
// already show leaves it to the chooser's own rule: the name goes when the background differs
// from the active target's former colour, which for a text sample compares two samples.
struct NameCase {
    const char* name;
    int target;
    Color formerColor; // stored for the target before the chooser opens; white for the background
    Color chosen;
    Text chosenHex;
    Text expectedName;
};

void PrintTo(const NameCase& test, std::ostream* out) {
    *out << test.name;
}

class ChooserNameTest : public testing::FormTest,
                        public ::testing::WithParamInterface<NameCase> { };

TEST_P(ChooserNameTest, NameBoxKeepsOrLosesItsText) {
    const NameCase& c = GetParam();
    if (c.target == 2) {
        form.state.sample1Color = c.formerColor;
        form.RadioButton2.userClick();
    }
    form.ComboBox1.userType("Sky");

    platform.colorReplies.push_back({ c.chosen, {} });
    form.SetClrBtn.userClick();
    EXPECT_EQ(form.ComboBox1.text(), c.expectedName);
    EXPECT_EQ(form.Edit1.text(), c.chosenHex);
}

INSTANTIATE_TEST_SUITE_P(Targets, ChooserNameTest,
    ::testing::Values(NameCase { "BackgroundSameColor", 1, kWhite, kWhite, "#FFFFFF", "Sky" },
        NameCase { "BackgroundOtherColor", 1, kWhite, 0x804000, "#004080", "" },
        NameCase { "TextSampleSameColorUnlikeBackground", 2, kBlack, kBlack, "#000000", "" },
        NameCase { "TextSampleSameColorLikeBackground", 2, kWhite, kWhite, "#FFFFFF", "Sky" }),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SampleTargetsTest, CustomColorsAreOfferedAgainAtTheNextOpening) {
    platform.colorReplies.push_back(
        { std::nullopt, [](CustomColors& colors) { colors[3] = 0x123456; } });
    form.SetClrBtn.userClick();
    form.SetClrBtn.userClick();
    ASSERT_EQ(platform.customColorsOffered.size(), 2u);
    EXPECT_EQ(platform.customColorsOffered[0], CustomColors {});
    CustomColors edited {};
    edited[3] = 0x123456;
    EXPECT_EQ(platform.customColorsOffered[1], edited);
}

TEST_F(SampleTargetsTest, WithTheListsEnabledTheNameBoxTakesTheFocusEvenOnCancel) {
    form.EnableLists1.setText("Disable &Lists");
    form.SetClrBtn.userClick();
    EXPECT_EQ(form.Form1.focusedControl(), &form.ComboBox1);
}

TEST_F(SampleTargetsTest, CopyPutsTheWholeHexTextOnTheClipboard) {
    form.Copy1.userClick();
    EXPECT_EQ(platform.clipboard, std::vector<Text> { "#FFFFFF" });
    EXPECT_EQ(form.Edit1.selectionStart(), 0u);
    EXPECT_EQ(form.Edit1.selectionLength(), 7u);
}

TEST_F(SampleTargetsTest, CtrlCCopiesTheHexTextWhileAChannelFieldHasASelection) {
    form.Form1.userFocus(&form.Rval);
    form.Rval.setSelection(0, 2);
    EXPECT_TRUE(form.Form1.userShortcut("Ctrl+C"));
    EXPECT_EQ(platform.clipboard, std::vector<Text> { "#FFFFFF" });
}

TEST_F(SampleTargetsTest, UnreadableHexTextIsCopiedUnchanged) {
    form.Edit1.setText("#12");
    const FormSnapshot before = snapshot(form);
    form.Copy1.userClick();
    EXPECT_EQ(platform.clipboard, std::vector<Text> { "#12" });
    EXPECT_EQ(
        changedKeys(before, snapshot(form)), (Changes { { "Edit1.selection", "3+0 -> 0+3" } }));
    EXPECT_TRUE(platform.boxes.empty());
}

} // namespace
} // namespace huemill
