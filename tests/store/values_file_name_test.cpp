/*
 * Checks how the path of a names file turns into the path of the values file beside it, by running
 * one parameterized comparison over a table of input and expected paths. Together the rows fix one
 * rule: in the last path component, the first dot and up to three characters after it are cut out,
 * then .hex is appended.
 */
#include "store/values_file_name.h"

#include <gtest/gtest.h>

namespace huemill {
namespace {

struct Case {
    const char* name;
    const char* namesPath;
    const char* valuesPath;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it, a failure would print the struct's raw bytes.
void PrintTo(const Case& test, std::ostream* out) {
    *out << test.name;
}

class ValuesFileNameTest : public ::testing::TestWithParam<Case> { };

TEST_P(ValuesFileNameTest, DerivesTheNameBesideTheNamesFile) {
    EXPECT_EQ(valuesFileName(GetParam().namesPath), GetParam().valuesPath);
}

// WARM.OLD.CLR loses .OLD, which leaves WARM.CLR and gives WARM.CLR.hex. Row names become part of
// the test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Names, ValuesFileNameTest,
    ::testing::Values(Case { "ThreeLetterExtension", "WARM.CLR", "WARM.hex" },
        Case { "ShortExtension", "WARM.C", "WARM.hex" },
        Case { "DotAtTheEnd", "WARM.", "WARM.hex" },
        Case { "LongExtensionKeepsItsTail", "WARM.CLRX", "WARMX.hex" },
        Case { "FirstDotCounts", "WARM.OLD.CLR", "WARM.CLR.hex" },
        Case { "NoDot", "WARM", "WARM.hex" },
        Case { "InAFolder", "/home/u/lists/WARM.clr", "/home/u/lists/WARM.hex" },
        Case { "DottedFolderIsKept", "/home/u/.local/x/WARM.CLR", "/home/u/.local/x/WARM.hex" },
        Case { "DottedFolderAndNoDot", "/home/u/my.dir/WARM", "/home/u/my.dir/WARM.hex" },
        Case { "HiddenFile", "/home/u/.clr", "/home/u/.hex" },
        // Characters as the file system spells the name, in UTF-8: a cut never splits one.
        Case { "CyrillicExtension", "палитра.цвет", "палитрат.hex" },
        Case { "CyrillicInAFolder", "/home/u/Списки/палитра.цвет", "/home/u/Списки/палитрат.hex" },
        Case { "ShortNonAsciiExtension", "Töne.ä", "Töne.hex" },
        Case { "CharacterOfFourBytes", "WARM.😀CLR", "WARMR.hex" },
        Case { "AccentAfterTheCut", "WARM.clré", "WARMé.hex" },
        // A name that is not UTF-8 (Latin-1 bytes here) has its bytes counted, as before.
        Case { "NotUtf8", "T\xF6ne.\xE4\xF6\xFC\xDF.clr", "T\xF6ne\xDF.clr.hex" },
        Case { "NotUtf8CutsBytes", "palette.\xD1\x86\xD0\xB2\xD0.clr", "palette\xB2\xD0.clr.hex" },
        Case { "OverlongIsNotUtf8", "A.\xC0\xAFxyz", "Ayz.hex" }),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace huemill
