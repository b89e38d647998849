// Text and colour conversion at the window-system boundary: the models hold bytes of the user's
// code page (toolkit/code_page.h) and 0x00BBGGRR colours, Qt holds UTF-16 strings and QColor.
// File names are not in the code page but the file system's bytes: they pass through
// QFile::encodeName and decodeName instead (qt_platform.cpp).
#pragma once

#include "toolkit/color.h"
#include "toolkit/text.h"

#include <QColor>
#include <QString>
#include <optional>
#include <string_view>

namespace huemill {

// Every byte has a character, one UTF-16 unit long, so byte offsets are character offsets.
QString toQt(std::string_view text);

// Nothing when the code page cannot hold one of the characters: such a text is refused where
// it comes in, never stored with a stand-in.
std::optional<Text> fromQt(const QString& text);

bool codePageHolds(const QString& text);

inline QColor toQColor(Color color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
        static_cast<int>((color >> 16) & 0xFF));
}

inline Color fromQColor(const QColor& color) {
    return static_cast<Color>(color.red()) | static_cast<Color>(color.green()) << 8
        | static_cast<Color>(color.blue()) << 16;
}

} // namespace huemill
