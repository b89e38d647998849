// What a screen reader is told of the combo box: its own name (its label's caption) whatever
// text it holds, that text as its value, its drop-down list and typing field as its children.
// Qt's own description on Linux gives the text as the name too.
#pragma once

namespace huemill {

// Puts the description above in place of Qt's for every combo box widget of the program.
void installComboBoxAccessibility();

} // namespace huemill
