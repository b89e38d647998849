// The about dialog's models: its start state and its three handlers.
#include "tests/support/fake_platform.h"
#include "toolkit/application.h"
#include "ui/about_box.h"

#include <gtest/gtest.h>

namespace huemill {
namespace {

class AboutBoxTest : public ::testing::Test {
protected:
    // Declaration order matters: app is built on platform and box on app, and destruction runs the
    // other way round.
    testing::FakePlatform platform;
    Application app { platform, *findCodePage(1252) };
    TAboutBox box { app };
};

TEST_F(AboutBoxTest, StartsWithTheInformationLabelHiddenAndFocusOnOk) {
    EXPECT_EQ(box.name(), "AboutBox");
    EXPECT_EQ(box.text(), "");
    EXPECT_EQ(box.ProductName.text(), "Huemill");
    EXPECT_EQ(box.Version.text(), "Final Beta");
    EXPECT_EQ(box.OKButton.text(), "OK");
    EXPECT_FALSE(box.Copyright.text().empty());
    EXPECT_FALSE(box.Comments.text().empty());
    EXPECT_FALSE(box.Label1.text().empty());
    EXPECT_FALSE(box.Label1.visible());
    EXPECT_TRUE(box.Copyright.visible());
    EXPECT_EQ(box.focusedControl(), &box.OKButton);
    EXPECT_FALSE(box.closed());
    EXPECT_FALSE(box.released());
}

TEST_F(AboutBoxTest, CopyrightAndLabelClicksAlternateWithoutLimit) {
    // Each round ends with the label hidden, so the next one starts from the same state; a handler
    // that worked only once would fail in the second round.
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        box.Copyright.userClick();
        EXPECT_TRUE(box.Label1.visible());
        box.Label1.userClick();
        EXPECT_FALSE(box.Label1.visible());
    }
}

TEST_F(AboutBoxTest, OtherClicksDoNothing) {
    for (Label* label : { &box.ProductName, &box.Version, &box.Comments })
        label->userClick();
    EXPECT_FALSE(box.Label1.visible());
    EXPECT_FALSE(box.closed());
    // The same three clicks are repeated with the label shown. The first half would catch a
    // handler that shows it, this half one that hides it.
    box.Copyright.userClick();
    for (Label* label : { &box.ProductName, &box.Version, &box.Comments })
        label->userClick();
    EXPECT_TRUE(box.Label1.visible());
}

TEST_F(AboutBoxTest, OkClosesAndReleasesTheDialog) {
    box.Copyright.userClick();
    box.OKButton.userClick();
    EXPECT_TRUE(box.closed());
    EXPECT_TRUE(box.released());
    // A ProgramError raised in a click handler is caught by runUnit and reported through the
    // platform, so it would not reach the test by itself.
    EXPECT_TRUE(platform.boxes.empty());
}

} // namespace
} // namespace huemill
