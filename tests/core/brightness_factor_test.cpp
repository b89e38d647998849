// The brightness factor: switching the mode on and off, and scaling the channels with the bar.
#include "tests/support/form_fixture.h"
#include "toolkit/clickable.h"
#include "toolkit/edit_box.h"
#include "toolkit/scroll_bar.h"

#include <array>

namespace huemill {
namespace {

// What the user does: press the factor button, or drag the percentage bar to a position.
struct Step {
    int moveTo = 0; // 0: press Button1
};
constexpr Step press {};
// Position 0 cannot be asked for: run() reads a moveTo of 0 as a press, so moveTo(0) would click
// Button1.
constexpr Step moveTo(int position) {
    return { position };
}

struct FactorCase {
    const char* name;
    std::array<Text, 3> channels; // red, green, blue typed before the steps
    std::vector<Step> steps;
    std::array<Text, 3> expectedChannels;
    int position;
    bool enabled; // of the bar and the read-out
    // The position the channels count as scaled for. A move multiplies each channel by the new
    // position over this one: 100 moved from 50 to 49 becomes 100 * 49 / 50 = 98.
    int lastFactor;
    Text readOut;
    Text caption;
    int scalings; // runs of the bar's change handler
};

void PrintTo(const FactorCase& test, std::ostream* out) {
    *out << test.name;
}

class BrightnessFactorTest : public testing::FormTest {
protected:
    // Wraps the bar's own handler to count its runs. The capture copies the old handler before the
    // assignment replaces it; a wrapper that looked the handler up when called would call itself.
    // The count goes up before scale(), so a run that fails is counted too.
    BrightnessFactorTest() {
        form.ScrollBar1.onChange = [this, scale = form.ScrollBar1.onChange] {
            ++scalings;
            scale();
        };
    }

    void typeChannels(const std::array<Text, 3>& channels) {
        form.Rval.userEdit(channels[0]);
        form.Gval.userEdit(channels[1]);
        form.Bval.userEdit(channels[2]);
    }
    void run(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            if (step.moveTo == 0)
                form.Button1.userClick();
            else
                form.ScrollBar1.userMoveTo(step.moveTo);
        }
    }
    std::array<Text, 3> channels() const {
        return { form.Rval.text(), form.Gval.text(), form.Bval.text() };
    }

    int scalings = 0;
};

class FactorTableTest : public BrightnessFactorTest,
                        public ::testing::WithParamInterface<FactorCase> { };

TEST_P(FactorTableTest, ScalesAndSwitches) {
    const FactorCase& c = GetParam();
    typeChannels(c.channels);
    run(c.steps);
    EXPECT_EQ(channels(), c.expectedChannels);
    EXPECT_EQ(form.ScrollBar1.position(), c.position);
    // One flag serves the bar and the read-out, which switch together unless the scaling fails;
    // FailedScalingOfTheSwitchOnEndsIt holds the case where they differ.
    EXPECT_EQ(form.ScrollBar1.enabled(), c.enabled);
    EXPECT_EQ(form.Edit3.enabled(), c.enabled);
    EXPECT_EQ(form.state.lastFactor, c.lastFactor);
    EXPECT_EQ(form.Edit3.text(), c.readOut);
    EXPECT_EQ(form.Button1.text(), c.caption);
    EXPECT_EQ(scalings, c.scalings);
    EXPECT_TRUE(platform.boxes.empty());
}

const std::array<Text, 3> k255 { "255", "255", "255" };
const std::array<Text, 3> k100 { "100", "100", "100" };

// Each result is channel * position / last factor, rounded and capped at 255. Halves go to the
// even neighbour: at 25, 5 gives 2.5 and so 2, while 7 gives 3.5 and so 4. A cap loses the old
// value: 200 at 100 would be 400, is kept as 255, and back at 50 gives 127.5, so 128. Switching
// off leaves the bar at 80 but puts the factor back to 50; switching on then moves the bar to 50,
// a second run of the handler, which scales by 50 / 50.
INSTANTIATE_TEST_SUITE_P(Factor, FactorTableTest,
    ::testing::Values(FactorCase { "FactorAtStartScalesNothing", k255, { press }, k255, 50, true,
                          50, "50%", "Done", 0 },
        FactorCase { "FiftyOneFromStartKeeps255", k255, { press, moveTo(51) }, k255, 51, true, 51,
            "51%", "Done", 1 },
        FactorCase { "HundredDownOneStep", k100, { press, moveTo(49) }, { "98", "98", "98" }, 49,
            true, 49, "49%", "Done", 1 },
        FactorCase { "HundredDoubled", k100, { press, moveTo(100) }, { "200", "200", "200" }, 100,
            true, 100, "100%", "Done", 1 },
        FactorCase { "HalvesGoToTheEvenNeighbour", { "5", "7", "9" }, { press, moveTo(25) },
            { "2", "4", "4" }, 25, true, 25, "25%", "Done", 1 },
        FactorCase { "CappedChannelDoesNotComeBack", { "200", "100", "50" },
            { press, moveTo(100), moveTo(50) }, { "128", "100", "50" }, 50, true, 50, "50%", "Done",
            2 },
        FactorCase { "SwitchedOffAtEighty", k100, { press, moveTo(80), press },
            { "160", "160", "160" }, 80, false, 50, "", "Factor", 1 },
        FactorCase { "SwitchedOnAgainChangesNoChannel", k100, { press, moveTo(80), press, press },
            { "160", "160", "160" }, 50, true, 50, "50%", "Done", 2 }),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(BrightnessFactorTest, SwitchingOffRefreshesFromTheHexText) {
    typeChannels(k100);
    run({ press, moveTo(80) });
    ASSERT_EQ(form.Edit1.text(), "#A0A0A0");
    // Red's handler fails on this text and leaves Edit1 at #A0A0A0. Switching off can so restore
    // the field from it: 0xA0 is 160.
    form.Rval.userEdit("x");
    run({ press });
    EXPECT_EQ(form.Rval.text(), "160");
    EXPECT_EQ(form.RScrollBar1.position(), 160);
}

TEST_F(BrightnessFactorTest, FailingFieldHandlerIsReportedAndScalingGoesOn) {
    typeChannels(k100);
    form.Rval.userEdit("x");
    run({ press });
    platform.boxes.clear();

    // Blue is scaled first and its own handler fails reading red; the scaling goes on until red
    // itself cannot be read, and green is never reached.
    run({ moveTo(100) });
    EXPECT_EQ(platform.errors(), std::vector<Text>(2, "'x' is not a valid integer value."));
    EXPECT_EQ(channels(), (std::array<Text, 3> { "x", "100", "200" }));
    EXPECT_EQ(form.Edit1.text(), "#646464");
    EXPECT_EQ(form.Edit3.text(), "50%");
    EXPECT_EQ(form.state.lastFactor, 50);

    // The next move scales from the old factor again.
    form.Rval.userEdit("100");
    // Blue was left at 200 by the failed move, so 200 * 75 / 50 = 300 is capped at 255, while red
    // and green go from 100 to 150.
    run({ moveTo(75) });
    EXPECT_EQ(channels(), (std::array<Text, 3> { "150", "150", "255" }));
    EXPECT_EQ(form.state.lastFactor, 75);
}

TEST_F(BrightnessFactorTest, FailedScalingOfTheSwitchOnEndsIt) {
    typeChannels(k100);
    run({ press, moveTo(80), press });
    form.Bval.userEdit("x");
    platform.boxes.clear();

    // The bar still stands at 80, so switching on moves it to 50 and runs the scaling, which fails
    // on blue. The bar was enabled before that and stays so; the read-out and the caption are not
    // reached.
    run({ press });
    EXPECT_EQ(platform.errors(), std::vector<Text> { "'x' is not a valid integer value." });
    EXPECT_EQ(form.ScrollBar1.position(), 50);
    EXPECT_TRUE(form.ScrollBar1.enabled());
    EXPECT_FALSE(form.Edit3.enabled());
    EXPECT_EQ(form.Edit3.text(), "");
    EXPECT_EQ(form.Button1.text(), "Factor");
    EXPECT_EQ(form.state.lastFactor, 50);
    EXPECT_EQ(channels(), (std::array<Text, 3> { "160", "160", "x" }));
}

} // namespace
} // namespace huemill
