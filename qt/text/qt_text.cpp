#include "qt/text/qt_text.h"

namespace huemill {
namespace {

// A letter and the marks that follow it; a mark with no letter before it stands alone.
qsizetype clusterEnd(const QString& text, qsizetype start) {
    qsizetype end = start + 1;
    while (end < text.size() && text[end].combiningClass() != 0)
        ++end;
    return end;
}

bool appendEach(const CodePage& page, QStringView characters, Text& bytes) {
    const std::size_t before = bytes.size();
    for (const QChar c : characters) {
        if (!page.appendBytesOf(c.unicode(), bytes)) {
            bytes.resize(before);
            return false;
        }
    }
    return true;
}

// As its own characters where the code page holds them all, which keeps the bytes a text was
// shown from; else composed, as iconv takes it.
bool appendCluster(const CodePage& page, QStringView cluster, Text& bytes) {
    return appendEach(page, cluster, bytes)
        || appendEach(page, cluster.toString().normalized(QString::NormalizationForm_C), bytes);
}

} // namespace

QString toQt(const CodePage& page, std::string_view text) {
    return QString::fromStdU16String(page.characters(text));
}

std::optional<Text> fromQt(const CodePage& page, const QString& text) {
    Text bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = clusterEnd(text, start);
        if (!appendCluster(page, QStringView(text).sliced(start, end - start), bytes))
            return std::nullopt;
        start = end;
    }
    return bytes;
}

bool codePageHolds(const CodePage& page, const QString& text) {
    return fromQt(page, text).has_value();
}

std::size_t byteOffsetOf(const CodePage& page, const QString& text, int position) {
    Text bytes;
    for (qsizetype start = 0; start < position && start < text.size();) {
        const qsizetype end = std::min<qsizetype>(clusterEnd(text, start), position);
        if (!appendCluster(page, QStringView(text).sliced(start, end - start), bytes))
            break;
        start = end;
    }
    return bytes.size();
}

int positionOf(const CodePage& page, std::string_view bytes, std::size_t offset) {
    int position = 0;
    for (std::size_t at = 0; at < offset && at < bytes.size(); ++position)
        at += page.shownLength(bytes, at);
    return position;
}

} // namespace huemill
