// What a screen reader is told of an item in a drop-down menu: the caption as its name, without
// the "&" marks and without the shortcut that the menu draws in its own column after a tab; the
// shortcut as the item's key binding, or else its access key (Alt and the letter after the "&"),
// as Qt tells them for its own items. Qt's own description reads the whole text, shortcut and
// all, as the name.
#pragma once

namespace huemill {

// Puts the description above in place of Qt's for every menu item of the program.
void installMenuItemAccessibility();

} // namespace huemill
