// Rolling the window up and down, stay on top, hints, closing, help and the about command.
#include "tests/support/form_fixture.h"
#include "tests/support/form_snapshot.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit_box.h"
#include "toolkit/menu_item.h"
#include "toolkit/radio_button.h"
#include "ui/about_box.h"
#include "ui/window_commands.h"

#include <string>
#include <vector>

namespace huemill {
namespace {

using WindowCommandsTest = testing::FormTest;

// What one step leaves: the outer size and the captions that tell the window's shape.
struct WindowShape {
    // Outer size in the units the form reports. The two captions tell apart states whose size
    // alone could mislead.
    int width;
    int height;
    Text rollUpCaption;
    Text viewListCaption;
    bool operator==(const WindowShape&) const = default;
};

// GoogleTest finds this operator when a comparison of shapes fails and prints, for example, 220 by
// 38, "&Roll Down", "View Full List" instead of the object's raw bytes.
std::ostream& operator<<(std::ostream& out, const WindowShape& s) {
    return out << s.width << " by " << s.height << ", \"" << s.rollUpCaption << "\", \""
               << s.viewListCaption << "\"";
}

WindowShape shapeOf(const TForm1& form) {
    return { form.Form1.width(), form.Form1.height(), form.RollUp1.text(), form.ViewLstBtn.text() };
}

// Rolling up changes width, height and its own caption, while the full list view changes only the
// width, from 292 to 560, and the other caption.
const WindowShape kNormal { 292, 380, "&Roll Up", "View Full List" };
const WindowShape kRolledUp { 220, 38, "&Roll Down", "View Full List" };
const WindowShape kFullList { 560, 380, "&Roll Up", "Close Full List" };

TEST_F(WindowCommandsTest, RollsUpAndDownFromTheStart) {
    ASSERT_EQ(shapeOf(form), kNormal);
    // Two complete rounds: the second fails if the first roll-down leaves behind anything that
    // upsets the next roll-up.
    const std::vector<WindowShape> expected { kRolledUp, kNormal, kRolledUp, kNormal };
    for (const WindowShape& shape : expected) {
        form.RollUp1.userClick();
        EXPECT_EQ(shapeOf(form), shape);
    }
}

TEST_F(WindowCommandsTest, RollingUpEndsTheFullListViewAndItOpensAgainAfterwards) {
    form.EnableLists1.userClick();
    form.ViewLstBtn.userClick();
    ASSERT_EQ(shapeOf(form), kFullList);

    form.RollUp1.userClick();
    EXPECT_EQ(shapeOf(form), kRolledUp);
    // Rolling down leads to the normal width of 292, not back to the 560 the window had before it
    // was rolled up.
    form.RollUp1.userClick();
    EXPECT_EQ(shapeOf(form), kNormal);
    form.ViewLstBtn.userClick();
    EXPECT_EQ(shapeOf(form), kFullList);
}

TEST_F(WindowCommandsTest, StayOnTopChangesOnlyTheStyleAndTheCheckMark) {
    // A window with something in every kind of control: a list of two entries in the full list
    // view, the second sample chosen, a colour typed and the factor mode on.
    form.EnableLists1.userClick();
    // Sky goes in before the first edit of Gval and Grass after it, so the entries are made from
    // different input.
    for (const char* name : { "Sky", "Grass" }) {
        form.ComboBox1.userType(name);
        form.AddToLstBtn.userClick();
        form.Gval.userEdit("128");
    }
    form.RadioButton2.userClick();
    form.Rval.userEdit("12");
    form.Button1.userClick();
    form.ViewLstBtn.userClick();
    form.StringGrid1.userClickRow(1);
    const testing::FormSnapshot before = testing::snapshot(form);
    // Stops the test if the setup did not reach the grid, since the comparisons below would then
    // cover less than they claim. Two entries make three rows here.
    ASSERT_EQ(before.at("StringGrid1.rowCount"), "3");

    form.StayonTop1.userClick();
    EXPECT_TRUE(form.Form1.stayOnTop());
    // The whole map of differences is compared, so a third changed key fails the test just as a
    // missing one does.
    const std::map<std::string, std::string> onTop {
        { "Form1.stayOnTop", "0 -> 1" },
        { "StayonTop1.checked", "0 -> 1" },
    };
    EXPECT_EQ(testing::changedKeys(before, testing::snapshot(form)), onTop);

    form.StayonTop1.userClick();
    EXPECT_FALSE(form.Form1.stayOnTop());
    // Compared with the same first snapshot, so the second click has to restore every recorded
    // value, not merely the two above.
    EXPECT_TRUE(testing::changedKeys(before, testing::snapshot(form)).empty());
    EXPECT_TRUE(platform.boxes.empty());
}

// The caption names what the next click will do, so it reads the opposite of the current state.
// Only the "Disable" wording carries an ampersand.
TEST_F(WindowCommandsTest, HintsSwitchOffAndOnWithTheCaption) {
    form.DisableHints1.userClick();
    EXPECT_FALSE(form.Form1.showHint());
    EXPECT_EQ(form.DisableHints1.text(), "Enable Hints");
    form.DisableHints1.userClick();
    EXPECT_TRUE(form.Form1.showHint());
    EXPECT_EQ(form.DisableHints1.text(), "Disable &Hints");
}

// Each way out gets a window of its own, because the one before has been closed. An entry is added
// and never saved, so a question about unsaved work would have its occasion.
TEST(WindowCommandsCloseTest, CloseButtonAndExitEndTheProgramWithoutAsking) {
    struct Case {
        const char* name;
        std::function<void(TForm1&)> act;
    };
    const std::vector<Case> cases {
        { "Close button", [](TForm1& f) { f.CloseBtn.userClick(); } },
        { "Exit item", [](TForm1& f) { f.Exit1.userClick(); } },
        { "Ctrl+X", [](TForm1& f) { EXPECT_TRUE(f.Form1.userShortcut("Ctrl+X")); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared in order of dependence: destruction runs backwards, so the window goes before
        // the application and the application before the platform.
        testing::FakePlatform fake;
        Application application { fake, *findCodePage(1252) };
        TForm1 window { application };
        window.EnableLists1.userClick();
        window.ComboBox1.userType("unsaved");
        window.AddToLstBtn.userClick();

        c.act(window);
        EXPECT_TRUE(window.Form1.closed());
        EXPECT_TRUE(fake.boxes.empty());
        EXPECT_TRUE(fake.fileRequests.empty());
    }
}

TEST_F(WindowCommandsTest, F1AsksForTheContentsTopicOfTheHelpFile) {
    app.setHelpFile("HUEM.HLP");
    form.Rval.userEdit("1");
    EXPECT_TRUE(form.Form1.userShortcut("F1"));
    form.Contents1.userClick();
    // One request from the shortcut and one from the menu item, both with context 0 and the file
    // name set on the application.
    const std::vector<std::pair<std::string, int>> expected { { "HUEM.HLP", 0 },
        { "HUEM.HLP", 0 } };
    EXPECT_EQ(platform.helpRequests, expected);
    EXPECT_TRUE(platform.boxes.empty());
}

TEST(WindowCommandsAboutTest, AboutShowsAFreshDialogEachTimeAndDestroysItOnceReleased) {
    testing::FakePlatform platform;
    Application app { platform, *findCodePage(1252) };
    TForm1 form { app };
    // Made directly instead of going through the form's menu, so that the test can look at the
    // AboutBox pointer.
    WindowCommands commands { form };

    int showings = 0;
    // Runs while About1Click is still under way, which is why AboutBox can be compared with the
    // dialog being shown. The reference cast throws std::bad_cast if another kind of dialog
    // appears.
    platform.onModal = [&](DialogWindow& dialog) {
        ++showings;
        auto& box = dynamic_cast<TAboutBox&>(dialog);
        EXPECT_EQ(&box, commands.AboutBox.get());
        EXPECT_FALSE(box.Label1.visible()) << "showing " << showings;
        box.Copyright.userClick();
        // A failed ASSERT leaves only this lambda, not the test, and OKButton is then not clicked.
        ASSERT_TRUE(box.Label1.visible());
        box.OKButton.userClick();
    };
    commands.About1Click();
    EXPECT_EQ(commands.AboutBox, nullptr);
    commands.About1Click();
    EXPECT_EQ(commands.AboutBox, nullptr);
    // Without this count the test would pass even if the callback, and the checks inside it, had
    // not run.
    EXPECT_EQ(showings, 2);

    // A dialog that was closed without being released stays where it is.
    platform.onModal = [](DialogWindow& dialog) { dialog.close(); };
    // Nobody clicks OKButton this time: close() on its own leaves the pointer set, and the dialog
    // can still be asked for its state.
    commands.About1Click();
    ASSERT_NE(commands.AboutBox, nullptr);
    EXPECT_TRUE(commands.AboutBox->closed());
}

TEST_F(WindowCommandsTest, AboutItemShowsTheDialogModally) {
    platform.onModal
        = [](DialogWindow& dialog) { dynamic_cast<TAboutBox&>(dialog).OKButton.userClick(); };
    form.About1.userClick();
    EXPECT_EQ(platform.modalShowings, 1);
    EXPECT_FALSE(form.Form1.closed());
}

} // namespace
} // namespace huemill
