// The list commands of the main window when the system or the files work against them: saving
// into a full, read-only or missing folder over an existing pair, and loading huge, binary or
// oversized files. A fault shows the program's message, leaves the old pair and the list as
// they were, takes no more memory than a few blocks, and the program goes on.
#include "list/list_file_commands.h"
#include "store/list_files.h"
#include "tests/support/list_form_fixture.h"
#include "toolkit/combo_box.h"
#include "toolkit/menu_item.h"
#include "toolkit/program_error.h"
#include "toolkit/string_grid.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string_view>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace huemill {
namespace {

WaitOnThisThread thisThread;

namespace fs = std::filesystem;
using testing::ListState;

constexpr char kTitle[] = "Huemill - Final Beta";
constexpr long kMaxGrowthKb = 64 * 1024;
constexpr std::size_t kHundredMegabytes = 100 * 1024 * 1024;

long peakResidentKb() {
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A memory file system of 64 KiB mounted on a folder for one test, where the system allows it.
class SmallFileSystem {
public:
    explicit SmallFileSystem(std::string where)
        : m_where(std::move(where)) {
        fs::create_directory(m_where);
        if (::mount("tmpfs", m_where.c_str(), "tmpfs", 0, "size=64k,mode=0755") != 0)
            m_refusal = std::strerror(errno);
    }
    ~SmallFileSystem() {
        if (m_refusal.empty())
            ::umount2(m_where.c_str(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    // Empty when mounted, else why not.
    const std::string& refusal() const { return m_refusal; }
    bool makeReadOnly() const {
        return ::mount("tmpfs", m_where.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") == 0;
    }
    // Takes every free byte, so that the next write fails.
    void fill() const {
        const std::string filler = m_where + "/filler";
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'f');
        while (::write(fd, block.data(), block.size()) > 0) { }
        ::close(fd);
    }

private:
    std::string m_where;
    std::string m_refusal;
};

// Files of the given size made of a repeated piece, written a megabyte at a time.
void writeRepeated(
    const std::string& path, const std::string& head, const std::string& piece, std::size_t size) {
    std::string chunk;
    while (chunk.size() < 1024 * 1024)
        chunk += piece;
    std::ofstream out(path, std::ios::binary);
    out << head;
    for (std::size_t written = head.size(); written < size; written += chunk.size())
        out.write(chunk.data(), std::ssize(chunk));
}

class ListFileFaultsTest : public testing::ListFormTest {
protected:
    ListFileFaultsTest() { form.EnableLists1.userClick(); }

    std::vector<std::string> entries(const std::string& where) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(where))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    void expectOneError(const Text& message) const {
        ASSERT_EQ(platform.boxes.size(), 1u);
        EXPECT_EQ(platform.boxes[0].kind, "error");
        EXPECT_EQ(platform.boxes[0].caption, kTitle);
        EXPECT_EQ(platform.boxes[0].message, message + ".");
    }
    // The list still saves and loads elsewhere, and comes back as it was.
    void expectTheProgramGoesOn(const ListState& before) {
        platform.boxes.clear();
        save(path("after.clr"));
        open(path("after.clr"));
        EXPECT_TRUE(platform.boxes.empty());
        EXPECT_EQ(form.ComboBox1.items(), before.items);
        EXPECT_EQ(form.StringGrid1.column(0), before.names);
        EXPECT_EQ(form.StringGrid1.column(1), before.colors);
    }
};

// Saving: each case saves over an old pair, or into a folder that is not there.
enum class Place { SmallDisk, FullDisk, ReadOnlyFolder, MissingFolder };

struct SaveFault {
    const char* label;
    Place place;
    int entries;
    std::size_t nameLength;
    bool cannotCreate; // else a write fails
};

void PrintTo(const SaveFault& fault, std::ostream* out) {
    *out << fault.label;
}

class SaveFaultTest : public ListFileFaultsTest, public ::testing::WithParamInterface<SaveFault> {
protected:
    const std::string kOldNames = "Old\r\n";
    const std::string kOldValues = "#010203\r\n\r\n";
};

TEST_P(SaveFaultTest, ShowsTheMessageAndLeavesTheOldPair) {
    const SaveFault& fault = GetParam();
    const std::string where = path(fault.place == Place::MissingFolder ? "missing" : "disk");
    std::optional<SmallFileSystem> disk;
    if (fault.place != Place::MissingFolder) {
        disk.emplace(where);
        if (!disk->refusal().empty())
            GTEST_SKIP() << "cannot mount a small file system: " << disk->refusal();
    }
    // Over an old pair: in the folder itself, or for a missing folder beside where it would be.
    const std::string oldFolder = disk ? where : folder.root().string();
    testing::writeBytes(oldFolder + "/WARM.clr", kOldNames);
    testing::writeBytes(oldFolder + "/WARM.hex", kOldValues);
    if (fault.place == Place::FullDisk)
        disk->fill();
    if (fault.place == Place::ReadOnlyFolder && !disk->makeReadOnly())
        GTEST_SKIP() << "cannot make the file system read-only: " << std::strerror(errno);
    const std::vector<std::string> before = entries(oldFolder);

    for (int i = 0; i < fault.entries; ++i) {
        std::string name = std::to_string(i);
        name.resize(fault.nameLength, 'n');
        add(name, i % 2 ? "#87CEEB" : "#B22222");
    }
    const ListState list = this->list();
    const std::string target = where + "/WARM.clr";
    save(target);

    expectOneError(fault.cannotCreate ? "Cannot create file " + target : "Stream write error");
    EXPECT_EQ(testing::readBytes(oldFolder + "/WARM.clr"), kOldNames);
    EXPECT_EQ(testing::readBytes(oldFolder + "/WARM.hex"), kOldValues);
    // No temporary file is left behind, and nothing else is made.
    EXPECT_EQ(entries(oldFolder), before);
    EXPECT_EQ(fs::exists(where), fault.place != Place::MissingFolder);
    EXPECT_EQ(this->list(), list);
    expectTheProgramGoesOn(list);
}

INSTANTIATE_TEST_SUITE_P(ListFileFaults, SaveFaultTest,
    ::testing::Values(
        // 300 names of the longest length, 77 KB at 255 bytes: the names file does not fit.
        SaveFault {
            "NamesFileFillsTheDisk", Place::SmallDisk, 300, Form1Controls::kMaxNameLength, false },
        // 24 KB of names fit; the 72 KB of colour texts beside them do not.
        SaveFault { "ValuesFileFillsTheDisk", Place::SmallDisk, 8000, 1, false },
        SaveFault { "DiskAlreadyFull", Place::FullDisk, 2, 5, false },
        SaveFault { "ReadOnlyFolder", Place::ReadOnlyFolder, 2, 5, true },
        SaveFault { "MissingFolder", Place::MissingFolder, 2, 5, true }),
    [](const auto& row) { return std::string(row.param.label); });

// The list layer's renames come here (the test is linked with --wrap=renameat), so that a row
// can make one fail, and a test can change the folder after one.
int renamesBeforeFailure = -1; // the renames that still succeed before one fails; -1: none fails
std::function<void()> afterRename;

} // namespace
} // namespace huemill

extern "C" int __real_renameat(int, const char*, int, const char*);
extern "C" int __wrap_renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    using namespace huemill;
    if (renamesBeforeFailure >= 0 && renamesBeforeFailure-- == 0) {
        errno = EIO;
        return -1;
    }
    const int result = __real_renameat(fromFolder, from, toFolder, to);
    if (result == 0 && afterRename)
        afterRename();
    return result;
}

namespace huemill {
namespace {

// Saving over a pair as a user may have set it up: private, linked, read-only, in a folder that
// takes no new file, or with a file system that fails a rename. Rows that depend on
// permissions run as an unprivileged user, since root may write any file.
struct PairFault {
    const char* label;
    mode_t namesMode = 0644, valuesMode = 0644, folderMode = 0755;
    bool namesLinked = false; // the names file is a link to a file in another folder
    bool valuesReachNames = false; // the values file's name is a link to the names file
    bool unprivileged = false;
    int renamesBeforeFailure = -1;
    const char* failingFile = nullptr; // "names" or "values": Cannot create file; else saved
    // The save failed after its step was on record: the next load finishes it.
    bool finishedByLoad = false;
};

void PrintTo(const PairFault& fault, std::ostream* out) {
    *out << fault.label;
}

mode_t modeOf(const std::string& path) {
    struct stat status { };
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

std::pair<uid_t, gid_t> ownerAndGroupOf(const std::string& path) {
    struct stat status { };
    ::stat(path.c_str(), &status);
    return { status.st_uid, status.st_gid };
}

// Runs the current test again in a child process as nobody; false when that is impossible.
bool rerunAsNobody(std::string& why) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter
        = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    const fs::path self = fs::read_symlink("/proc/self/exe");
    // Every folder on the way, and the program, must be open to other users.
    for (fs::path part = self; part != part.root_path(); part = part.parent_path()) {
        struct stat status { };
        if (::stat(part.c_str(), &status) != 0 || !(status.st_mode & S_IXOTH)) {
            why = part.string() + " is closed to other users, so nobody cannot run the test";
            return false;
        }
    }
    // A state folder of nobody's own, for the journal of a save in place.
    std::string state = (fs::temp_directory_path() / "huemill-state-XXXXXX").string();
    if (::mkdtemp(state.data()) == nullptr || ::chown(state.c_str(), 65534, 65534) != 0) {
        why = "no state folder for nobody";
        return false;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("XDG_STATE_HOME", state.c_str(), 1);
        ::execlp("setpriv", "setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups",
            self.c_str(), filter.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    fs::remove_all(state);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
        why = "setpriv cannot run the test as nobody";
        return false;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the unprivileged run failed, status " << status;
    return true;
}

class PairFaultTest : public ListFileFaultsTest, public ::testing::WithParamInterface<PairFault> {
protected:
    ~PairFaultTest() override {
        renamesBeforeFailure = -1;
        // The folder must be writable again for it to be removed.
        ::chmod(path("pair").c_str(), 0755);
    }
    const std::string kOldNames = "Old\r\n";
    const std::string kOldValues = "#010203\r\n\r\n";
};

TEST_P(PairFaultTest, KeepsWhatTheUserHad) {
    const PairFault& fault = GetParam();
    if (fault.unprivileged && ::geteuid() == 0) {
        std::string why;
        if (!rerunAsNobody(why))
            GTEST_SKIP() << why;
        return;
    }
    const std::string where = path("pair");
    const std::string names = where + "/WARM.clr";
    const std::string values = where + "/WARM.hex";
    // Where the names are really kept: the link's target, or the file itself.
    const std::string namesHeld = fault.namesLinked ? path("real/WARM.clr") : names;
    fs::create_directories(path("real"));
    fs::create_directory(where);
    testing::writeBytes(namesHeld, kOldNames);
    if (fault.namesLinked)
        fs::create_symlink(namesHeld, names);
    if (fault.valuesReachNames)
        fs::create_symlink("WARM.clr", values);
    else
        testing::writeBytes(values, kOldValues);
    ASSERT_EQ(::chmod(namesHeld.c_str(), fault.namesMode), 0);
    if (!fault.valuesReachNames) {
        ASSERT_EQ(::chmod(values.c_str(), fault.valuesMode), 0);
    }
    // As root, the pair belongs to another user, whose it must stay.
    const bool root = ::geteuid() == 0;
    const uid_t owner = root ? 65534 : ::geteuid();
    const gid_t group = root ? 65534 : ::getegid();
    ASSERT_EQ(::chown(namesHeld.c_str(), owner, group), 0);
    ASSERT_EQ(::lchown(values.c_str(), owner, group), 0);
    ASSERT_EQ(::chmod(where.c_str(), fault.folderMode), 0);
    if (fault.unprivileged) {
        // With the permissions in force, a 0444 file cannot be opened for writing.
        const int probe = ::open(namesHeld.c_str(), O_WRONLY);
        if (probe >= 0 && (fault.namesMode & 0200) == 0) {
            ::close(probe);
            GTEST_SKIP() << "this process may write any file, so permissions cannot be tested";
        }
        if (probe >= 0)
            ::close(probe);
    }
    const std::vector<std::string> before = entries(where);
    const std::vector<std::string> realBefore = entries(path("real"));

    add("Sky", "#87CEEB");
    add("Brick", "#B22222");
    renamesBeforeFailure = fault.renamesBeforeFailure;
    save(names);
    renamesBeforeFailure = -1;

    const bool saved = fault.failingFile == nullptr || fault.finishedByLoad;
    if (fault.failingFile == nullptr) {
        EXPECT_EQ(platform.errors(), std::vector<Text> {});
    } else {
        expectOneError(
            "Cannot create file " + (std::string(fault.failingFile) == "names" ? names : values));
    }
    if (fault.finishedByLoad) {
        platform.boxes.clear();
        open(names);
        EXPECT_EQ(platform.errors(), std::vector<Text> {});
        EXPECT_EQ(form.ComboBox1.items(), (std::vector<SharedText> { "Sky", "Brick" }));
        EXPECT_EQ(
            form.StringGrid1.column(1), (std::vector<SharedText> { "#87CEEB", "#B22222", "" }));
    }
    EXPECT_EQ(testing::readBytes(names), saved ? "Sky\r\nBrick\r\n" : kOldNames);
    if (!fault.valuesReachNames) {
        EXPECT_EQ(testing::readBytes(values), saved ? "#87CEEB\r\n#B22222\r\n\r\n" : kOldValues);
        EXPECT_EQ(modeOf(values), fault.valuesMode);
    }
    EXPECT_EQ(modeOf(namesHeld), fault.namesMode);
    EXPECT_EQ(ownerAndGroupOf(namesHeld), std::make_pair(owner, group));
    EXPECT_EQ(ownerAndGroupOf(values), std::make_pair(owner, group));
    EXPECT_EQ(fs::is_symlink(names), fault.namesLinked);
    EXPECT_EQ(fs::is_symlink(values), fault.valuesReachNames);
    if (fault.namesLinked) {
        EXPECT_EQ(fs::read_symlink(names), namesHeld);
    }
    // No temporary file is left in either folder.
    EXPECT_EQ(entries(where), before);
    EXPECT_EQ(entries(path("real")), realBefore);
}

INSTANTIATE_TEST_SUITE_P(ListFileFaults, PairFaultTest,
    ::testing::Values(PairFault { .label = "PrivatePair", .namesMode = 0600, .valuesMode = 0600 },
        PairFault { .label = "LinkedNamesFile", .namesLinked = true },
        PairFault { .label = "ReadOnlyNamesFile",
            .namesMode = 0444,
            .unprivileged = true,
            .failingFile = "names" },
        PairFault { .label = "ReadOnlyValuesFile",
            .valuesMode = 0444,
            .unprivileged = true,
            .failingFile = "values" },
        PairFault {
            .label = "WritablePairInAReadOnlyFolder", .folderMode = 0555, .unprivileged = true },
        PairFault { .label = "SecondRenameFails",
            .renamesBeforeFailure = 1,
            .failingFile = "values",
            .finishedByLoad = true },
        PairFault {
            .label = "FirstRenameFails", .renamesBeforeFailure = 0, .failingFile = "names" },
        PairFault { .label = "ValuesNameReachesTheNamesFile",
            .valuesReachNames = true,
            .failingFile = "values" }),
    [](const auto& row) { return std::string(row.param.label); });

// A values file that a link keeps in another folder is written in place, since a record names
// files of the pair's own folder only: the link stays, and neither folder keeps anything else.
TEST_F(ListFileFaultsTest, AValuesFileLinkedIntoAnotherFolderIsWrittenInPlace) {
    const std::string where = path("pair");
    const std::string names = where + "/WARM.clr";
    fs::create_directory(where);
    fs::create_directory(path("other"));
    testing::writeBytes(names, "Old\r\n");
    testing::writeBytes(path("other/WARM.hex"), "#010203\r\n\r\n");
    fs::create_symlink("../other/WARM.hex", where + "/WARM.hex");
    fs::create_hard_link(path("other/WARM.hex"), path("other/copy.hex"));
    add("Sky", "#87CEEB");
    save(names);

    EXPECT_EQ(platform.errors(), std::vector<Text> {});
    EXPECT_TRUE(fs::is_symlink(where + "/WARM.hex"));
    EXPECT_EQ(testing::readBytes(names), "Sky\r\n");
    EXPECT_EQ(testing::readBytes(path("other/copy.hex")), "#87CEEB\r\n\r\n");
    EXPECT_EQ(entries(where), (std::vector<std::string> { "WARM.clr", "WARM.hex" }));
    EXPECT_EQ(entries(path("other")), (std::vector<std::string> { "WARM.hex", "copy.hex" }));
}

// Where no lock keeps other processes out, another one may finish a save's step for it, renaming
// its values temporary into place between its two renames: the save still reports success.
TEST_F(ListFileFaultsTest, AStepFinishedForTheSaveStillCountsAsSaved) {
    const std::string names = path("WARM.clr");
    testing::writeBytes(names, "Old\r\n");
    testing::writeBytes(path("WARM.hex"), "#010203\r\n\r\n");
    bool renamed = false;
    afterRename = [&] {
        for (const std::string& entry : entries(folder.root().string()))
            if (!std::exchange(renamed, true) && entry.ends_with(".tmp"))
                fs::rename(path(entry), path("WARM.hex"));
    };
    add("Sky", "#87CEEB");
    save(names);
    afterRename = {};

    EXPECT_TRUE(renamed);
    EXPECT_EQ(platform.errors(), std::vector<Text> {});
    EXPECT_EQ(testing::readBytes(path("WARM.hex")), "#87CEEB\r\n\r\n");
    EXPECT_EQ(
        entries(folder.root().string()), (std::vector<std::string> { "WARM.clr", "WARM.hex" }));
}

// A new pair whose two names are one file where case is ignored ("WARM.HEX" and its values file
// "WARM.hex"): a hard link made after the first rename stands for such a file system, showing
// the names file under the values file's name. The values do not replace the names: the save
// takes the names file back, and only the stand-in's second name of it is left.
TEST_F(ListFileFaultsTest, ANewPairWhoseNamesAreOneFileWhereCaseIsIgnoredIsRefused) {
    const std::string names = path("WARM.HEX");
    const std::string values = path("WARM.hex");
    bool linked = false;
    afterRename = [&] {
        if (!std::exchange(linked, true))
            fs::create_hard_link(names, values);
    };
    add("Sky", "#87CEEB");
    const ListState list = this->list();
    save(names);
    afterRename = {};

    expectOneError("Cannot create file " + values);
    EXPECT_EQ(entries(folder.root()), std::vector<std::string> { "WARM.hex" });
    EXPECT_EQ(testing::readBytes(values), "Sky\r\n");
    EXPECT_EQ(this->list(), list);
    expectTheProgramGoesOn(list);
}

// A save of root's stopped after its first rename leaves its record in root's state folder and
// its note, which only root may write, in a folder that every user may write; root then puts the
// pair together by hand. Another user's load reads the whole pair, and his save goes on: the
// note is evidence of a step that is over, and its name root's alone. Root's next load finds
// his step overtaken and only tidies it away.
TEST_F(ListFileFaultsTest, AnotherUsersLeftoverRecordStopsNeitherTheUsersLoadNorHisSave) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "a record of another user can only be made as root";
    constexpr uid_t kNobody = 65534;
    const std::string where = path("shared");
    const std::string names = where + "/WARM.clr";
    const std::string values = where + "/WARM.hex";
    fs::create_directory(where);
    ASSERT_EQ(::chmod(folder.root().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(where.c_str(), 01777), 0);
    testing::writeBytes(names, "Old\r\n");
    testing::writeBytes(values, "#010203\r\n\r\n");
    ASSERT_EQ(::chown(names.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown(values.c_str(), kNobody, kNobody), 0);
    add("Sky", "#87CEEB");
    renamesBeforeFailure = 1;
    save(names);
    renamesBeforeFailure = -1;
    expectOneError("Cannot create file " + values);
    std::string record;
    for (const std::string& entry : entries(where)) {
        if (entry.ends_with(".save"))
            record = where + "/" + entry;
        else if (entry.ends_with(".tmp"))
            fs::rename(where + "/" + entry, values);
    }
    ASSERT_FALSE(record.empty()) << "the stopped save left no record";
    ASSERT_EQ(entries(where).size(), 3u);
    struct stat status { };
    ASSERT_EQ(::stat(record.c_str(), &status), 0);
    ASSERT_EQ(status.st_mode & 0022, 0u) << "others may write the record";

    const std::string state = path("nobody-state");
    fs::create_directory(state);
    ASSERT_EQ(::chown(state.c_str(), kNobody, kNobody), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("XDG_STATE_HOME", state.c_str(), 1);
        if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0
            || ::setresuid(kNobody, kNobody, kNobody) != 0)
            ::_exit(3);
        try {
            const LoadedList loaded = loadListPair(thisThread, names, kColorListLimits);
            if (loaded.names != std::vector<SharedText> { "Sky" }
                || loaded.values != std::vector<SharedText> { "#87CEEB", "" })
                ::_exit(4);
        } catch (const ProgramError&) {
            ::_exit(5);
        }
        try {
            saveListPair(thisThread, names, { "Brick" }, { "#B22222", "" });
        } catch (const ProgramError&) {
            ::_exit(6);
        }
        ::_exit(0);
    }
    int exit = 0;
    ::waitpid(child, &exit, 0);
    EXPECT_TRUE(WIFEXITED(exit) && WEXITSTATUS(exit) == 0)
        << "status " << exit << " (4: a wrong pair loaded, 5: the load failed, 6: the save failed)";
    EXPECT_TRUE(fs::exists(record));
    EXPECT_EQ(testing::readBytes(names), "Brick\r\n");
    fs::remove_all(state);

    open(names);
    EXPECT_EQ(form.ComboBox1.items(), std::vector<SharedText> { "Brick" });
    EXPECT_EQ(form.StringGrid1.column(1), (std::vector<SharedText> { "#B22222", "" }));
    EXPECT_EQ(entries(where), (std::vector<std::string> { "WARM.clr", "WARM.hex" }));
}

// A load opens nothing but regular files, so nothing can make it wait; the message names the
// file as the file system does.
struct LoadPlace {
    const char* label;
    const char* namesFile;
    const char* valuesFile;
    const char* failing; // the file the message names
};

void PrintTo(const LoadPlace& place, std::ostream* out) {
    *out << place.label;
}

class LoadPlaceTest : public ListFileFaultsTest, public ::testing::WithParamInterface<LoadPlace> {
protected:
    // "fifo": a named pipe with no writer; "zero": a link to /dev/zero; "list": a good file.
    void make(const std::string& at, const std::string& kind, const std::string& bytes) const {
        if (kind == "fifo")
            ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
        else if (kind == "zero")
            fs::create_symlink("/dev/zero", at);
        else if (kind == "list")
            testing::writeBytes(at, bytes);
    }
};

TEST_P(LoadPlaceTest, RefusesAtOnce) {
    const LoadPlace& place = GetParam();
    add("Sky", "#87CEEB");
    const ListState before = list();
    const std::string names = path("\xE6\x97\xA5\xE6\x9C\xAC.clr");
    const std::string values = path("\xE6\x97\xA5\xE6\x9C\xAC.hex");
    make(names, place.namesFile, "Red\r\n");
    make(values, place.valuesFile, "#FF0000\r\n\r\n");
    open(names);
    expectOneError("Cannot open file " + (std::string(place.failing) == "names" ? names : values));
    EXPECT_EQ(list(), before);
}

INSTANTIATE_TEST_SUITE_P(ListFileFaults, LoadPlaceTest,
    ::testing::Values(LoadPlace { "MissingNamesFileNamedInJapanese", "none", "list", "names" },
        LoadPlace { "NamesFileIsAPipe", "fifo", "list", "names" },
        LoadPlace { "ValuesFileIsAPipe", "list", "fifo", "values" },
        LoadPlace { "NamesFileLinksToADevice", "zero", "list", "names" }),
    [](const auto& row) { return std::string(row.param.label); });

// Loading: a file that fails leaves the list as it was, however large the file.
struct LoadFault {
    const char* label;
    std::string namesHead, namesPiece; // the names file: the head, then the piece repeated
    std::string valuesHead, valuesPiece;
    std::size_t size; // of the file made of repeated pieces
    const char* message;
};

void PrintTo(const LoadFault& fault, std::ostream* out) {
    *out << fault.label;
}

class LoadFaultTest : public ListFileFaultsTest,
                      public ::testing::WithParamInterface<LoadFault> { };

TEST_P(LoadFaultTest, ShowsTheMessageAndLeavesTheList) {
    const LoadFault& fault = GetParam();
    add("Sky", "#87CEEB");
    add("Brick", "#B22222");
    const ListState before = list();
    const auto make = [&](const char* name, const std::string& head, const std::string& piece) {
        if (piece.empty())
            testing::writeBytes(path(name), head);
        else
            writeRepeated(path(name), head, piece, fault.size);
    };
    make("BIG.clr", fault.namesHead, fault.namesPiece);
    make("BIG.hex", fault.valuesHead, fault.valuesPiece);

    const long peak = peakResidentKb();
    open(path("BIG.clr"));
    EXPECT_LT(peakResidentKb() - peak, kMaxGrowthKb);

    expectOneError(fault.message);
    EXPECT_EQ(list(), before);
    EXPECT_EQ(form.EnableLists1.text(), "Disable &Lists");
    expectTheProgramGoesOn(before);
}

// Bytes from the whole 8-bit range but the line feed, NUL and ^Z: no line ever ends in a block.
std::string junkWithoutLineFeeds(std::size_t size) {
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> byte(1, 255);
    std::string junk;
    while (junk.size() < size) {
        const char c = static_cast<char>(byte(random));
        if (c != '\n' && c != '\x1A')
            junk += c;
    }
    return junk;
}

INSTANTIATE_TEST_SUITE_P(ListFileFaults, LoadFaultTest,
    ::testing::Values(LoadFault { "HundredMegabytesOfNames", "", "n\r\n", "\r\n", "",
                          kHundredMegabytes, "Unable to insert a line" },
        LoadFault {
            "HundredMegabyteNameLine", "", "x", "\r\n", "", kHundredMegabytes, "Line too long" },
        // The data would end at the first NUL, but a full block without a line feed fails first.
        LoadFault { "HundredMegabytesOfNulBytes", "", std::string(1, '\0'), "\r\n", "",
            kHundredMegabytes, "Line too long" },
        LoadFault { "HundredMegabyteValueLine", "Sky\r\n", "", "#87CEEB\r\n", "#",
            kHundredMegabytes, "Line too long" },
        LoadFault { "BinaryJunkNames", junkWithoutLineFeeds(1024 * 1024), "", "\r\n", "", 0,
            "Line too long" },
        LoadFault { "BinaryJunkValues", "Sky\r\n", "", junkWithoutLineFeeds(1024 * 1024), "", 0,
            "Line too long" }),
    [](const auto& row) { return std::string(row.param.label); });

TEST_F(ListFileFaultsTest, AHundredMegabyteValuesFileGivesOneLinePerRowInLittleMemory) {
    testing::writeBytes(path("BIG.clr"), "Sky\r\nBrick\r\n");
    writeRepeated(path("BIG.hex"), "#87CEEB\r\n#B22222\r\n", "#FFFFFF\r\n", kHundredMegabytes);
    const long peak = peakResidentKb();
    open(path("BIG.clr"));
    EXPECT_LT(peakResidentKb() - peak, kMaxGrowthKb);
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(form.ComboBox1.items(), (std::vector<SharedText> { "Sky", "Brick" }));
    // The surplus lines are dropped; the first of them fills the last row.
    EXPECT_EQ(
        form.StringGrid1.column(1), (std::vector<SharedText> { "#87CEEB", "#B22222", "#FFFFFF" }));
}

// Random bytes of the whole range: they load as the lines before the first NUL or ^Z, or not at
// all, and every entry can then be chosen.
TEST_F(ListFileFaultsTest, BinaryJunkLoadsAsWholeLinesOrNotAtAll) {
    add("Sky", "#87CEEB");
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(0, 255);
    // Longer stretches without NUL or ^Z, so that several blocks are read.
    std::uniform_int_distribution<int> rareEnd(0, 20000);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        for (const char* name : { "JUNK.clr", "JUNK.hex" }) {
            std::string junk;
            for (int i = 0; i < 64 * 1024; ++i) {
                char c = static_cast<char>(byte(random));
                if ((c == '\0' || c == '\x1A') && rareEnd(random) != 0)
                    c = '\n';
                junk += c;
            }
            testing::writeBytes(path(name), junk);
        }
        const ListState before = list();
        platform.boxes.clear();
        open(path("JUNK.clr"));
        if (!platform.boxes.empty()) {
            EXPECT_EQ(platform.boxes.size(), 1u);
            EXPECT_EQ(list(), before);
            continue;
        }
        const std::vector<SharedText>& items = form.ComboBox1.items();
        std::vector<SharedText> names = items;
        names.push_back("");
        EXPECT_EQ(form.StringGrid1.column(0), names);
        EXPECT_EQ(form.StringGrid1.rowCount(), std::ssize(items) + 1);
        for (const SharedText& shared : items) {
            const std::string_view item = shared.view();
            EXPECT_LE(item.size(), Form1Controls::kMaxNameLength);
            EXPECT_EQ(
                item.find_first_of(std::string_view("\r\n\0\x1A", 4)), std::string_view::npos);
        }
        for (int i = 0; i < form.ComboBox1.count(); ++i)
            form.ComboBox1.userSelect(i);
        for (int row = 0; row < form.StringGrid1.rowCount(); ++row)
            form.StringGrid1.userDoubleClickRow(row);
    }
}

} // namespace
} // namespace huemill
