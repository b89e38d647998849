// A list kept in a folder that other people use too. The test runs as root and acts as two other
// users: the user, in a child process that gives up root (so the folder rules bind him), and
// another user through setpriv --reuid. Nothing the other user does (holding locks, planting
// names, sharing a pair) freezes the user's window, splits his pair or puts a file of the other
// user's in place as the user's; a record on disk is obeyed only inside its pair's folder; and a
// save keeps the file's permission bits, set-user-ID and set-group-ID included.
#include "list/list_file_commands.h"
#include "store/in_place_journal.h"
#include "store/list_files.h"
#include "store/process_stamp.h"
#include "store/record_format.h"
#include "store/save_record.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/program_error.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace huemill {
namespace {

WaitOnThisThread thisThread;

namespace fs = std::filesystem;
using testing::entries;
using Lines = std::vector<SharedText>;

constexpr uid_t kUser = 54322;
constexpr uid_t kOther = 54321; // setpriv's other user
constexpr uid_t kNobodysFolder = 54323; // owns the sticky folder, as root owns /tmp
const Lines kNames { "Sky" };
const Lines kValues { "#87CEEB", "" };
constexpr char kNamesBytes[] = "Sky\r\n";
constexpr char kValuesBytes[] = "#87CEEB\r\n\r\n";

struct stat statusOf(const std::string& path) {
    struct stat status { };
    ::lstat(path.c_str(), &status);
    return status;
}

// Runs an action in a child process as a user (of his own group, and of the extra groups), with
// a state folder of his own; gives back the text the action returned.
std::string asUser(uid_t user, const std::string& state, const std::function<std::string()>& action,
    const std::vector<gid_t>& groups = {}) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        ::setenv("XDG_STATE_HOME", state.c_str(), 1);
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setresgid(user, user, user) != 0
            || ::setresuid(user, user, user) != 0)
            ::_exit(3);
        std::string result;
        try {
            result = action();
        } catch (const ProgramError& error) {
            result = error.message();
        }
        if (::write(pipeEnds[1], result.data(), result.size()) < 0)
            ::_exit(4);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string result;
    char block[512];
    for (ssize_t n; (n = ::read(pipeEnds[0], block, sizeof block)) > 0;)
        result.append(block, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    return result;
}

// A shell command run as the other user; whether it succeeded.
bool asOtherUser(const std::string& script) {
    const std::string command = "setpriv --reuid=" + std::to_string(kOther)
        + " --regid=" + std::to_string(kOther) + " --clear-groups sh -c '" + script + "'";
    return std::system(command.c_str()) == 0;
}

std::string saveOf(const std::string& names) {
    saveListPair(thisThread, names, kNames, kValues);
    return "saved";
}

std::string loadOf(const std::string& names) {
    const LoadedList list = loadListPair(thisThread, names, kColorListLimits);
    std::string text;
    for (const SharedText& name : list.names)
        text += std::string(name.view()) + ",";
    text += "|";
    for (const SharedText& value : list.values)
        text += std::string(value.view()) + ",";
    return text;
}

class SharedFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "acting as other users needs root";
        if (std::system("setpriv --version > /dev/null 2>&1") != 0)
            GTEST_SKIP() << "setpriv (package util-linux) is missing";
        ASSERT_EQ(::chmod(folder.root().c_str(), 0755), 0);
        fs::create_directory(state);
        ASSERT_EQ(::chown(state.c_str(), kUser, kUser), 0);
        // The state folder of this process, which acts for itself too.
        ::setenv("XDG_STATE_HOME", rootState.c_str(), 1);
    }
    // A folder of the given mode and owner.
    std::string makeFolder(const std::string& name, mode_t mode, uid_t owner, gid_t group) {
        const std::string where = folder.path(name);
        fs::create_directory(where);
        EXPECT_EQ(::chown(where.c_str(), owner, group), 0);
        EXPECT_EQ(::chmod(where.c_str(), mode), 0);
        return where;
    }
    std::string user(const std::function<std::string()>& action) {
        return asUser(kUser, state, action);
    }

    testing::TemporaryFolder folder;
    const std::string state = folder.path("state");
    const std::string rootState = folder.path("root-state");
};

// Another user holds every lock he can take on the folder and both files; a stopped process of
// the user's own would do the same. The user's load and save end with their messages within
// seconds, and work once he lets go.
struct HeldLocks {
    const char* label;
    const char* kind; // flock's option
    bool loadWorks;
};

void PrintTo(const HeldLocks& row, std::ostream* out) {
    *out << row.label;
}

class HeldLocksTest : public SharedFolderTest, public ::testing::WithParamInterface<HeldLocks> { };

TEST_P(HeldLocksTest, DelayALoadOrASaveBySecondsAtMost) {
    const HeldLocks& row = GetParam();
    const std::string where = makeFolder("team", 0755, kUser, kUser);
    const std::string names = where + "/WARM.clr";
    ASSERT_EQ(user([&] { return saveOf(names); }), "saved");
    const std::string script = std::string("exec 3<") + where + " 4<" + names + " 5<" + where
        + "/WARM.hex; flock " + row.kind + " 3; flock " + row.kind + " 4; flock " + row.kind
        + " 5; echo $$; exec sleep 60";
    FILE* holder = ::popen(("setpriv --reuid=" + std::to_string(kOther) + " --regid="
                               + std::to_string(kOther) + " --clear-groups sh -c '" + script + "'")
                               .c_str(),
        "r");
    ASSERT_NE(holder, nullptr);
    int pid = 0;
    ASSERT_EQ(std::fscanf(holder, "%d", &pid), 1) << "the other user took no lock";

    const auto start = std::chrono::steady_clock::now();
    const std::string loaded = user([&] { return loadOf(names); });
    const std::string saved = user([&] { return saveOf(names); });
    const auto took = std::chrono::steady_clock::now() - start;
    ::kill(pid, SIGKILL);
    ::pclose(holder);

    EXPECT_EQ(loaded, row.loadWorks ? "Sky,|#87CEEB,," : "Cannot open file " + names);
    EXPECT_EQ(saved, "Cannot create file " + names);
    // Not a measure of speed: a wait without end would not come back at all.
    EXPECT_LT(took, std::chrono::seconds(20));
    EXPECT_EQ(user([&] { return saveOf(names); }), "saved");
}

INSTANTIATE_TEST_SUITE_P(SharedFolder, HeldLocksTest,
    ::testing::Values(HeldLocks { "Exclusive", "-x", false }, HeldLocks { "Shared", "-s", true }),
    [](const auto& row) { return std::string(row.param.label); });

// Another user's file under the values name, made before the user's first save of a new pair in a
// sticky folder that belongs to neither of them: the save changes nothing, since it could replace
// only one of the two files, leaves no file of the user's that others may write, and works once
// his file is gone.
TEST_F(SharedFolderTest, AnotherUsersFileUnderTheValuesNameStopsNothingForGood) {
    const std::string where = makeFolder("tmp", 01777, kNobodysFolder, kNobodysFolder);
    const std::string names = where + "/WARM.clr";
    const std::string values = where + "/WARM.hex";
    ASSERT_TRUE(
        asOtherUser("umask 0; printf \"#EVIL0\\r\\n\" > " + values + "; chmod 0606 " + values));

    EXPECT_EQ(user([&] { return saveOf(names); }), "Cannot create file " + values);
    EXPECT_EQ(entries(where), std::vector<std::string> { "WARM.hex" });
    EXPECT_EQ(testing::readBytes(values), "#EVIL0\r\n");
    EXPECT_EQ(user([&] { return loadOf(names); }), "Cannot open file " + names);

    ASSERT_TRUE(asOtherUser("rm " + values));
    EXPECT_EQ(user([&] { return saveOf(names); }), "saved");
    EXPECT_EQ(testing::readBytes(names), kNamesBytes);
    EXPECT_EQ(testing::readBytes(values), kValuesBytes);
    for (const std::string& file : { names, values }) {
        EXPECT_EQ(statusOf(file).st_uid, kUser) << file;
        EXPECT_EQ(statusOf(file).st_mode & (S_IWGRP | S_IWOTH), 0u) << file;
    }
}

// A colleague's pair that everyone may write, in a sticky folder: the user may write both files
// but replace neither, so both are written in place; they stay the colleague's, with his modes.
TEST_F(SharedFolderTest, AColleaguesWorldWritablePairInAStickyFolderIsWrittenInPlace) {
    const std::string where = makeFolder("tmp", 01777, kNobodysFolder, kNobodysFolder);
    const std::string names = where + "/WARM.clr";
    ASSERT_TRUE(asOtherUser("umask 0; printf \"Old\\r\\n\" > " + names
        + "; printf \"#010203\\r\\n\\r\\n\" > " + where + "/WARM.hex"));

    EXPECT_EQ(user([&] { return saveOf(names); }), "saved");
    EXPECT_EQ(entries(where), (std::vector<std::string> { "WARM.clr", "WARM.hex" }));
    EXPECT_EQ(testing::readBytes(names), kNamesBytes);
    EXPECT_EQ(testing::readBytes(where + "/WARM.hex"), kValuesBytes);
    for (const std::string& file : { names, where + "/WARM.hex" }) {
        EXPECT_EQ(statusOf(file).st_uid, kOther) << file;
        EXPECT_EQ(statusOf(file).st_mode & 07777, 0666u) << file;
    }
    EXPECT_EQ(entries(state + "/huemill"), std::vector<std::string> {});
}

// A folder the user may search and write but not read (a drop box) takes no lock and cannot be
// listed: the save goes on under the record's usual name, and the next load reads the pair.
TEST_F(SharedFolderTest, AFolderThatCanBeSearchedButNotReadStillSavesAndLoads) {
    const std::string where = makeFolder("dropbox", 0733, 0, 0);
    const std::string names = where + "/WARM.clr";
    EXPECT_EQ(user([&] {
        saveListPair(thisThread, names, { "Brick" }, { "#B22222", "" });
        saveListPair(thisThread, names, kNames, kValues);
        return loadOf(names);
    }),
        "Sky,|#87CEEB,,");
    EXPECT_EQ(entries(where), (std::vector<std::string> { "WARM.clr", "WARM.hex" }));
}

// A save keeps the file's permission bits, those that a write would clear included.
class OldModeTest : public SharedFolderTest, public ::testing::WithParamInterface<mode_t> { };

TEST_P(OldModeTest, StaysAfterASave) {
    const mode_t mode = GetParam();
    const std::string where = makeFolder("own", 0755, kUser, kUser);
    const std::string names = where + "/WARM.clr";
    ASSERT_EQ(user([&] { return saveOf(names); }), "saved");
    ASSERT_EQ(::chmod(names.c_str(), mode), 0);
    ASSERT_EQ(::chmod((where + "/WARM.hex").c_str(), mode), 0);

    EXPECT_EQ(user([&] {
        saveListPair(thisThread, names, { "Brick" }, { "#B22222", "" });
        return "saved";
    }),
        "saved");
    EXPECT_EQ(testing::readBytes(names), "Brick\r\n");
    EXPECT_EQ(statusOf(names).st_mode & 07777, mode);
    EXPECT_EQ(statusOf(where + "/WARM.hex").st_mode & 07777, mode);
}

INSTANTIATE_TEST_SUITE_P(SharedFolder, OldModeTest,
    ::testing::Values(04755, 02750, 02640, 0600, 0664), [](const auto& row) {
        char text[8];
        std::snprintf(text, sizeof text, "%04o", row.param);
        return std::string("Mode") + text;
    });

// What a change to a file would show: its bytes (a link's target), mode, owner and inode.
struct FileState {
    std::string bytes;
    mode_t mode = 0;
    uid_t owner = 0;
    ino_t inode = 0;
    bool operator==(const FileState&) const = default;
};

void PrintTo(const FileState& state, std::ostream* out) {
    *out << "mode " << std::oct << state.mode << std::dec << ", owner " << state.owner << ", inode "
         << state.inode << ", " << state.bytes.size() << " bytes";
}

// Every entry of a folder but those named, as it stands.
std::map<std::string, FileState> filesIn(
    const std::string& where, const std::vector<std::string>& leftOut = {}) {
    std::map<std::string, FileState> files;
    for (const std::string& name : entries(where)) {
        if (std::find(leftOut.begin(), leftOut.end(), name) != leftOut.end())
            continue;
        const std::string path = where + "/" + name;
        const struct stat status = statusOf(path);
        const std::string bytes = S_ISLNK(status.st_mode) ? fs::read_symlink(path).string()
            : S_ISREG(status.st_mode)                     ? testing::readBytes(path)
                                                          : std::string();
        files[name] = { bytes, status.st_mode, status.st_uid, status.st_ino };
    }
    return files;
}

FileKey keyAt(const std::string& path) {
    return keyOf(statusOf(path));
}

// The stamp of a process that runs for sure: the first one.
std::string firstProcessStamp() {
    const std::string stat = testing::readBytes("/proc/1/stat");
    std::size_t at = stat.rfind(')') + 2;
    for (int field = 3; field < 22; ++field)
        at = stat.find(' ', at) + 1;
    std::string boot = testing::readBytes("/proc/sys/kernel/random/boot_id");
    boot.pop_back();
    return "1 " + stat.substr(at, stat.find(' ', at) - at) + " " + boot;
}

constexpr gid_t kTeam = 54330; // the group the user and her colleague share
constexpr char kHisBytes[] = "His\r\n";
constexpr char kPrivateBytes[] = "my own notes\n";

// The user (kUser) and a colleague or stranger (kOther) in one folder, each with a state folder
// of their own; the user has a private pair there, a private file beside it, and a private file
// in her home that no one else may reach.
class ForeignFilesTest : public SharedFolderTest {
protected:
    void makePlace(mode_t mode) {
        // A team's folder belongs to the team's group, a sticky one to neither user; any other
        // to the user.
        const bool team = (mode & S_ISGID) != 0;
        const uid_t owner = team ? 0 : (mode & S_ISVTX) ? kNobodysFolder : kUser;
        where = makeFolder("shared", mode, owner, team ? kTeam : owner);
        names = where + "/WARM.clr";
        home = makeFolder("home", 0700, kUser, kUser);
        testing::writeBytes(home + "/notes", kPrivateBytes);
        ASSERT_EQ(::chown((home + "/notes").c_str(), kUser, kUser), 0);
        ASSERT_EQ(::chmod((home + "/notes").c_str(), 0600), 0);
        ASSERT_EQ(teamUser([&] {
            ::umask(077);
            testing::writeBytes(where + "/notes.txt", kPrivateBytes);
            return saveOf(names);
        }),
            "saved");
        otherState = makeFolder("other-state", 0700, kOther, kOther);
    }
    std::string teamUser(const std::function<std::string()>& action) {
        return asUser(kUser, state, action, { kTeam });
    }
    // A file of the other user's, as he would plant it.
    void plant(const std::string& name, const std::string& bytes, mode_t mode = 0600) {
        const std::string path = where + "/" + name;
        testing::writeBytes(path, bytes);
        ASSERT_EQ(::chown(path.c_str(), kOther, kOther), 0);
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    }
    void plantNote(const std::string& name, const PairRecord& record) {
        plant(name, encodePairRecord(record) + encodeReadyMark(record.ready), 0644);
    }
    // What the user's files outside the pair hold.
    std::map<std::string, FileState> usersOtherFiles() const {
        std::map<std::string, FileState> files = filesIn(home);
        files["shared/notes.txt"] = filesIn(where).at("notes.txt");
        return files;
    }
    std::map<std::string, FileState> othersFiles() const {
        std::map<std::string, FileState> files;
        for (const auto& [name, file] : filesIn(where))
            if (file.owner == kOther)
                files[name] = file;
        return files;
    }

    std::string where, names, home, otherState;
};

// What another user plants beside the user's pair.
enum class Planted { NoteNamingOtherFiles, NameSwappedForALink, LiveSaversNote, GoneSaversNote };

struct Evidence {
    const char* label;
    Planted planted;
};

void PrintTo(const Evidence& row, std::ostream* out) {
    *out << row.label;
}

class PlantedEvidenceTest : public ForeignFilesTest,
                            public ::testing::WithParamInterface<std::tuple<mode_t, Evidence>> { };

// A colleague in a team's folder, a stranger in a sticky one: what he plants is at most
// evidence, and where the pair on disk is whole and the user's, it is passed over. The user's
// load reads her pair, every time; her other files keep their bytes, modes and owner; his files
// stay as he left them; and her save goes on beside them.
TEST_P(PlantedEvidenceTest, NeverMakesTheUsersLoadActOrFail) {
    const auto& [mode, row] = GetParam();
    ASSERT_NO_FATAL_FAILURE(makePlace(mode));
    const std::string his = ".huemill-00000000000000a1.tmp";
    const std::string hisToo = ".huemill-00000000000000b2.tmp";
    plant(his, kHisBytes);
    plant(hisToo, kHisBytes);
    const std::string stamp = row.planted == Planted::LiveSaversNote ? firstProcessStamp()
        : row.planted == Planted::GoneSaversNote                     ? "999999 1 gone"
                                                                     : "";
    const ReadyEntry hisReady { digestOf(kHisBytes), keyAt(where + "/" + his), 04777, kOther };
    const ReadyEntry hisTooReady { digestOf(kHisBytes), keyAt(where + "/" + hisToo), 06777,
        kOther };
    // His temporaries to go over a file of hers outside the pair and over her values file,
    // with modes that would open them to all.
    plantNote(".huemill-00000000000000c3.save",
        { keyAt(where), "WARM.clr", stamp, "",
            { { his, "notes.txt", keyAt(where + "/notes.txt"), std::nullopt },
                { hisToo, "WARM.hex", keyAt(where + "/WARM.hex"), std::nullopt } },
            { hisReady, hisTooReady } });
    // Her names file said to be his temporary, renamed in place already.
    plantNote(".huemill-00000000000000d4.save",
        { keyAt(where), "WARM.clr", stamp, "",
            { { ".huemill-00000000000000e5.tmp", "WARM.clr", FileKey {}, std::nullopt },
                { hisToo, "WARM.hex", keyAt(where + "/WARM.hex"), std::nullopt } },
            { { digestOf(kNamesBytes), keyAt(names), 04777, kOther }, hisTooReady } });
    // A name of his swapped for a link to her private file and back, as fast as he can.
    FILE* swapper = nullptr;
    pid_t swapperId = 0;
    if (row.planted == Planted::NameSwappedForALink) {
        const std::string script = "cd " + where + " && echo $$ && while :; do ln -sfn " + home
            + "/notes " + his + ".new && mv -fT " + his + ".new " + his + "; printf x > " + his
            + ".new && mv -fT " + his + ".new " + his + "; done";
        swapper = ::popen(("setpriv --reuid=" + std::to_string(kOther) + " --regid="
                              + std::to_string(kOther) + " --clear-groups sh -c '" + script + "'")
                              .c_str(),
            "r");
        ASSERT_NE(swapper, nullptr);
        ASSERT_EQ(std::fscanf(swapper, "%d", &swapperId), 1) << "his loop did not start";
    }
    const std::map<std::string, FileState> hersBefore = usersOtherFiles();
    const std::map<std::string, FileState> hisBefore = othersFiles();

    const int loads = swapper ? 200 : 1;
    EXPECT_EQ(teamUser([&] {
        std::string results;
        for (int i = 0; i < loads; ++i)
            if (loadOf(names) != "Sky,|#87CEEB,,")
                results += loadOf(names);
        return results;
    }),
        "");
    if (swapper) {
        ::kill(swapperId, SIGKILL);
        ::pclose(swapper);
    }
    EXPECT_EQ(usersOtherFiles(), hersBefore);
    if (!swapper) {
        EXPECT_EQ(othersFiles(), hisBefore);
    }
    EXPECT_EQ(teamUser([&] {
        saveListPair(thisThread, names, { "Brick" }, { "#B22222", "" });
        return loadOf(names);
    }),
        "Brick,|#B22222,,");
    EXPECT_EQ(usersOtherFiles(), hersBefore);
}

INSTANTIATE_TEST_SUITE_P(SharedFolder, PlantedEvidenceTest,
    ::testing::Combine(::testing::Values(02775, 03775, 01777, 01733),
        ::testing::Values(Evidence { "NoteNamingOtherFiles", Planted::NoteNamingOtherFiles },
            Evidence { "NameSwappedForALink", Planted::NameSwappedForALink },
            Evidence { "LiveSaversNote", Planted::LiveSaversNote },
            Evidence { "GoneSaversNote", Planted::GoneSaversNote })),
    [](const auto& row) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", std::get<0>(row.param));
        return std::string(std::get<1>(row.param).label) + "In" + mode;
    });

// A colleague's save killed after his first rename, in his own folder (which the user may not
// write) or a sticky one: the user's load reads his whole new pair through his temporary, or
// refuses where she may not read it, and writes nothing; his own next load finishes the step.
struct StoppedColleague {
    const char* label;
    mode_t folderMode;
    mode_t umask; // his
    const char* loaded;
};

void PrintTo(const StoppedColleague& row, std::ostream* out) {
    *out << row.label;
}

class StoppedColleagueTest : public ForeignFilesTest,
                             public ::testing::WithParamInterface<StoppedColleague> { };

int killAfterRenames = 0; // in a child: the renames after which it is killed; 0: never

TEST_P(StoppedColleagueTest, IsReadWholeOrRefusedAndLeftToHim) {
    const StoppedColleague& row = GetParam();
    where = makeFolder("his", row.folderMode, row.folderMode & S_ISVTX ? kNobodysFolder : kOther,
        row.folderMode & S_ISVTX ? kNobodysFolder : kOther);
    names = where + "/WARM.clr";
    otherState = makeFolder("other-state", 0700, kOther, kOther);
    const auto asHim = [&](const std::function<std::string()>& action) {
        return asUser(kOther, otherState, [&] {
            ::umask(row.umask);
            return action();
        });
    };
    ASSERT_EQ(asHim([&] { return saveOf(names); }), "saved");
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("XDG_STATE_HOME", otherState.c_str(), 1);
        if (::setgroups(0, nullptr) != 0 || ::setresgid(kOther, kOther, kOther) != 0
            || ::setresuid(kOther, kOther, kOther) != 0)
            ::_exit(3);
        ::umask(row.umask);
        killAfterRenames = 1;
        saveListPair(thisThread, names, { "Brick" }, { "#B22222", "" });
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "his save was not killed";
    const std::map<std::string, FileState> before = filesIn(where);
    ASSERT_EQ(before.size(), 4u) << "the pair, his note and his temporary";

    EXPECT_EQ(user([&] { return loadOf(names); }),
        row.loaded == std::string("refused") ? "Cannot open file " + names
                                             : std::string(row.loaded));
    EXPECT_EQ(filesIn(where), before);
    EXPECT_EQ(asHim([&] { return loadOf(names); }), "Brick,|#B22222,,");
    EXPECT_EQ(entries(where), (std::vector<std::string> { "WARM.clr", "WARM.hex" }));
}

INSTANTIATE_TEST_SUITE_P(SharedFolder, StoppedColleagueTest,
    ::testing::Values(StoppedColleague { "InHisOwnFolder", 0755, 022, "Brick,|#B22222,," },
        StoppedColleague { "InAStickyFolder", 01777, 022, "Brick,|#B22222,," },
        StoppedColleague { "PrivateInAStickyFolder", 01777, 077, "refused" }),
    [](const auto& row) { return std::string(row.param.label); });

// A journal of the user's own that names the files under the pair's names now, as one would
// after the pair it was made for was removed and the new files got the freed inode numbers: it
// holds texts that the files could not hold after that save, so nothing is written back.
TEST_F(ForeignFilesTest, AJournalOfFilesWhoseInodesWereReusedWritesNothing) {
    ASSERT_NO_FATAL_FAILURE(makePlace(0755));
    const std::map<std::string, FileState> pair = filesIn(where);
    const std::string journal = state + "/huemill/" + journalName(keyAt(where), "WARM.clr");
    testing::writeBytes(journal,
        encodeInPlaceRecord({ keyAt(where), "WARM.clr", "",
            { { keyAt(names), "Gone\r\n", "Lost\r\n" },
                { keyAt(where + "/WARM.hex"), "#000001\r\n\r\n", "#000002\r\n\r\n" } } }));
    ASSERT_EQ(::chown(journal.c_str(), kUser, kUser), 0);

    EXPECT_EQ(user([&] { return loadOf(names); }), "Sky,|#87CEEB,,");
    EXPECT_EQ(filesIn(where), pair);
    EXPECT_FALSE(fs::exists(journal));
}

// A state folder that another user may write, or that is not the user's, is not used: a save
// that needs a record changes nothing and says so, and a journal there is not obeyed.
struct ForeignStateFolder {
    const char* label;
    mode_t homeMode; // the state home's
    mode_t mode; // the program's folder in it
    uid_t owner; // the program's folder's
};

void PrintTo(const ForeignStateFolder& row, std::ostream* out) {
    *out << row.label;
}

class ForeignStateFolderTest : public ForeignFilesTest,
                               public ::testing::WithParamInterface<ForeignStateFolder> { };

TEST_P(ForeignStateFolderTest, IsNotUsed) {
    const ForeignStateFolder& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(makePlace(0755));
    const std::string openState = makeFolder("open-state", row.homeMode, 0, 0);
    makeFolder("open-state/huemill", row.mode, row.owner, row.owner);
    // His journal, under the name the user's would have, to put his texts into her pair.
    const std::string journal = openState + "/huemill/" + journalName(keyAt(where), "WARM.clr");
    testing::writeBytes(journal,
        encodeInPlaceRecord({ keyAt(where), "WARM.clr", "",
            { { keyAt(names), kHisBytes, kNamesBytes },
                { keyAt(where + "/WARM.hex"), kHisBytes, kValuesBytes } } }));
    ASSERT_EQ(::chown(journal.c_str(), kOther, kOther), 0);
    const std::map<std::string, FileState> pair = filesIn(where);
    const std::map<std::string, FileState> stateBefore = filesIn(openState + "/huemill");
    const auto withOpenState = [&](const std::function<std::string()>& action) {
        return asUser(kUser, openState, action);
    };

    EXPECT_EQ(withOpenState([&] { return loadOf(names); }), "Sky,|#87CEEB,,");
    EXPECT_EQ(withOpenState([&] { return saveOf(names); }), "Cannot create file " + names);
    ASSERT_EQ(::chmod(where.c_str(), 0555), 0); // a save in place, with a journal
    EXPECT_EQ(withOpenState([&] { return saveOf(names); }), "Cannot create file " + names);
    ASSERT_EQ(::chmod(where.c_str(), 0755), 0);
    EXPECT_EQ(filesIn(where), pair);
    EXPECT_EQ(filesIn(openState + "/huemill"), stateBefore);
}

INSTANTIATE_TEST_SUITE_P(SharedFolder, ForeignStateFolderTest,
    ::testing::Values(ForeignStateFolder { "StateHomeOthersMayWrite", 0777, 0700, kUser },
        ForeignStateFolder { "FolderOthersMayWrite", 0755, 0777, kUser },
        ForeignStateFolder { "FolderOfAnotherUser", 0755, 0700, kOther }),
    [](const auto& row) { return std::string(row.param.label); });

// Records of the user's own, made by hand: each names something outside the pair's folder, or
// a temporary reached through a link. The next load reads the pair as it is, and nothing outside
// the folder changes.
struct CraftedRecord {
    const char* label;
    const char* temporary; // the temporary's name in the record
    const char* target; // the target's name in the record
    bool temporaryIsALink = false; // the temporary on disk leads to the outside file
};

void PrintTo(const CraftedRecord& row, std::ostream* out) {
    *out << row.label;
}

class CraftedRecordTest : public SharedFolderTest,
                          public ::testing::WithParamInterface<CraftedRecord> { };

// Writes a record of the user's, as a save in that folder would, into the state folder.
void putOwnRecord(const std::string& stateHome, const std::string& folder, const PairRecord& record,
    const std::vector<ReadyEntry>& ready) {
    fs::create_directories(stateHome + "/huemill");
    const std::string path
        = stateHome + "/huemill/" + recordNamePrefix(keyAt(folder)) + "00000000000000f0.save";
    testing::writeBytes(path, encodePairRecord(record) + encodeReadyMark(ready));
    ::chmod(path.c_str(), 0600);
}

TEST_P(CraftedRecordTest, ChangesNothingOutsideTheFolder) {
    const CraftedRecord& row = GetParam();
    const std::string where = folder.path("pair");
    const std::string outside = folder.path("outside");
    const std::string names = where + "/WARM.clr";
    fs::create_directory(where);
    fs::create_directory(outside);
    saveListPair(thisThread, names, kNames, kValues);
    testing::writeBytes(outside + "/x", "kept\r\n");
    testing::writeBytes(outside + "/.huemill-0123456789abcdef.tmp", "Evil\r\n");
    const std::string target = std::string(row.target) == "ABSOLUTE" ? outside + "/x" : row.target;
    const std::string temporaryOnDisk = where + "/.huemill-0123456789abcdef.tmp";
    if (row.temporaryIsALink)
        fs::create_symlink(outside + "/x", temporaryOnDisk);
    else
        testing::writeBytes(temporaryOnDisk, "Evil\r\n");
    struct stat temporary { };
    ::stat(temporaryOnDisk.c_str(), &temporary);
    // The record names the file its target leads to now, so that only the name checks stop it.
    const struct stat targetNow = statusOf(target.starts_with("/") ? target : where + "/" + target);
    putOwnRecord(rootState, where,
        { keyAt(where), "WARM.clr", "", "",
            { { row.temporary, target, keyOf(targetNow), std::nullopt } }, {} },
        { { digestOf("Evil\r\n"), keyOf(temporary), 0644 } });

    EXPECT_EQ(loadOf(names), "Sky,|#87CEEB,,");
    EXPECT_EQ(testing::readBytes(outside + "/x"), "kept\r\n");
    EXPECT_EQ(testing::readBytes(outside + "/.huemill-0123456789abcdef.tmp"), "Evil\r\n");
    EXPECT_EQ(entries(outside).size(), 2u);
    EXPECT_EQ(testing::readBytes(names), kNamesBytes);
}

INSTANTIATE_TEST_SUITE_P(SharedFolder, CraftedRecordTest,
    ::testing::Values(
        CraftedRecord { "TargetUpAFolder", ".huemill-0123456789abcdef.tmp", "../outside/x" },
        CraftedRecord { "TargetInAnAbsoluteFolder", ".huemill-0123456789abcdef.tmp", "ABSOLUTE" },
        CraftedRecord {
            "TemporaryUpAFolder", "../outside/.huemill-0123456789abcdef.tmp", "WARM.clr" },
        CraftedRecord { "TemporaryIsALinkOut", ".huemill-0123456789abcdef.tmp", "WARM.clr", true }),
    [](const auto& row) { return std::string(row.param.label); });

// A power cut before the ready mark can leave an empty record and two whole temporaries: the
// next load reads the pair and takes them away.
TEST_F(SharedFolderTest, AnEmptyRecordBesideTwoWholeTemporariesGoesWithThem) {
    const std::string where = folder.path("pair");
    const std::string names = where + "/WARM.clr";
    fs::create_directory(where);
    saveListPair(thisThread, names, kNames, kValues);
    const std::string stateFolder = rootState + "/huemill/";
    const std::string record
        = stateFolder + recordNamePrefix(keyAt(where)) + "00000000000000aa.save";
    testing::writeBytes(record, "");
    testing::writeBytes(where + "/.huemill-00000000000000aa.tmp", "Brick\r\n");
    testing::writeBytes(where + "/.huemill-00000000000000bb.tmp", "#B22222\r\n\r\n");
    for (const char* name : { "/.huemill-00000000000000aa.tmp", "/.huemill-00000000000000bb.tmp" })
        ASSERT_EQ(::chmod((where + name).c_str(), 0600), 0);

    EXPECT_EQ(loadOf(names), "Sky,|#87CEEB,,");
    EXPECT_EQ(entries(where), (std::vector<std::string> { "WARM.clr", "WARM.hex" }));
    EXPECT_FALSE(fs::exists(record));
}

// A ready record of the user's whose step left the pair mixed (the values file renamed, the
// names not yet): the waiting temporary is installed only while it is the file the record
// describes and the process that made it is gone. A saver that still runs has its step read
// through its temporary; a temporary changed since the record is not the new pair, and the load
// refuses rather than show a mixed pair.
struct WaitingTemporary {
    const char* label;
    bool changedSinceTheRecord;
    bool saverRuns;
    const char* loaded;
    bool installed;
};

void PrintTo(const WaitingTemporary& row, std::ostream* out) {
    *out << row.label;
}

class WaitingTemporaryTest : public SharedFolderTest,
                             public ::testing::WithParamInterface<WaitingTemporary> { };

TEST_P(WaitingTemporaryTest, IsInstalledOnlyAsRecorded) {
    const WaitingTemporary& row = GetParam();
    const std::string where = folder.path("pair");
    const std::string names = where + "/WARM.clr";
    const std::string temporary = ".huemill-00000000000000a1.tmp";
    fs::create_directory(where);
    saveListPair(thisThread, names, kNames, kValues);
    const FileKey oldNames = keyAt(names);
    const ContentDigest oldDigest = digestOf(kNamesBytes);
    testing::writeBytes(
        where + "/" + temporary, row.changedSinceTheRecord ? "Evil\r\n" : "Brick\r\n");
    ASSERT_EQ(::chmod((where + "/" + temporary).c_str(), 0600), 0);
    // A process of the user's that still runs, or one that has ended.
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t saver = ::fork();
    if (saver == 0) {
        const std::string stamp = currentProcessStamp();
        if (::write(pipeEnds[1], stamp.data(), stamp.size()) < 0)
            ::_exit(1);
        ::close(pipeEnds[1]);
        if (row.saverRuns)
            ::pause();
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    char stamp[256] = {};
    ASSERT_GT(::read(pipeEnds[0], stamp, sizeof stamp - 1), 0);
    ::close(pipeEnds[0]);
    if (!row.saverRuns)
        ::waitpid(saver, nullptr, 0);
    const FileKey values = keyAt(where + "/WARM.hex");
    putOwnRecord(rootState, where,
        { keyAt(where), "WARM.clr", stamp, "",
            { { temporary, "WARM.clr", oldNames, oldDigest },
                { ".huemill-00000000000000b2.tmp", "WARM.hex", FileKey { 1, 1 }, std::nullopt } },
            {} },
        { { digestOf("Brick\r\n"), keyAt(where + "/" + temporary), 0644 },
            { digestOf(kValuesBytes), values, 0644 } });

    const std::string loaded = [&] {
        try {
            return loadOf(names);
        } catch (const ProgramError& error) {
            return error.message();
        }
    }();
    if (row.saverRuns) {
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);
    }
    EXPECT_EQ(
        loaded, row.loaded == std::string("refused") ? "Cannot open file " + names : row.loaded);
    EXPECT_EQ(testing::readBytes(names), row.installed ? "Brick\r\n" : kNamesBytes);
}

INSTANTIATE_TEST_SUITE_P(SharedFolder, WaitingTemporaryTest,
    ::testing::Values(WaitingTemporary { "AsRecorded", false, false, "Brick,|#87CEEB,,", true },
        WaitingTemporary { "ChangedSinceTheRecord", true, false, "refused", false },
        WaitingTemporary { "OfASaverThatStillRuns", false, true, "Brick,|#87CEEB,,", false }),
    [](const auto& row) { return std::string(row.param.label); });

std::function<void()> afterRename; // runs once after the next rename

// A ready record of the user's whose step is finished by a load, the names file's name swapped
// for a link to a private file of hers right after the rename, as a colleague in a team's folder
// could: the mode the record names goes to the file that was renamed, never through the link.
TEST_F(SharedFolderTest, AModeGoesToTheFileThatWasRenamedNotToWhereItsNameLeadsNow) {
    const std::string where = folder.path("pair");
    const std::string names = where + "/WARM.clr";
    const std::string temporary = ".huemill-00000000000000a1.tmp";
    const std::string privateFile = folder.path("private");
    fs::create_directory(where);
    saveListPair(thisThread, names, kNames, kValues);
    testing::writeBytes(privateFile, kPrivateBytes);
    ASSERT_EQ(::chmod(privateFile.c_str(), 0600), 0);
    testing::writeBytes(where + "/" + temporary, "Brick\r\n");
    ASSERT_EQ(::chmod((where + "/" + temporary).c_str(), 0600), 0);
    putOwnRecord(rootState, where,
        { keyAt(where), "WARM.clr", "", "",
            { { temporary, "WARM.clr", keyAt(names), digestOf(kNamesBytes) },
                { ".huemill-00000000000000b2.tmp", "WARM.hex", FileKey { 1, 1 }, std::nullopt } },
            {} },
        { { digestOf("Brick\r\n"), keyAt(where + "/" + temporary), 0666 },
            { digestOf(kValuesBytes), keyAt(where + "/WARM.hex"), 0666 } });
    afterRename = [&] {
        fs::rename(names, where + "/moved");
        fs::create_symlink(privateFile, names);
    };

    loadOf(names);
    afterRename = nullptr;
    EXPECT_EQ(statusOf(privateFile).st_mode & 07777, 0600u);
    EXPECT_EQ(testing::readBytes(privateFile), kPrivateBytes);
    EXPECT_EQ(statusOf(where + "/moved").st_mode & 07777, 0666u);
}

} // namespace
} // namespace huemill

// The renames of a save, watched so that a child can be killed after one, or a test can change
// the folder right after one (the test is linked with --wrap=renameat).
extern "C" int __real_renameat(int, const char*, int, const char*);
extern "C" int __wrap_renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    const int result = __real_renameat(fromFolder, from, toFolder, to);
    if (huemill::killAfterRenames > 0 && --huemill::killAfterRenames == 0)
        ::raise(SIGKILL);
    if (result == 0 && huemill::afterRename)
        std::exchange(huemill::afterRename, nullptr)();
    return result;
}
