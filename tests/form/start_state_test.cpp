// A window's layout is checked against its controls when the start state is applied: each
// mismatch fails at once with the name of the control, before any handler could run.
#include "form/start_state.h"
#include "tests/support/fake_platform.h"
#include "toolkit/application.h"
#include "toolkit/clickable.h"
#include "toolkit/edit_box.h"

#include <array>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace huemill {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// The order of the members matters: the application takes the platform, the window takes the
// application and the controls take the window, so each must be built after what it refers to.
// They go in reverse, which lets the controls leave the window while it still exists.
struct SmallWindow {
    testing::FakePlatform platform;
    Application app { platform, *findCodePage(1252) };
    Window window { app, "Small" };
    EditBox Edit { window, "Edit" };
    Label Caption { window, "Caption" };
};

// Shared by the tests here, so the cases differ in their rows alone. The initial focus names a
// control, and Edit exists in each SmallWindow.
const WindowLayout kSmall { .name = "Small", .caption = "Small window", .initialFocus = "Edit" };

TEST(StartStateTest, GivesEachControlItsRowsState) {
    SmallWindow w;
    // Both controls of the window have a row, because a control without one makes applyStartState
    // throw.
    const std::array rows {
        ControlLayout { .name = "Edit",
            .kind = ControlKind::EditBox,
            .parent = "Small",
            .text = "12",
            .readOnly = true },
        ControlLayout { .name = "Caption",
            .kind = ControlKind::Label,
            .parent = "Small",
            .text = "Value:",
            .fontColor = fixedColor(kWhite),
            .visible = false },
    };
    applyStartState(w.window, { kSmall, rows });
    EXPECT_EQ(w.window.text(), "Small window");
    EXPECT_EQ(w.Edit.text(), "12");
    EXPECT_TRUE(w.Edit.readOnly());
    EXPECT_EQ(w.Caption.fontColor(), kWhite);
    EXPECT_FALSE(w.Caption.visible());
    // The focus comes from the window's layout and not from a row.
    EXPECT_EQ(w.window.focusedControl(), &w.Edit);
}

// One faulty layout for SmallWindow and a part of the message it must give. The name becomes the
// end of the test's name, so it has to be unique and made of letters, digits or underscores.
struct Mismatch {
    const char* name;
    std::vector<ControlLayout> rows;
    const char* message;
};

// GoogleTest finds this overload through the argument's namespace and prints the case by name
// instead of dumping its bytes.
void PrintTo(const Mismatch& test, std::ostream* out) {
    *out << test.name;
}

class StartStateMismatchTest : public ::testing::TestWithParam<Mismatch> { };

TEST_P(StartStateMismatchTest, FailsNamingTheControl) {
    SmallWindow w;
    const std::vector<ControlLayout>& rows = GetParam().rows;
    // The call sits in a lambda so that the matcher can make it and catch the exception itself.
    // HasSubstr leaves room for other text around the expected message.
    EXPECT_THAT(
        [&] {
            applyStartState(w.window, { kSmall, rows });
        },
        ThrowsMessage<std::logic_error>(HasSubstr(GetParam().message)));
}

// Each layout is wrong in one point, so the message can have one cause. Kinds are compared as
// control classes, which is why a Panel row put on a label is reported as a huemill::Frame.
INSTANTIATE_TEST_SUITE_P(Layouts, StartStateMismatchTest,
    ::testing::Values(Mismatch { "ControlWithoutRow",
                          { { .name = "Edit", .kind = ControlKind::EditBox, .parent = "Small" } },
                          "the control Caption has no row in the layout of Small" },
        Mismatch { "RowWithoutControl",
            { { .name = "Edit", .kind = ControlKind::EditBox, .parent = "Small" },
                { .name = "Caption", .kind = ControlKind::Label, .parent = "Small" },
                { .name = "Captoin", .kind = ControlKind::Label, .parent = "Small" } },
            "no control named Captoin in Small" },
        Mismatch { "RowOfAnotherKind",
            { { .name = "Edit", .kind = ControlKind::Label, .parent = "Small" },
                { .name = "Caption", .kind = ControlKind::Label, .parent = "Small" } },
            "the control Edit is a huemill::EditBox, not a huemill::Label" },
        Mismatch { "LabelInAPanelRow",
            { { .name = "Edit", .kind = ControlKind::EditBox, .parent = "Small" },
                { .name = "Caption", .kind = ControlKind::Panel, .parent = "Small" } },
            "the control Caption is a huemill::Label, not a huemill::Frame" },
        Mismatch { "ParentThatIsNoRow",
            { { .name = "Edit", .kind = ControlKind::EditBox, .parent = "Panle1" },
                { .name = "Caption", .kind = ControlKind::Label, .parent = "Small" } },
            "the row Edit in the layout of Small names the parent Panle1" },
        Mismatch { "LabelThatIsNoRow",
            { { .name = "Edit",
                  .kind = ControlKind::EditBox,
                  .parent = "Small",
                  .labelledBy = "Captoin" },
                { .name = "Caption", .kind = ControlKind::Label, .parent = "Small" } },
            "the row Edit in the layout of Small names the label Captoin" }),
    [](const auto& row) { return std::string(row.param.name); });

// A control that goes before its window leaves it, so the window holds only living controls.
TEST(StartStateTest, AControlLeavesItsWindowWhenItGoes) {
    SmallWindow w;
    {
        // The inner block ends this button's life before the window's. Finding it by address first
        // proves that it had joined the window, so the failed lookup afterwards can only come from
        // its leaving.
        const Button passing { w.window, "Passing" };
        EXPECT_EQ(&w.window.control("Passing"), &passing);
    }
    EXPECT_THAT([&] { w.window.control("Passing"); },
        ThrowsMessage<std::logic_error>(HasSubstr("no control named Passing in Small")));
    // Edit and Caption remain; the button took nothing but itself out of the window.
    EXPECT_EQ(w.window.controls().size(), 2u);
}

} // namespace
} // namespace huemill
