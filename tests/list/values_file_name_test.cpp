/*
 * Checks, one table row per test, the values file path derived from a names file path.
 */
#include "list/values_file_name.h"

#include <gtest/gtest.h>

namespace huemill {
namespace {

struct Case {
    // Becomes the test name's suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* namesPath;
    const char* valuesPath;
};

// GoogleTest finds this by argument-dependent lookup, so it stays in the namespace of Case.
void PrintTo(const Case& test, std::ostream* out) {
    *out << test.name;
}

class ValuesFileNameTest : public ::testing::TestWithParam<Case> { };

TEST_P(ValuesFileNameTest, DerivesTheNameBesideTheNamesFile) {
    EXPECT_EQ(valuesFileName(GetParam().namesPath), GetParam().valuesPath);
}

// The rows fit cutting up to four characters from the file name's first dot, then appending
// ".hex": WARM.OLD.CLR loses ".OLD" and gives WARM.CLR.hex. Dots in folder names do not count.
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
        Case { "HiddenFile", "/home/u/.clr", "/home/u/.hex" }),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace huemill
