// Writes to a field's text over the accessibility bus (a screen reader's, an on-screen
// keyboard's): one that the field would refuse (a character its code page cannot hold, a
// read-only field) is answered false, with the bell, and never reaches the field, so that no
// change of its text is told of. Qt's own bridge to the bus sets the text first and answers
// every write true; the program's fields refuse such a text only after it is on show.
#pragma once

namespace huemill {

// From then on, each time Qt's bridge to the accessibility bus starts, writes pass through the
// check above on their way to it.
void guardAccessibleTextWrites();

} // namespace huemill
