// Text and colour conversion at the window-system boundary: the models hold bytes of a code page
// (toolkit/code_page.h), which each conversion is given, and 0x00BBGGRR colours; Qt holds UTF-16
// strings and QColor. File names are not in the code page but the file system's bytes: they
// pass through QFile::encodeName and decodeName instead (qt_desktop.cpp).
#pragma once

#include "toolkit/code_page.h"
#include "toolkit/color.h"
#include "toolkit/text.h"

#include <QColor>
#include <QString>
#include <optional>
#include <string_view>

namespace huemill {

// A character for each byte, except that a letter and marks that the code page holds for a
// precomposed letter show as that letter.
QString toQt(const CodePage& page, std::string_view text);

// Each letter with its marks is taken as the code page holds it: as its characters where the
// code page has each of them, else composed and, where the code page lacks the composed letter,
// as the letter and marks it holds it as. Nothing when a character cannot be held that way: such
// a text is refused whole where it comes in, never stored with a stand-in or a letter missing.
std::optional<Text> fromQt(const CodePage& page, const QString& text);

bool codePageHolds(const CodePage& page, const QString& text);

// The byte offset in a text the code page holds of a place between its characters, and back;
// a place inside a letter with marks goes to its end (from bytes) or to what of it the
// characters before hold (from characters).
std::size_t byteOffsetOf(const CodePage& page, const QString& text, int position);
int positionOf(const CodePage& page, std::string_view bytes, std::size_t offset);

inline QColor toQColor(Color color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
        static_cast<int>((color >> 16) & 0xFF));
}

inline Color fromQColor(const QColor& color) {
    return static_cast<Color>(color.red()) | static_cast<Color>(color.green()) << 8
        | static_cast<Color>(color.blue()) << 16;
}

} // namespace huemill
