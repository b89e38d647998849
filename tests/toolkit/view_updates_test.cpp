// When the views hear of their controls' changes: once per user action, after the handlers, for
// every control a unit changed, however often and however deeply nested; at once outside a unit;
// and before any modal window opens, which then shows its own controls as they change.
#include "tests/support/fake_platform.h"
#include "tests/support/form_fixture.h"
#include "toolkit/application.h"
#include "toolkit/clickable.h"
#include "toolkit/combo_box.h"
#include "toolkit/common_dialogs.h"
#include "toolkit/dialog_window.h"
#include "toolkit/edit_box.h"
#include "toolkit/menu_item.h"
#include "toolkit/program_error.h"
#include "toolkit/string_grid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace huemill {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ViewUpdatesTest : public ::testing::Test {
protected:
    // Records each time the control's view is told, with what the control then shows.
    void watch(Control& control) {
        watches.push_back(control.viewChanged.connect(
            [this, &control] { seen.push_back(control.name() + "=" + control.text()); }));
    }

    testing::FakePlatform platform;
    Application app { platform, *findCodePage(1252) };
    std::vector<std::string> seen;
    std::vector<Connection> watches;
};

TEST_F(ViewUpdatesTest, AUnitShowsEachChangedControlOnceWhenItEnds) {
    EditBox first { app, "first" };
    EditBox second { app, "second" };
    ComboBox box { app, "box" };
    Button button { app, "button" };
    watch(first);
    watch(second);
    watch(box);
    // An edit box set from code runs its handler as a unit of its own, nested in the click's.
    first.onChange = [&] {
        second.setText("from " + first.text());
        box.setText("nested");
    };
    button.onClick = [&] {
        second.setText("a");
        for (int i = 0; i < 1000; ++i) {
            box.addItem("item");
            box.setItemIndex(i);
            box.setText("item " + std::to_string(i));
        }
        first.setText("x");
        EXPECT_THAT(seen, IsEmpty());
        first.setText("y");
    };
    button.userClick();
    EXPECT_THAT(seen, ElementsAre("second=from y", "box=nested", "first=y"));

    // Outside a unit, a change is shown at once.
    seen.clear();
    second.setText("b");
    box.setText("c");
    EXPECT_THAT(seen, ElementsAre("second=b", "box=c"));
}

TEST_F(ViewUpdatesTest, AFailedUnitIsShownBeforeItsErrorBox) {
    EditBox edit { app, "edit" };
    Button button { app, "button" };
    watch(edit);
    std::vector<std::string> seenAtBox;
    platform.onModalWindow = [&] { seenAtBox = seen; };
    button.onClick = [&] {
        edit.setText("changed");
        throw ProgramError(ErrorKind::notAnInteger, "failed");
    };
    button.userClick();
    EXPECT_THAT(seenAtBox, ElementsAre("edit=changed"));
    EXPECT_THAT(seen, ElementsAre("edit=changed"));
}

// Each way a handler opens a modal window through the platform.
struct ModalCase {
    const char* name;
    std::function<void(Application&)> open;
};

void PrintTo(const ModalCase& modal, std::ostream* out) {
    *out << modal.name;
}

class ModalWindowTest : public ViewUpdatesTest, public ::testing::WithParamInterface<ModalCase> { };

TEST_P(ModalWindowTest, OpensOnlyOnceTheViewsAreUpToDate) {
    EditBox edit { app, "edit" };
    Button button { app, "button" };
    watch(edit);
    std::vector<std::string> seenAtModal;
    platform.onModalWindow = [&] { seenAtModal = seen; };
    button.onClick = [&] {
        edit.setText("before");
        GetParam().open(app);
        edit.setText("after");
    };
    button.userClick();
    EXPECT_THAT(seenAtModal, ElementsAre("edit=before"));
    EXPECT_THAT(seen, ElementsAre("edit=before", "edit=after"));
}

INSTANTIATE_TEST_SUITE_P(EveryModalWindow, ModalWindowTest,
    ::testing::Values(
        ModalCase { "Warning", [](Application& app) { app.platform().showWarning("w"); } },
        ModalCase { "Error", [](Application& app) { app.reportError("e"); } },
        ModalCase { "FileError",
            [](Application& app) { app.reportError("Cannot open file ", "/t\xC3\xB6ne.hex"); } },
        ModalCase { "ColorChooser", [](Application& app) { ColorDialog(app).execute(); } },
        ModalCase { "FileDialog",
            [](Application& app) {
                FileDialog(app, FileDialogRequest::Kind::Open, "clr", "Lists", "*.clr").execute();
            } },
        ModalCase { "Help", [](Application& app) { app.showHelp(0); } },
        ModalCase { "DialogWindow",
            [](Application& app) {
                DialogWindow dialog { app, "dialog" };
                dialog.showModal();
            } }),
    [](const ::testing::TestParamInfo<ModalCase>& row) { return row.param.name; });

TEST_F(ViewUpdatesTest, ADialogShowsItsOwnChangesWhileTheUnitThatOpenedItWaits) {
    EditBox outside { app, "outside" };
    Button open { app, "open" };
    DialogWindow dialog { app, "dialog" };
    Button inDialog { app, "inDialog" };
    EditBox dialogEdit { app, "dialogEdit" };
    watch(outside);
    watch(dialogEdit);
    inDialog.onClick = [&] { dialogEdit.setText("clicked"); };
    platform.onModal = [&](DialogWindow&) {
        inDialog.userClick();
        EXPECT_THAT(seen, ElementsAre("dialogEdit=clicked"));
    };
    open.onClick = [&] {
        dialog.showModal();
        outside.setText("closed");
        EXPECT_THAT(seen, ElementsAre("dialogEdit=clicked"));
    };
    open.userClick();
    EXPECT_THAT(seen, ElementsAre("dialogEdit=clicked", "outside=closed"));
}

TEST_F(ViewUpdatesTest, AControlGoneBeforeTheUnitEndsIsNotShown) {
    EditBox kept { app, "kept" };
    auto gone = std::make_unique<EditBox>(app, "gone");
    Button button { app, "button" };
    watch(kept);
    watch(*gone);
    button.onClick = [&] {
        gone->setText("changed");
        kept.setText("changed");
        gone.reset();
    };
    button.userClick();
    EXPECT_THAT(seen, ElementsAre("kept=changed"));
}

class ListViewUpdatesTest : public testing::FormTest { };

// With every entry of one colour, each refresh matches every row: the name box's view still hears
// once per action, of the last entry.
TEST_F(ListViewUpdatesTest, TheNameBoxIsShownOncePerActionWhateverTheListHolds) {
    form.EnableLists1.userClick();
    for (const Text name : { "A", "B", "C", "D" }) {
        form.Edit1.setText("#FF0000");
        form.ComboBox1.userType(name);
        form.AddToLstBtn.userClick();
    }
    int shown = 0;
    const Connection watch = form.ComboBox1.viewChanged.connect([&] {
        ++shown;
        EXPECT_EQ(form.ComboBox1.itemIndex(), 3);
        EXPECT_EQ(form.ComboBox1.text(), "D");
    });
    form.StringGrid1.userDoubleClickRow(0);
    EXPECT_EQ(shown, 1);
    form.ComboBox1.userSelect(1);
    EXPECT_EQ(shown, 2);
    ASSERT_THAT(platform.boxes, IsEmpty());
}

} // namespace
} // namespace huemill
