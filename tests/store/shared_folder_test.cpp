// A list kept in a folder that other people use too. The test runs as root and acts as two other
// users: the user, in a child process that gives up root (so the folder rules bind him), and
// another user through setpriv --reuid. Nothing the other user does (holding locks, planting
// names, sharing a pair) freezes the user's window, splits his pair or puts a file of the other
// user's in place as the user's; a record on disk is obeyed only inside its pair's folder; and a
// save keeps the file's permission bits, set-user-ID and set-group-ID included.
#include "list/list_file_commands.h"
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
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace huemill {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<SharedText>;

constexpr uid_t kUser = 54322;
constexpr uid_t kOther = 54321; // setpriv's other user
constexpr uid_t kNobodysFolder = 54323; // owns the sticky folder, as root owns /tmp
const Lines kNames { "Sky" };
const Lines kValues { "#87CEEB", "" };
constexpr char kNamesBytes[] = "Sky\r\n";
constexpr char kValuesBytes[] = "#87CEEB\r\n\r\n";

std::vector<std::string> entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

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
    saveListPair(names, kNames, kValues);
    return "saved";
}

std::string loadOf(const std::string& names) {
    const LoadedList list = loadListPair(names, kColorListLimits);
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

// Whatever stands under the name of the user's record (planted by the other user in a sticky
// folder, or the user's own by mistake), the save goes on under another name, and leaves it be.
struct PlantedRecord {
    const char* label;
    bool byOtherUser;
    const char* make; // a shell command; $R is the record's name, $N the names file
};

void PrintTo(const PlantedRecord& row, std::ostream* out) {
    *out << row.label;
}

class PlantedRecordTest : public SharedFolderTest,
                          public ::testing::WithParamInterface<PlantedRecord> { };

TEST_P(PlantedRecordTest, DoesNotStopTheSave) {
    const PlantedRecord& row = GetParam();
    const std::string where = makeFolder("tmp", 01777, kNobodysFolder, kNobodysFolder);
    const std::string names = where + "/WARM.clr";
    const std::string record = where + "/" + user([] { return usualRecordName("WARM.clr"); });
    ASSERT_EQ(user([&] { return saveOf(names); }), "saved");
    const std::string script = std::string("R=") + record + " N=" + names + "; " + row.make;
    if (row.byOtherUser)
        ASSERT_TRUE(asOtherUser(script));
    else
        ASSERT_EQ(user([&] { return std::to_string(std::system(script.c_str())); }), "0");
    const struct stat planted = statusOf(record);
    const std::vector<std::string> before = entries(where);

    EXPECT_EQ(user([&] {
        saveListPair(names, { "Brick" }, { "#B22222", "" });
        return loadOf(names);
    }),
        "Brick,|#B22222,,");
    EXPECT_EQ(entries(where), before);
    EXPECT_EQ(statusOf(record).st_ino, planted.st_ino);
    EXPECT_EQ(statusOf(record).st_mode, planted.st_mode);
}

INSTANTIATE_TEST_SUITE_P(SharedFolder, PlantedRecordTest,
    ::testing::Values(PlantedRecord { "AnEmptyFile", true, "touch $R" },
        PlantedRecord { "AWorldWritableFile", true, "touch $R; chmod 0666 $R" },
        PlantedRecord { "ALinkToTheNamesFile", true, "ln -s $N $R" },
        PlantedRecord { "ADanglingLink", true, "ln -s /nowhere $R" },
        PlantedRecord { "AFolder", true, "mkdir $R" },
        PlantedRecord { "TheUsersOwnPipe", false, "mkfifo $R" },
        PlantedRecord { "TheUsersOwnHardLinkToTheNamesFile", false, "ln $N $R" },
        PlantedRecord { "TheUsersOwnFolder", false, "mkdir $R" }),
    [](const auto& row) { return std::string(row.param.label); });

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
        saveListPair(names, { "Brick" }, { "#B22222", "" });
        saveListPair(names, kNames, kValues);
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
        saveListPair(names, { "Brick" }, { "#B22222", "" });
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

// Records made by hand: each names something outside the pair's folder, or is reached through a
// link. The next load reads the pair as it is, and nothing outside the folder changes.
struct CraftedRecord {
    const char* label;
    const char* temporary; // the temporary's name in the record
    const char* target; // the target's name in the record
    bool temporaryIsALink = false; // the temporary on disk leads to the outside file
    bool recordIsALink = false; // the record's name leads to a record kept outside
};

void PrintTo(const CraftedRecord& row, std::ostream* out) {
    *out << row.label;
}

class CraftedRecordTest : public SharedFolderTest,
                          public ::testing::WithParamInterface<CraftedRecord> { };

TEST_P(CraftedRecordTest, ChangesNothingOutsideTheFolder) {
    const CraftedRecord& row = GetParam();
    const std::string where = folder.path("pair");
    const std::string outside = folder.path("outside");
    const std::string names = where + "/WARM.clr";
    fs::create_directory(where);
    fs::create_directory(outside);
    saveListPair(names, kNames, kValues);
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
    const std::string record
        = encodePairRecord({ "WARM.clr", "", { { row.temporary, target, keyOf(targetNow) } }, {} })
        + encodeReadyMark({ { digestOf("Evil\r\n"), keyOf(temporary), 0644 } });
    const std::string recordName = where + "/" + usualRecordName("WARM.clr");
    if (row.recordIsALink) {
        testing::writeBytes(outside + "/record", record);
        ASSERT_EQ(::chmod((outside + "/record").c_str(), 0600), 0);
        fs::create_symlink(outside + "/record", recordName);
    } else {
        testing::writeBytes(recordName, record);
        ASSERT_EQ(::chmod(recordName.c_str(), 0600), 0);
    }

    EXPECT_EQ(loadOf(names), "Sky,|#87CEEB,,");
    EXPECT_EQ(testing::readBytes(outside + "/x"), "kept\r\n");
    EXPECT_EQ(testing::readBytes(outside + "/.huemill-0123456789abcdef.tmp"), "Evil\r\n");
    EXPECT_EQ(entries(outside).size(), row.recordIsALink ? 3u : 2u);
    EXPECT_EQ(testing::readBytes(names), kNamesBytes);
}

INSTANTIATE_TEST_SUITE_P(SharedFolder, CraftedRecordTest,
    ::testing::Values(
        CraftedRecord { "TargetUpAFolder", ".huemill-0123456789abcdef.tmp", "../outside/x" },
        CraftedRecord { "TargetInAnAbsoluteFolder", ".huemill-0123456789abcdef.tmp", "ABSOLUTE" },
        CraftedRecord {
            "TemporaryUpAFolder", "../outside/.huemill-0123456789abcdef.tmp", "WARM.clr" },
        CraftedRecord { "TemporaryIsALinkOut", ".huemill-0123456789abcdef.tmp", "WARM.clr", true },
        CraftedRecord {
            "RecordIsALinkOut", ".huemill-0123456789abcdef.tmp", "WARM.clr", false, true }),
    [](const auto& row) { return std::string(row.param.label); });

// A power cut before the ready mark can leave an empty record and two whole temporaries: the
// next load reads the pair and takes them away.
TEST_F(SharedFolderTest, AnEmptyRecordBesideTwoWholeTemporariesGoesWithThem) {
    const std::string where = folder.path("pair");
    const std::string names = where + "/WARM.clr";
    fs::create_directory(where);
    saveListPair(names, kNames, kValues);
    testing::writeBytes(where + "/" + usualRecordName("WARM.clr"), "");
    testing::writeBytes(where + "/.huemill-00000000000000aa.tmp", "Brick\r\n");
    testing::writeBytes(where + "/.huemill-00000000000000bb.tmp", "#B22222\r\n\r\n");
    for (const char* name : { "/.huemill-00000000000000aa.tmp", "/.huemill-00000000000000bb.tmp" })
        ASSERT_EQ(::chmod((where + name).c_str(), 0600), 0);

    EXPECT_EQ(loadOf(names), "Sky,|#87CEEB,,");
    EXPECT_EQ(entries(where), (std::vector<std::string> { "WARM.clr", "WARM.hex" }));
}

// A ready record whose step left the pair mixed (the values file renamed, the names not yet):
// the waiting temporary is installed only while it is the file the record describes and the
// process that made it is gone. Otherwise the load refuses rather than show the mixed pair.
struct WaitingTemporary {
    const char* label;
    bool changedSinceTheRecord;
    bool saverRuns;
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
    saveListPair(names, kNames, kValues);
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
    const FileKey values = keyOf(statusOf(where + "/WARM.hex"));
    const std::string record
        = encodePairRecord({ "WARM.clr", stamp,
              { { temporary, "WARM.clr", keyOf(statusOf(names)) },
                  { ".huemill-00000000000000b2.tmp", "WARM.hex", FileKey { 1, 1 } } },
              {} })
        + encodeReadyMark(
            { { digestOf("Brick\r\n"), keyOf(statusOf(where + "/" + temporary)), 0644 },
                { digestOf(kValuesBytes), values, 0644 } });
    testing::writeBytes(where + "/" + usualRecordName("WARM.clr"), record);
    ASSERT_EQ(::chmod((where + "/" + usualRecordName("WARM.clr")).c_str(), 0600), 0);

    std::string loaded;
    try {
        loaded = loadOf(names);
    } catch (const ProgramError& error) {
        loaded = error.message();
    }
    if (row.saverRuns) {
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);
    }
    EXPECT_EQ(loaded, row.installed ? "Brick,|#87CEEB,," : "Cannot open file " + names);
    EXPECT_EQ(testing::readBytes(names), row.installed ? "Brick\r\n" : kNamesBytes);
}

INSTANTIATE_TEST_SUITE_P(SharedFolder, WaitingTemporaryTest,
    ::testing::Values(WaitingTemporary { "AsRecorded", false, false, true },
        WaitingTemporary { "ChangedSinceTheRecord", true, false, false },
        WaitingTemporary { "OfASaverThatStillRuns", false, true, false }),
    [](const auto& row) { return std::string(row.param.label); });

} // namespace
} // namespace huemill
