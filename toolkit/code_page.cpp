/*
 * Converts UTF-16 characters to the bytes of a one-byte Windows code page and back, and chooses
 * the page for a locale. The choice runs from the environment's variables through the language
 * table to a CodePage built over one of the fixed page tables. Towards bytes, a character is tried
 * as a single byte, then as a look-alike letter, then as a letter followed by marks; back to
 * characters, the longest shown sequence becomes one character. The constructor prepares the sets
 * of marks that the reading methods test.
 */
#include "code_page.h"

#include "look_alike_letters.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace huemill {
namespace {

// The key is compared whole and may carry a modifier or a territory, as "sr@latin" and "az_IR" do.
struct LanguageCodePage {
    std::string_view language;
    int codePage;
};

// No one-byte Windows code page holds the language's letters.
constexpr int kNoCodePage = 0;

// Every language the C library has a locale for (/usr/share/i18n/SUPPORTED), with the ANSI code
// page Windows gives it: LOCALE_IDEFAULTANSICODEPAGE of the language's locale in the locale
// data of Windows 7. Where Windows gives none, or has no locale for the language, the page is
// the one that holds the most of the letters of its locale's day and month names and of its own
// name (/usr/share/i18n/locales), 1252 when they are plain ASCII and kNoCodePage when no page
// holds any. Chuvash, whose days that locale spells in Latin letters, has the Cyrillic page. The
// Windows pages of two bytes a character (932, 936, 949) are not held: those languages get 1252, as
// do those with kNoCodePage. A modifier or a territory whose alphabet differs has a row of its own
// (Azerbaijani and Punjabi are written in the Arabic alphabet in Iran and Pakistan).
constexpr LanguageCodePage kLanguageCodePages[] = {
    { "aa", 1252 },
    { "aa@saaho", 1252 },
    { "af", 1252 },
    { "agr", 1252 },
    { "ak", kNoCodePage },
    { "am", kNoCodePage },
    { "an", 1252 },
    { "anp", kNoCodePage },
    { "ar", 1256 },
    { "as", kNoCodePage },
    { "ast", 1252 },
    { "ayc", 1252 },
    { "az", 1254 },
    { "az_IR", 1256 },
    { "be", 1251 },
    { "be@latin", 1250 },
    { "bem", 1252 },
    { "ber", 1254 },
    { "bg", 1251 },
    { "bhb", 1252 },
    { "bho", kNoCodePage },
    { "bi", 1252 },
    { "bn", kNoCodePage },
    { "bo", kNoCodePage },
    { "br", 1252 },
    { "brx", kNoCodePage },
    { "bs", 1250 },
    { "byn", kNoCodePage },
    { "ca", 1252 },
    { "ca@valencia", 1252 },
    { "ce", 1251 },
    { "chr", kNoCodePage },
    { "ckb", 1256 },
    { "cmn", kNoCodePage },
    { "crh", 1254 },
    { "cs", 1250 },
    { "csb", 1250 },
    { "cv", 1251 },
    { "cy", 1252 },
    { "da", 1252 },
    { "de", 1252 },
    { "doi", kNoCodePage },
    { "dsb", 1252 },
    { "dv", kNoCodePage },
    { "dz", kNoCodePage },
    { "el", 1253 },
    { "en", 1252 },
    { "eo", kNoCodePage },
    { "es", 1252 },
    { "et", 1257 },
    { "eu", 1252 },
    { "fa", 1256 },
    { "ff", kNoCodePage },
    { "fi", 1252 },
    { "fil", 1252 },
    { "fo", 1252 },
    { "fr", 1252 },
    { "fur", 1252 },
    { "fy", 1252 },
    { "ga", 1252 },
    { "gd", 1252 },
    { "gez", kNoCodePage },
    { "gez@abegede", kNoCodePage },
    { "gl", 1252 },
    { "gu", kNoCodePage },
    { "gv", 1252 },
    { "ha", 1252 },
    { "hak", kNoCodePage },
    { "he", 1255 },
    { "hi", kNoCodePage },
    { "hif", 1252 },
    { "hne", kNoCodePage },
    { "hr", 1250 },
    { "hsb", 1252 },
    { "ht", 1252 },
    { "hu", 1250 },
    { "hy", kNoCodePage },
    { "ia", 1252 },
    { "id", 1252 },
    { "ig", 1252 },
    { "ik", 1258 },
    { "is", 1252 },
    { "it", 1252 },
    { "iu", kNoCodePage },
    { "ja", 932 },
    { "ka", kNoCodePage },
    { "kab", 1258 },
    { "kk", 1251 },
    { "kl", 1252 },
    { "km", kNoCodePage },
    { "kn", kNoCodePage },
    { "ko", 949 },
    { "kok", kNoCodePage },
    { "ks", 1256 },
    { "ks@devanagari", kNoCodePage },
    { "ku", 1254 },
    { "kw", 1252 },
    { "ky", 1251 },
    { "lb", 1252 },
    { "lg", 1252 },
    { "li", 1252 },
    { "lij", 1252 },
    { "ln", 1252 },
    { "lo", kNoCodePage },
    { "lt", 1257 },
    { "lv", 1257 },
    { "lzh", kNoCodePage },
    { "mag", kNoCodePage },
    { "mai", kNoCodePage },
    { "mfe", 1252 },
    { "mg", 1252 },
    { "mhr", 1251 },
    { "mi", 1257 },
    { "miq", 1252 },
    { "mjw", 1252 },
    { "mk", 1251 },
    { "ml", kNoCodePage },
    { "mn", 1251 },
    { "mni", kNoCodePage },
    { "mnw", kNoCodePage },
    { "mr", kNoCodePage },
    { "ms", 1252 },
    { "mt", kNoCodePage },
    { "my", kNoCodePage },
    { "nan", kNoCodePage },
    { "nan@latin", 1252 },
    { "nb", 1252 },
    { "nds", 1252 },
    { "ne", kNoCodePage },
    { "nhn", 1257 },
    { "niu", 1257 },
    { "nl", 1252 },
    { "nn", 1252 },
    { "nr", 1252 },
    { "nso", 1252 },
    { "oc", 1252 },
    { "om", 1252 },
    { "or", kNoCodePage },
    { "os", 1251 },
    { "pa", kNoCodePage },
    { "pa_PK", 1256 },
    { "pap", 1252 },
    { "pl", 1250 },
    { "ps", 1256 },
    { "pt", 1252 },
    { "quz", 1252 },
    { "raj", kNoCodePage },
    { "rif", 1258 },
    { "ro", 1250 },
    { "ru", 1251 },
    { "rw", 1252 },
    { "sa", kNoCodePage },
    { "sah", 1251 },
    { "sat", kNoCodePage },
    { "sc", 1252 },
    { "sd", 1256 },
    { "sd@devanagari", kNoCodePage },
    { "se", 1252 },
    { "sgs", 1257 },
    { "shn", kNoCodePage },
    { "shs", 1252 },
    { "si", kNoCodePage },
    { "sid", 1252 },
    { "sk", 1250 },
    { "sl", 1250 },
    { "sm", 1257 },
    { "so", 1252 },
    { "sq", 1250 },
    { "sr", 1251 },
    { "sr@latin", 1250 },
    { "ss", 1252 },
    { "st", 1252 },
    { "sv", 1252 },
    { "sw", 1252 },
    { "syr", kNoCodePage },
    { "szl", 1257 },
    { "ta", kNoCodePage },
    { "tcy", kNoCodePage },
    { "te", kNoCodePage },
    { "tg", 1251 },
    { "th", 874 },
    { "the", kNoCodePage },
    { "ti", kNoCodePage },
    { "tig", kNoCodePage },
    { "tk", 1250 },
    { "tl", 1252 },
    { "tn", 1252 },
    { "to", 1257 },
    { "tpi", 1252 },
    { "tr", 1254 },
    { "ts", 1252 },
    { "tt", 1251 },
    { "tt@iqtelif", 1254 },
    { "ug", 1256 },
    { "uk", 1251 },
    { "unm", 1252 },
    { "ur", 1256 },
    { "uz", 1254 },
    { "uz@cyrillic", 1251 },
    { "ve", kNoCodePage },
    { "vi", 1258 },
    { "wa", 1252 },
    { "wae", 1250 },
    { "wal", kNoCodePage },
    { "wo", 1252 },
    { "xh", 1252 },
    { "yi", 1255 },
    { "yo", 1252 },
    { "yue", kNoCodePage },
    { "yuw", 1252 },
    { "zh", 936 },
    { "zu", 1252 },
};

// Used for a language without a row and again for a page without a table. codePageOfLocale
// dereferences the lookup of this number unchecked, so its table has to stay among
// kCodePageTables.
constexpr int kDefaultCodePage = 1252;

// A name without a row, such as "C", gets 1252, so the result does not tell whether the name was
// found; isListed does.
int listedCodePage(std::string_view language) {
    const auto found = std::find_if(std::begin(kLanguageCodePages), std::end(kLanguageCodePages),
        [&](const LanguageCodePage& entry) { return entry.language == language; });
    return found == std::end(kLanguageCodePages) ? kDefaultCodePage : found->codePage;
}

bool isListed(std::string_view language) {
    return std::any_of(std::begin(kLanguageCodePages), std::end(kLanguageCodePages),
        [&](const LanguageCodePage& entry) { return entry.language == language; });
}

// Goes from the most specific key to the least: language with modifier, language with territory,
// language alone. "sr_RS@latin" finds "sr@latin" and gives 1250, "az_IR.UTF-8" finds "az_IR" and
// gives 1256, and "de_DE.UTF-8" ends at "de" with 1252. The encoding after the dot has no
// influence.
int codePageNumberOfLocale(std::string_view locale) {
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    if (const auto at = locale.find('@'); at != std::string_view::npos) {
        // Ends at a dot that follows the modifier. Without one, find gives npos, the count becomes
        // huge and substr stops at the end of the string.
        const std::string_view modifier = locale.substr(at, locale.find('.', at) - at);
        const std::string withModifier = std::string(language) + std::string(modifier);
        // An unlisted modifier must fall through, not take the default: "el_GR@euro" has no row
        // "el@euro" and still reaches "el" and 1253.
        if (isListed(withModifier))
            return listedCodePage(withModifier);
    }
    if (const std::string_view withTerritory = locale.substr(0, locale.find_first_of(".@"));
        isListed(withTerritory))
        return listedCodePage(withTerritory);
    return listedCodePage(language);
}

} // namespace

// Keeps the table's address, so the table must outlive this object and its copies.
CodePage::CodePage(const CodePageTable& table)
    : m_table(&table) {
    for (const unsigned char mark : m_table->marks)
        m_marks.set(mark);
    for (const CodePageSequence& sequence : m_table->sequences) {
        // Only sequences that show composed count, and only their bytes after the first, which is
        // the letter. sequenceAt uses this set to skip its search.
        if (sequence.shown) {
            for (std::size_t i = 1; i < sequence.length; ++i)
                m_markBytes.set(sequence.bytes[i]);
        }
    }
}

// The first 128 characters are their own bytes. Above them, the position in upperHalf plus 0x80 is
// the byte: position 0x69 gives 0xE9. Empty when the page lacks the character.
std::optional<char> CodePage::byteOf(char16_t character) const {
    if (character < 0x80)
        return static_cast<char>(character);
    const auto& upper = m_table->upperHalf;
    const auto found = std::find(upper.begin(), upper.end(), character);
    if (found == upper.end())
        return std::nullopt;
    return static_cast<char>(0x80 + (found - upper.begin()));
}

// Rows belong to a page, so the number must match as well as the letter. The first match decides,
// and the result is still empty if the page lacks the look-alike.
std::optional<char> CodePage::lookAlikeByteOf(char16_t character) const {
    for (const LookAlikeLetter& letter : kLookAlikeLetters) {
        if (letter.codePage == number() && letter.letter == character)
            return byteOf(letter.lookAlike);
    }
    return std::nullopt;
}

// An exact byte comes first, so a character the page holds is not replaced by a look-alike. When
// nothing fits, it returns false and leaves bytes as they were.
bool CodePage::appendBytesOf(char16_t character, Text& bytes) const {
    if (const auto byte = byteOf(character)) {
        bytes += *byte;
        return true;
    }
    if (const auto byte = lookAlikeByteOf(character)) {
        bytes += *byte;
        return true;
    }
    // Sequences not marked as shown are accepted here too: they can be written, but characters()
    // reads them back byte by byte.
    const auto& sequences = m_table->sequences;
    const auto found = std::find_if(sequences.begin(), sequences.end(),
        [&](const CodePageSequence& sequence) { return sequence.character == character; });
    if (found == sequences.end())
        return false;
    bytes.append(reinterpret_cast<const char*>(found->bytes.data()), found->length);
    return true;
}

// The longest letter with marks that shows composed and starts the bytes.
const CodePageSequence* CodePage::sequenceAt(std::string_view bytes) const {
    // A cheap test that spares most positions the search through the table: a composed letter
    // needs a second byte, and that byte must occur after the first in some shown sequence.
    if (bytes.size() < 2 || !m_markBytes.test(static_cast<unsigned char>(bytes[1])))
        return nullptr;
    const CodePageSequence* longest = nullptr;
    for (const CodePageSequence& sequence : m_table->sequences) {
        const std::string_view held(
            reinterpret_cast<const char*>(sequence.bytes.data()), sequence.length);
        // The longest match wins; if a letter with one mark and the same letter with two were both
        // listed, taking the shorter would leave the second mark standing alone.
        if (sequence.shown && bytes.starts_with(held)
            && (!longest || sequence.length > longest->length))
            longest = &sequence;
    }
    return longest;
}

// One byte where no composed letter starts, the end of the text included. A position beyond the
// end makes substr throw std::out_of_range.
std::size_t CodePage::shownLength(std::string_view bytes, std::size_t at) const {
    const CodePageSequence* sequence = sequenceAt(bytes.substr(at));
    return sequence ? sequence->length : 1;
}

// Shortens a text without parting a letter from its marks; the result may be less than maxLength.
std::size_t CodePage::keptLength(std::string_view bytes, std::size_t maxLength) const {
    if (bytes.size() <= maxLength)
        return bytes.size();
    std::size_t kept = maxLength;
    // bytes[kept] is the first byte cut off. With a limit of 5, a letter at 4 and its mark at 5,
    // kept drops to 4 and the letter goes along with its mark. Text that is all marks up to the
    // limit leaves 0.
    while (kept > 0 && isMark(bytes[kept]))
        --kept;
    return kept;
}

// The result can have fewer characters than there are bytes, since a composed letter takes
// several; the reserved size is the upper bound.
std::u16string CodePage::characters(std::string_view bytes) const {
    std::u16string shown;
    shown.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        if (const CodePageSequence* sequence = sequenceAt(bytes.substr(at))) {
            shown += sequence->character;
            at += sequence->length;
        } else {
            // The cast keeps bytes from 0x80 up from turning negative where char is signed.
            shown += character(static_cast<unsigned char>(bytes[at]));
            ++at;
        }
    }
    return shown;
}

// Empty for a number without a table, which callers must expect: the language list names pages
// that are not held.
std::optional<CodePage> findCodePage(int number) {
    for (const CodePageTable& table : kCodePageTables) {
        if (table.number == number)
            return CodePage(table);
    }
    return std::nullopt;
}

// Always yields a page: "ja_JP.UTF-8" leads to 932, which has no table, and so to the default.
CodePage codePageOfLocale(std::string_view locale) {
    if (auto page = findCodePage(codePageNumberOfLocale(locale)))
        return *page;
    return *findCodePage(kDefaultCodePage);
}

// The first variable that is set and not empty wins, so an empty LC_ALL does not hide LC_CTYPE.
// The view returned points into the caller's string.
std::string_view characterLocale(const char* lcAll, const char* lcCtype, const char* lang) {
    for (const char* value : { lcAll, lcCtype, lang }) {
        if (value && *value)
            return value;
    }
    return {};
}

// The views into the environment are used up within this expression; the CodePage returned keeps
// none of them.
CodePage codePageOfEnvironment() {
    return codePageOfLocale(
        characterLocale(std::getenv("LC_ALL"), std::getenv("LC_CTYPE"), std::getenv("LANG")));
}

} // namespace huemill
