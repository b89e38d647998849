// Text and colour conversion at the window-system boundary: the models hold bytes of a code page
// (toolkit/code_page.h), which each conversion is given, and 0x00BBGGRR colours; Qt holds UTF-16
// strings and QColor. File names are not in the code page but the file system's bytes: they
// pass through QFile::encodeName and decodeName instead (qt_desktop.cpp).
#pragma once

#include "toolkit/code_page.h"
#include "toolkit/color.h"
#include "toolkit/edit_undo.h"
#include "toolkit/text.h"

#include <QColor>
#include <QString>
#include <optional>
#include <string_view>

namespace huemill {

// A character for each byte, except that a letter and marks that the code page holds for a
// precomposed letter show as that letter.
QString toQt(const CodePage& page, std::string_view text);

// The text composed (Unicode NFC), so that a name has one spelling in bytes however it was
// typed, and each character taken as the code page holds it: its byte, its look-alike's
// (toolkit/look_alike_letters.h), or the letter and marks iconv writes for it. Nothing when a
// character cannot be held that way: such a text is refused whole where it comes in, never
// stored with a stand-in or a letter missing.
std::optional<Text> fromQt(const CodePage& page, const QString& text);

bool codePageHolds(const CodePage& page, const QString& text);

// The byte offset in a text the code page holds of a place between its characters, and back;
// a place inside a letter with marks goes to its end (from bytes) or to its start (from
// characters).
std::size_t byteOffsetOf(const CodePage& page, const QString& text, int position);
int positionOf(const CodePage& page, std::string_view bytes, std::size_t offset);

// A field's text after an edit, with its selection, in bytes: what is left as it was of the text
// shown from shownBytes keeps those bytes, and what came in, with the letter it was put against,
// is taken as fromQt takes it. So a mark typed after its letter composes with it, while a letter
// and mark a file gave stay its bytes wherever the user did not edit. Nothing when the code page
// cannot hold what came in.
std::optional<FieldState> fieldStateOf(
    const CodePage& page, std::string_view shownBytes, const QString& text, int anchor, int caret);

inline QColor toQColor(Color color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
        static_cast<int>((color >> 16) & 0xFF));
}

inline Color fromQColor(const QColor& color) {
    return static_cast<Color>(color.red()) | static_cast<Color>(color.green()) << 8
        | static_cast<Color>(color.blue()) << 16;
}

} // namespace huemill
