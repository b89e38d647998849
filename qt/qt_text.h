// Text and colour conversion at the window-system boundary: the models hold Windows-1252 bytes
// and 0x00BBGGRR colours, Qt holds UTF-16 strings and QColor. File names are not Windows-1252
// but the file system's bytes: they pass through QFile::encodeName and decodeName instead
// (qt_platform.cpp).
#pragma once

#include "toolkit/color.h"
#include "toolkit/text.h"
#include "toolkit/windows1252.h"

#include <QColor>
#include <QString>

namespace huemill {

inline QString toQt(const Text& text) {
    return QString::fromStdString(windows1252ToUtf8(text));
}

inline Text fromQt(const QString& text) {
    return utf8ToWindows1252(text.toStdString());
}

inline QColor toQColor(Color color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
        static_cast<int>((color >> 16) & 0xFF));
}

inline Color fromQColor(const QColor& color) {
    return static_cast<Color>(color.red()) | static_cast<Color>(color.green()) << 8
        | static_cast<Color>(color.blue()) << 16;
}

} // namespace huemill
