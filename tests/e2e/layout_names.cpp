// Prints every name the windows' layouts give, one a line: the windows, their controls, menus and
// menu items. These are the program's own names, which a user never sees, so a test that reads
// what the user is shown checks each control the layouts have, new ones included.
#include "form/about_box_layout.h"
#include "form/form1_layout.h"

#include <iostream>

namespace {

void printNames(const huemill::FormLayout& layout) {
    std::cout << layout.window.name << '\n';
    for (const auto& row : layout.controls)
        std::cout << row.name << '\n';
    for (const auto& row : layout.menus)
        std::cout << row.name << '\n';
    for (const auto& row : layout.menuItems)
        std::cout << row.name << '\n';
}

} // namespace

int main() {
    printNames(huemill::form1Layout());
    printNames(huemill::aboutBoxLayout());
}
