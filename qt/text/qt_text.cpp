#include "qt/text/qt_text.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace huemill {
namespace {

// A letter and the combining marks that follow it; marks with no letter before them go
// together.
qsizetype clusterEnd(const QString& text, qsizetype start) {
    qsizetype end = start + 1;
    while (end < text.size() && text[end].isMark())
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

// More marks than a letter is written with: no spelling of them is looked for.
constexpr qsizetype kMostMarksTried = 6;

// A letter with marks whose composition the code page lacks, held as the same letter otherwise
// composed: the letter composed with as many of its marks as the code page has a letter for,
// the others after it (Windows-1258 holds Y with diaeresis and dot below only as Ÿ and the dot).
// The choice depends on the letter alone, not on how it was typed.
bool appendPartlyComposed(const CodePage& page, QStringView cluster, Text& bytes) {
    const QString parts = cluster.toString().normalized(QString::NormalizationForm_D);
    const qsizetype marks = parts.size() - 1;
    if (marks < 1 || marks > kMostMarksTried)
        return false;
    std::vector<unsigned> choices;
    for (unsigned chosen = 0; chosen < (1U << marks); ++chosen)
        choices.push_back(chosen);
    std::stable_sort(choices.begin(), choices.end(),
        [](unsigned a, unsigned b) { return std::popcount(a) > std::popcount(b); });
    for (const unsigned chosen : choices) {
        QString letter(parts[0]);
        QString rest;
        for (qsizetype i = 0; i < marks; ++i)
            (chosen & (1U << i) ? letter : rest) += parts[i + 1];
        letter = letter.normalized(QString::NormalizationForm_C);
        const std::size_t before = bytes.size();
        if (letter.size() == 1 && appendEach(page, letter, bytes) && appendEach(page, rest, bytes)
            && (letter + rest).normalized(QString::NormalizationForm_D) == parts)
            return true;
        bytes.resize(before);
    }
    return false;
}

bool startsMark(const QString& text, qsizetype at) {
    return at < text.size() && text[at].isMark();
}

// The start of the letter with marks that a place between characters is in, or the place itself
// where it is the start of one; the end of the text beyond it.
qsizetype clusterStartAt(const QString& text, int position) {
    if (position >= text.size())
        return text.size();
    qsizetype start = 0;
    for (qsizetype end = 0; end <= position; end = clusterEnd(text, end))
        start = end;
    return start;
}

// The byte offset in bytes of a place between the characters they show as.
std::size_t shownOffsetOf(const CodePage& page, std::string_view bytes, qsizetype position) {
    std::size_t at = 0;
    for (qsizetype shown = 0; shown < position && at < bytes.size(); ++shown)
        at += page.shownLength(bytes, at);
    return at;
}

} // namespace

QString toQt(const CodePage& page, std::string_view text) {
    return QString::fromStdU16String(page.characters(text));
}

std::optional<Text> fromQt(const CodePage& page, const QString& text) {
    // Composed first, so that a letter typed with its marks and the same letter typed whole are
    // one text in bytes; where the code page lacks the composed letter it holds the letter and
    // marks it is made of, as iconv converts it.
    const QString composed = text.normalized(QString::NormalizationForm_C);
    Text bytes;
    bytes.reserve(static_cast<std::size_t>(composed.size()));
    for (qsizetype start = 0; start < composed.size();) {
        const qsizetype end = clusterEnd(composed, start);
        const QStringView cluster = QStringView(composed).sliced(start, end - start);
        if (!appendEach(page, cluster, bytes) && !appendPartlyComposed(page, cluster, bytes))
            return std::nullopt;
        start = end;
    }
    return bytes;
}

bool codePageHolds(const CodePage& page, const QString& text) {
    return fromQt(page, text).has_value();
}

std::size_t byteOffsetOf(const CodePage& page, const QString& text, int position) {
    return fromQt(page, text.first(clusterStartAt(text, position))).value_or(Text()).size();
}

std::optional<FieldState> fieldStateOf(
    const CodePage& page, std::string_view shownBytes, const QString& text, int anchor, int caret) {
    const QString shown = toQt(page, shownBytes);
    // The places where the text stops being the one shown, from the start and from the end, at
    // the starts of letters with their marks in both.
    const qsizetype most = std::min(shown.size(), text.size());
    qsizetype same = 0;
    while (same < most && shown[same] == text[same])
        ++same;
    while (same > 0 && (startsMark(shown, same) || startsMark(text, same)))
        --same;
    qsizetype sameAtEnd = 0;
    while (sameAtEnd < most - same
        && shown[shown.size() - 1 - sameAtEnd] == text[text.size() - 1 - sameAtEnd])
        ++sameAtEnd;
    while (sameAtEnd > 0 && startsMark(text, text.size() - sameAtEnd))
        --sameAtEnd;

    const qsizetype newEnd = text.size() - sameAtEnd;
    const std::optional<Text> newBytes = fromQt(page, text.sliced(same, newEnd - same));
    if (!newBytes)
        return std::nullopt;
    const std::size_t keptStart = shownOffsetOf(page, shownBytes, same);
    const std::size_t keptEnd = shownOffsetOf(page, shownBytes, shown.size() - sameAtEnd);
    Text bytes
        = Text(shownBytes.substr(0, keptStart)) + *newBytes + Text(shownBytes.substr(keptEnd));

    const auto offsetOf = [&](int position) -> std::size_t {
        const qsizetype start = clusterStartAt(text, position);
        if (start <= same)
            return shownOffsetOf(page, shownBytes, start);
        if (start < newEnd)
            return keptStart
                + byteOffsetOf(
                    page, text.sliced(same, newEnd - same), static_cast<int>(start - same));
        return keptStart + newBytes->size()
            + (shownOffsetOf(page, shownBytes, start - text.size() + shown.size()) - keptEnd);
    };
    return FieldState { std::move(bytes), offsetOf(anchor), offsetOf(caret) };
}

int positionOf(const CodePage& page, std::string_view bytes, std::size_t offset) {
    int position = 0;
    for (std::size_t at = 0; at < offset && at < bytes.size(); ++position)
        at += page.shownLength(bytes, at);
    return position;
}

} // namespace huemill
