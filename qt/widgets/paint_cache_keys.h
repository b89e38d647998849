// Qt's style and icons keep what they draw in the application's pixmap cache, under keys made
// from the identity of a palette or a picture, not from its colours or pixels. A dialog made
// anew for each showing brings a new palette and new pictures, so every showing would add
// entries until the cache is full (10 MB). These hand out one palette per set of colours and one
// picture per source for the whole run, so that each showing finds what the last one drew. (The
// platform keeps the icons of Qt's own dialogs in the same way.)
#pragma once

#include <QPalette>
#include <QPixmap>

namespace huemill {

// A palette equal to the given one in every colour, the same object each time.
QPalette lastingPalette(const QPalette& palette);

// The picture of an XPM image compiled in, read once.
QPixmap lastingPixmap(const char* const* xpm);

} // namespace huemill
