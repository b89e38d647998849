/*
 * Saves and loads list pairs through real files, checking the bytes on disk, the rows that come
 * back and the errors raised. A pair is a names file and a .hex file beside it, with one value
 * more than there are names. The fixture gives the tests a folder and raw access to its files, so
 * that a save can be checked without the loader, and a load fed with bytes no save wrote. Failure
 * tests start from old files and check that these survive with no extra entry beside them.
 */
#include "list/list_file_commands.h"
#include "store/list_files.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/program_error.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace huemill {
namespace {

WaitOnThisThread thisThread;

using Lines = std::vector<SharedText>;
namespace fs = std::filesystem;

// Only ProgramError is caught; another exception escapes and fails the test. The fallback text
// differs from the expected messages, so an action that wrongly succeeds shows up as a mismatch.
std::string errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ProgramError& error) {
        return error.message();
    }
    return "no error";
}

// An empty result means the action threw nothing, which compares unequal to every kind.
std::optional<ErrorKind> kindOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ProgramError& error) {
        return error.kind();
    }
    return std::nullopt;
}

// GoogleTest builds a new fixture object for each test, so files written by one test are not seen
// through another's folder member.
class ListFilesTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return folder.path(name); }
    std::string bytes(const std::string& name) const { return testing::readBytes(path(name)); }
    void write(const std::string& name, const std::string& content) const {
        testing::writeBytes(path(name), content);
    }
    // What the folder holds, so that a stray temporary file shows.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.root()))
            names.push_back(entry.path().filename().string());
        // A directory iterator gives no fixed order, so the names are sorted to compare with a
        // literal list.
        std::sort(names.begin(), names.end());
        return names;
    }
    void writeOldPair() const {
        write("WARM.clr", "Old\r\n");
        write("WARM.hex", "#010203\r\n\r\n");
    }
    // The folder must hold exactly these two entries, so a test that adds a file of its own has to
    // remove it before calling this.
    void expectOldPair() const {
        EXPECT_EQ(bytes("WARM.clr"), "Old\r\n");
        EXPECT_EQ(bytes("WARM.hex"), "#010203\r\n\r\n");
        EXPECT_EQ(entries(), (std::vector<std::string> { "WARM.clr", "WARM.hex" }));
    }

    testing::TemporaryFolder folder;
};

TEST_F(ListFilesTest, SavesTheExampleByteForByte) {
    // Two names go with three values, the last one empty. The sizes below follow from CR LF after
    // each text: 3+2 + 5+2 = 12 and 7+2 + 7+2 + 0+2 = 20.
    saveListPair(thisThread, path("WARM.CLR"), { "Sky", "Brick" }, { "#87CEEB", "#B22222", "" });
    EXPECT_EQ(bytes("WARM.CLR"), "Sky\r\nBrick\r\n");
    EXPECT_EQ(bytes("WARM.hex"), "#87CEEB\r\n#B22222\r\n\r\n");
    EXPECT_EQ(bytes("WARM.CLR").size(), 12u);
    EXPECT_EQ(bytes("WARM.hex").size(), 20u);
    const LoadedList loaded = loadListPair(thisThread, path("WARM.CLR"), kColorListLimits);
    EXPECT_EQ(loaded.names, (Lines { "Sky", "Brick" }));
    EXPECT_EQ(loaded.values, (Lines { "#87CEEB", "#B22222", "" }));
}

TEST_F(ListFilesTest, SavesAndLoadsTheEmptyList) {
    // With no names there is still the one closing value, so the values file holds a lone line end
    // while the names file has no bytes.
    saveListPair(thisThread, path("e.clr"), {}, { "" });
    EXPECT_EQ(bytes("e.clr"), "");
    EXPECT_EQ(bytes("e.hex"), "\r\n");
    const LoadedList loaded = loadListPair(thisThread, path("e.clr"), kColorListLimits);
    EXPECT_TRUE(loaded.names.empty());
    EXPECT_EQ(loaded.values, Lines { "" });
}

TEST_F(ListFilesTest, LoadsOddNamesAsSaved) {
    // Outer spaces, bytes that are not valid UTF-8, a tab and a name of exactly the longest length
    // must all come back unchanged, as must the letter case of the values.
    const Lines names
        = { " Sky blue ", "Caf\xE9 \x80\xFF", Text(kColorListLimits.namesLineLength, 'n'), "a\tb" };
    const Lines values = { "#87CEEB", "#ff0000", "#000000", "#FFFFFF", "" };
    saveListPair(thisThread, path("odd.clr"), names, values);
    const LoadedList loaded = loadListPair(thisThread, path("odd.clr"), kColorListLimits);
    EXPECT_EQ(loaded.names, names);
    EXPECT_EQ(loaded.values, values);
}

TEST_F(ListFilesTest, KeepsEachLineOnItsRow) {
    write("r.clr", "Red\r\n\r\nBlue");
    // Three names call for four values: the empty second line keeps its row, so blue stays with
    // the third name, and the fifth line is left out. Bare LF and CR LF are mixed on purpose.
    write("r.hex", "#FF0000\n\n#0000FF\r\n\r\n#SURPLUS\r\n");
    const LoadedList loaded = loadListPair(thisThread, path("r.clr"), kColorListLimits);
    EXPECT_EQ(loaded.names, (Lines { "Red", "", "Blue" }));
    EXPECT_EQ(loaded.values, (Lines { "#FF0000", "", "#0000FF", "" }));
}

TEST_F(ListFilesTest, LoadsTheMostNamesTheComboBoxHoldsAndNoMore) {
    std::string names;
    for (std::size_t i = 0; i < kColorListLimits.maxNames; ++i)
        names += "n\r\n";
    write("full.clr", names);
    write("full.hex", "");
    EXPECT_EQ(loadListPair(thisThread, path("full.clr"), kColorListLimits).names.size(),
        kColorListLimits.maxNames);
    // The one name too many stands before a 5000-byte line that is an error itself, so the message
    // shows that the count limit is reported first.
    write("full.clr", names + "n\r\n" + std::string(5000, 'x'));
    EXPECT_EQ(errorOf([&] { loadListPair(thisThread, path("full.clr"), kColorListLimits); }),
        "Unable to insert a line");
}

TEST_F(ListFilesTest, LoadFailuresNameTheirFile) {
    // Neither file exists here, and the message names the names file; the next case has only that
    // one, and the message names the values file.
    EXPECT_EQ(errorOf([&] { loadListPair(thisThread, path("none.clr"), kColorListLimits); }),
        "Cannot open file " + path("none.clr"));
    write("novalues.clr", "Sky\r\n");
    EXPECT_EQ(errorOf([&] { loadListPair(thisThread, path("novalues.clr"), kColorListLimits); }),
        "Cannot open file " + path("novalues.hex"));
    write("long.clr", "Sky\r\n");
    // 4096 bytes with no line end are too much for the line reader, whatever length the values are
    // cut to.
    write("long.hex", std::string(4096, 'x'));
    EXPECT_EQ(errorOf([&] { loadListPair(thisThread, path("long.clr"), kColorListLimits); }),
        "Line too long");
    // Each failure also has its kind, for code that must tell them apart.
    EXPECT_EQ(kindOf([&] { loadListPair(thisThread, path("none.clr"), kColorListLimits); }),
        ErrorKind::cannotOpenFile);
    EXPECT_EQ(kindOf([&] { loadListPair(thisThread, path("long.clr"), kColorListLimits); }),
        ErrorKind::lineTooLong);
    EXPECT_EQ(kindOf([&] { saveListPair(thisThread, path("none/x.clr"), {}, { "" }); }),
        ErrorKind::cannotCreateFile);
}

// The values file is read only as far as the table has rows, so what follows them, however
// long or malformed, costs nothing and fails nothing.
TEST_F(ListFilesTest, ReadsTheValuesFileOnlyAsFarAsTheRows) {
    write("rows.clr", "Sky\r\n");
    write("rows.hex", "#87CEEB\r\n\r\n" + std::string(8192, 'x'));
    EXPECT_EQ(loadListPair(thisThread, path("rows.clr"), kColorListLimits).values,
        (Lines { "#87CEEB", "" }));
}

TEST_F(ListFilesTest, KeepsTheValuesFileInADottedFolder) {
    // The folder's own name begins with a dot, so the .hex ending must replace only what follows
    // the last dot of the file name.
    fs::create_directories(path(".local/share"));
    saveListPair(thisThread, path(".local/share/WARM.CLR"), { "Sky" }, { "#87CEEB", "" });
    EXPECT_EQ(bytes(".local/share/WARM.hex"), "#87CEEB\r\n\r\n");
    EXPECT_EQ(loadListPair(thisThread, path(".local/share/WARM.CLR"), kColorListLimits).values,
        (Lines { "#87CEEB", "" }));
}

TEST_F(ListFilesTest, ReplacesAnExistingPairAndLeavesNothingElse) {
    writeOldPair();
    saveListPair(thisThread, path("WARM.clr"), { "New" }, { "#AABBCC", "" });
    EXPECT_EQ(bytes("WARM.clr"), "New\r\n");
    EXPECT_EQ(bytes("WARM.hex"), "#AABBCC\r\n\r\n");
    EXPECT_EQ(entries(), (std::vector<std::string> { "WARM.clr", "WARM.hex" }));
}

TEST_F(ListFilesTest, CreatesFilesAsTheUmaskAllows) {
    // Files asked for with 0666 under this mask get 0666 & ~027 = 0640. The mask belongs to the
    // whole process, so it is put back before any check can leave the test early.
    const mode_t old = ::umask(027);
    saveListPair(thisThread, path("WARM.clr"), { "Sky" }, { "#87CEEB", "" });
    ::umask(old);
    for (const char* name : { "WARM.clr", "WARM.hex" }) {
        struct stat status { };
        ASSERT_EQ(::stat(path(name).c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0640u) << name;
    }
}

TEST_F(ListFilesTest, CannotCreateLeavesTheOldPair) {
    writeOldPair();
    write("plain", "");
    struct Case {
        std::string namesPath;
        std::string message;
    };
    const Case cases[] = {
        { path("missing/WARM.clr"), "Cannot create file " + path("missing/WARM.clr") },
        { path("plain/WARM.clr"), "Cannot create file " + path("plain/WARM.clr") },
        // A names file that is its own values file would lose its names.
        { path("WARM.hex"), "Cannot create file " + path("WARM.hex") },
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf([&] {
            saveListPair(thisThread, c.namesPath, { "New" }, { "#AABBCC", "" });
        }),
            c.message)
            << c.namesPath;
    // The helper file has served its purpose, and expectOldPair accepts nothing beside the pair.
    fs::remove(path("plain"));
    expectOldPair();
}

TEST_F(ListFilesTest, AValuesFileThatCannotBeCreatedLeavesTheOldNames) {
    write("WARM.clr", "Old\r\n");
    // A folder in the values file's place cannot be replaced by a file. The old names must
    // survive, so the save has to fail before it touches them.
    fs::create_directory(path("WARM.hex"));
    EXPECT_EQ(errorOf([&] {
        saveListPair(thisThread, path("WARM.clr"), { "New" }, { "#AABBCC", "" });
    }),
        "Cannot create file " + path("WARM.hex"));
    EXPECT_EQ(bytes("WARM.clr"), "Old\r\n");
    EXPECT_EQ(entries(), (std::vector<std::string> { "WARM.clr", "WARM.hex" }));
}

// A file size limit makes writes fail as a full disk would, also for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        // Going past the limit raises SIGXFSZ, which by default ends the process; ignored, it lets
        // write fail with EFBIG instead. It is therefore set before the limit is lowered.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        // Only the soft limit changes. The hard limit stays, so the destructor may raise the soft
        // one again without privileges.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the constructor in reverse: the limit goes up again before the signal gets its old
    // handling back.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old {};
    void (*m_oldHandler)(int);
};

TEST_F(ListFilesTest, AWriteErrorLeavesTheOldPair) {
    writeOldPair();
    const Lines small = { "Sky" };
    const Lines large(100, Text(kColorListLimits.valuesLineLength, 'v'));
    // The oversized text is first the names, then the values. In the second round the names alone
    // would fit, yet the old names must remain too.
    for (const auto& [names, values] : { std::pair { large, small }, std::pair { small, large } }) {
        std::string message;
        {
            // The limit holds for every file the process writes, so this block ends, and lifts it,
            // before the results are checked and reported.
            FileSizeLimit limit(4096);
            message = errorOf([&] { saveListPair(thisThread, path("WARM.clr"), names, values); });
        }
        EXPECT_EQ(message, "Stream write error");
        expectOldPair();
    }
}

} // namespace
} // namespace huemill
