#include "qt_text.h"

#include "toolkit/code_page.h"

#include <algorithm>

namespace huemill {

QString toQt(std::string_view text) {
    const CodePage& page = userCodePage();
    QString shown(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar* out = shown.data();
    for (const char byte : text)
        *out++ = QChar(page.character(static_cast<unsigned char>(byte)));
    return shown;
}

std::optional<Text> fromQt(const QString& text) {
    const CodePage& page = userCodePage();
    Text bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        const auto byte = page.byteOf(c.unicode());
        if (!byte)
            return std::nullopt;
        bytes += *byte;
    }
    return bytes;
}

bool codePageHolds(const QString& text) {
    const CodePage& page = userCodePage();
    return std::all_of(
        text.begin(), text.end(), [&](QChar c) { return page.byteOf(c.unicode()).has_value(); });
}

} // namespace huemill
