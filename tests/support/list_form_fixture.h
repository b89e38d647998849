// A main window whose list is filled, saved and loaded as the user would do it: entries added
// with the name box and "Add To List", the pair saved and loaded through the fake platform's file
// dialogs, in a temporary folder of the test's own. It does not check anything itself.
#pragma once

#include "tests/support/form_fixture.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/clickable.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit_box.h"
#include "toolkit/menu_item.h"
#include "toolkit/string_grid.h"

#include <ostream>
#include <string>
#include <vector>

namespace huemill::testing {

// Everything a list command could touch, to compare before and after.
struct ListState {
    std::vector<SharedText> items;
    int itemIndex;
    Text name;
    std::vector<SharedText> names;
    std::vector<SharedText> colors;
    Text shown;
    bool operator==(const ListState&) const = default;
};

inline void PrintTo(const ListState& s, std::ostream* out) {
    *out << s.items.size() << " items " << ::testing::PrintToString(s.items) << " selected "
         << s.itemIndex << " name \"" << s.name << "\" colours "
         << ::testing::PrintToString(s.colors) << " shown " << s.shown;
}

class ListFormTest : public FormTest {
protected:
    void add(const Text& name, const Text& color) {
        form.Edit1.setText(color);
        form.ComboBox1.userType(name);
        form.AddToLstBtn.userClick();
    }
    void save(const std::string& path) {
        platform.fileReplies.push_back(path);
        form.Save1.userClick();
    }
    void open(const std::string& path) {
        platform.fileReplies.push_back(path);
        form.Open1.userClick();
    }
    ListState list() const {
        return { form.ComboBox1.items(), form.ComboBox1.itemIndex(), form.ComboBox1.text(),
            form.StringGrid1.column(0), form.StringGrid1.column(1), form.Edit1.text() };
    }
    std::string path(const std::string& name) const { return folder.path(name); }

    TemporaryFolder folder;
};

} // namespace huemill::testing
