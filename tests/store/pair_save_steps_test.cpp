// A save of a list pair seen step by step, through the system calls that change the disk (the
// test is linked with --wrap for write, fsync, renameat and unlinkat): a process killed after any
// of them leaves a pair that loads whole, old or new, and nothing that outlives the next save;
// two processes saving one pair over and over never mix it; and the folder is synced after the
// last rename.
#include "list/list_file_commands.h"
#include "store/line_writer.h"
#include "store/list_files.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/program_error.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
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

WaitOnThisThread thisThread;

namespace fs = std::filesystem;
using testing::entries;
using Lines = std::vector<SharedText>;

// One system call of a save: its name, and the file it worked on (the folder, for a rename or
// removal) as device and inode, and whether that is a folder.
struct Step {
    std::string call;
    dev_t device = 0;
    ino_t inode = 0;
    bool onFolder = false;
};

std::vector<Step>* trace = nullptr; // the steps of a save being watched
int killAfterStep = 0; // in a child: the step after which it is killed; 0: never
int stepsDone = 0;
// In a child: the call after whose nth return it is killed, whatever came before.
std::string killAfterCall;
int killAfterCallCount = 0;
int callsDone = 0;

void stepDone(const char* call, int fd) {
    if (trace) {
        Step step { call };
        struct stat status { };
        if (::fstat(fd, &status) == 0)
            step = { call, status.st_dev, status.st_ino, S_ISDIR(status.st_mode) };
        trace->push_back(step);
    }
    if (killAfterStep > 0 && ++stepsDone == killAfterStep)
        ::raise(SIGKILL);
    if (!killAfterCall.empty() && call == killAfterCall && ++callsDone == killAfterCallCount)
        ::raise(SIGKILL);
}

} // namespace
} // namespace huemill

extern "C" {
ssize_t __real_write(int, const void*, size_t);
int __real_fsync(int);
int __real_renameat(int, const char*, int, const char*);
int __real_unlinkat(int, const char*, int);

ssize_t __wrap_write(int fd, const void* bytes, size_t size) {
    const ssize_t written = __real_write(fd, bytes, size);
    huemill::stepDone("write", fd);
    return written;
}
int __wrap_fsync(int fd) {
    const int result = __real_fsync(fd);
    huemill::stepDone("fsync", fd);
    return result;
}
int __wrap_renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    const int result = __real_renameat(fromFolder, from, toFolder, to);
    huemill::stepDone("renameat", toFolder);
    return result;
}
int __wrap_unlinkat(int folder, const char* name, int flags) {
    const int result = __real_unlinkat(folder, name, flags);
    huemill::stepDone("unlinkat", folder);
    return result;
}
}

namespace huemill {
namespace {

struct List {
    Lines names;
    Lines values;
    bool operator==(const List&) const = default;
};

// Lists of several blocks, of other lengths, so that a mix of two shows in either file.
List makeList(const std::string& tag, int entries) {
    List list;
    for (int i = 0; i < entries; ++i) {
        list.names.push_back(tag + " entry " + std::to_string(i) + std::string(i % 40, '.'));
        list.values.push_back("#" + tag.substr(0, 1) + std::to_string(100000 + i).substr(1));
    }
    list.values.emplace_back();
    return list;
}

const List kOld = makeList("Old", 300);
const List kNew = makeList("New", 700);
const List kThird = makeList("Third", 5);

List load(const std::string& names) {
    const LoadedList loaded = loadListPair(thisThread, names, kColorListLimits);
    return { loaded.names, loaded.values };
}

void save(const std::string& names, const List& list) {
    saveListPair(thisThread, names, list.names, list.values);
}

std::string describe(const List& list) {
    return list == kOld ? "the old pair" : list == kNew ? "the new pair" : "a mixed pair";
}

// Runs an action in a child process, killed after the given step; whether it was killed.
bool killedAfter(int step, const std::function<void()>& action) {
    const pid_t child = ::fork();
    if (child == 0) {
        killAfterStep = step;
        try {
            action();
        } catch (const ProgramError&) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
        << "the save failed, status " << status;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

std::vector<Step> stepsOf(const std::function<void()>& action) {
    std::vector<Step> steps;
    trace = &steps;
    action();
    trace = nullptr;
    return steps;
}

TEST(PairSaveStepsTest, AKillAfterAnyStepLeavesAWholePairAndNothingAfterTheNextSaveOrLoad) {
    const testing::TemporaryFolder folder;
    const std::string names = folder.path("WARM.clr");
    save(names, kOld);
    const std::vector<Step> steps = stepsOf([&] { save(names, kNew); });
    ASSERT_GE(steps.size(), 10u);
    const std::vector<std::string> pair = { "WARM.clr", "WARM.hex" };

    // Each step is a row twice: once the next to come is a load, once a save.
    for (bool loadFirst : { true, false }) {
        bool newSeen = false;
        for (std::size_t step = 1; step <= steps.size(); ++step) {
            SCOPED_TRACE("killed after step " + std::to_string(step) + " (" + steps[step - 1].call
                + "), then a " + (loadFirst ? "load" : "save"));
            save(names, kOld);
            ASSERT_TRUE(killedAfter(static_cast<int>(step), [&] { save(names, kNew); }));
            if (loadFirst) {
                const List loaded = load(names);
                EXPECT_TRUE(loaded == kOld || loaded == kNew) << describe(loaded);
                // Once the new pair is on record, every later kill gives it too.
                EXPECT_TRUE(loaded == kNew || !newSeen) << describe(loaded);
                newSeen = newSeen || loaded == kNew;
                EXPECT_EQ(entries(folder.root()), pair);
            } else {
                save(names, kThird);
                EXPECT_EQ(entries(folder.root()), pair);
                EXPECT_EQ(load(names), kThird);
            }
        }
        if (loadFirst) {
            EXPECT_TRUE(newSeen) << "no kill left the new pair";
        }
    }
    // Past the last step the save runs to its end.
    EXPECT_FALSE(killedAfter(static_cast<int>(steps.size()) + 1, [&] { save(names, kNew); }));
    EXPECT_EQ(load(names), kNew);
}

// In a process of root, becomes another user, for whom folder permissions hold, with a state
// folder of his own.
void becomeAnotherUserWhenRoot(const std::string& stateFolder) {
    constexpr uid_t kNobody = 65534;
    ::setenv("XDG_STATE_HOME", stateFolder.c_str(), 1);
    if (::geteuid() == 0
        && (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0
            || ::setresuid(kNobody, kNobody, kNobody) != 0))
        ::_exit(3);
}

// What a load gives, in a child process that acts as the other user: 0 the old pair, 1 the new
// one, 2 a mixed pair, 3 a failure.
int loadAsAnotherUser(
    const std::string& names, const std::string& state, const List& before, const List& after) {
    const pid_t child = ::fork();
    if (child == 0) {
        becomeAnotherUserWhenRoot(state);
        try {
            const List loaded = load(names);
            ::_exit(loaded == before ? 0 : loaded == after ? 1 : 2);
        } catch (const ProgramError&) {
            ::_exit(3);
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 4;
}

// There the files are written in place, with the step's journal in the user's state folder:
// after a kill at any step the next load gives one whole pair, old or new, and leaves no journal.
// Each kill is a row twice: the list growing, and shrinking back.
TEST(PairSaveStepsTest, InAFolderThatTakesNoNewFileAKillLeavesAWholePairForTheNextLoad) {
    const testing::TemporaryFolder folder;
    const std::string where = folder.path("locked");
    const std::string state = folder.path("state");
    const std::string names = where + "/WARM.clr";
    const std::string values = where + "/WARM.hex";
    const uid_t user = ::geteuid() == 0 ? 65534 : ::geteuid();
    fs::create_directory(where);
    fs::create_directory(state);
    ASSERT_EQ(::chown(state.c_str(), user, -1), 0);
    ASSERT_EQ(::chmod(folder.root().c_str(), 0755), 0);
    // More than one write buffer, so that a text written in pieces would show.
    const List large = makeList("Large", 4000);
    for (const bool shrinking : { false, true }) {
        SCOPED_TRACE(shrinking ? "shrinking" : "growing");
        const List& before = shrinking ? large : kOld;
        const List& after = shrinking ? kOld : large;
        bool killed = true;
        bool newSeen = false;
        for (int step = 1; killed && step < 100; ++step) {
            SCOPED_TRACE("killed after step " + std::to_string(step));
            ::chmod(where.c_str(), 0755);
            testing::writeBytes(names, linesText(before.names));
            testing::writeBytes(values, linesText(before.values));
            for (const std::string& file : { names, values })
                ASSERT_EQ(::chown(file.c_str(), user, -1), 0);
            ASSERT_EQ(::chmod(where.c_str(), 0555), 0);
            killed = killedAfter(step, [&] {
                becomeAnotherUserWhenRoot(state);
                save(names, after);
            });
            const int loaded = loadAsAnotherUser(names, state, before, after);
            EXPECT_TRUE(loaded == 0 || loaded == 1) << "load result " << loaded;
            newSeen = newSeen || loaded == 1;
            EXPECT_EQ(entries(state + "/huemill"), std::vector<std::string> {});
        }
        EXPECT_FALSE(killed) << "the save never ran to its end";
        EXPECT_TRUE(newSeen);
        EXPECT_EQ(load(names), after);
        EXPECT_EQ(entries(where), (std::vector<std::string> { "WARM.clr", "WARM.hex" }));
    }
    ::chmod(where.c_str(), 0755);
}

TEST(PairSaveStepsTest, TheFolderIsSyncedAfterTheLastRename) {
    const testing::TemporaryFolder folder;
    const std::string names = folder.path("WARM.clr");
    save(names, kOld);
    struct stat where { };
    ASSERT_EQ(::stat(folder.root().c_str(), &where), 0);
    const std::vector<Step> steps = stepsOf([&] { save(names, kNew); });

    const auto isRename = [](const Step& step) { return step.call == "renameat"; };
    ASSERT_EQ(std::count_if(steps.begin(), steps.end(), isRename), 2);
    const auto lastRename = std::find_if(steps.rbegin(), steps.rend(), isRename).base();
    // Before the record goes, or a power cut could leave neither it nor the renames.
    const auto recordRemoved = std::find_if(
        lastRename, steps.end(), [](const Step& step) { return step.call == "unlinkat"; });
    ASSERT_NE(recordRemoved, steps.end());
    const auto syncsTheFolder = [&](const Step& step) {
        return step.call == "fsync" && step.onFolder && step.device == where.st_dev
            && step.inode == where.st_ino;
    };
    EXPECT_TRUE(std::any_of(lastRename, recordRemoved, syncsTheFolder))
        << "no sync of the folder between the last rename and the record's removal";
    EXPECT_TRUE(std::any_of(recordRemoved, steps.end(), syncsTheFolder))
        << "no sync of the folder after the record's removal";
    // Both files were synced before either rename.
    const auto firstRename = std::find_if(steps.begin(), steps.end(), isRename);
    // The record's name, made before the temporaries were written, is durable before any rename.
    const auto recordWritten = std::find_if(
        steps.begin(), steps.end(), [](const Step& step) { return step.call == "write"; });
    EXPECT_TRUE(std::any_of(recordWritten, firstRename, syncsTheFolder))
        << "no sync of the folder between the record's making and the first rename";
    EXPECT_GE(std::count_if(steps.begin(), firstRename,
                  [](const Step& step) { return step.call == "fsync" && !step.onFolder; }),
        4)
        << "the two files, the record and its note";
    // The record's own folder, too, so that the record outlives a power cut before the renames.
    struct stat stateFolder { };
    ASSERT_EQ(
        ::stat((std::string(std::getenv("XDG_STATE_HOME")) + "/huemill").c_str(), &stateFolder), 0);
    EXPECT_TRUE(std::any_of(steps.begin(), firstRename, [&](const Step& step) {
        return step.call == "fsync" && step.onFolder && step.device == stateFolder.st_dev
            && step.inode == stateFolder.st_ino;
    })) << "no sync of the state folder before the first rename";
}

TEST(PairSaveStepsTest, TwoProcessesSavingOnePairNeverMixIt) {
    const testing::TemporaryFolder folder;
    const std::string names = folder.path("SHARED.clr");
    const List first = makeList("First", 400);
    const List second = makeList("Second", 90);
    save(names, first);
    constexpr int kRounds = 150;
    std::vector<pid_t> children;
    // Two writers, each with its own list, and a reader that checks every load.
    for (int role = 0; role < 3; ++role) {
        const pid_t child = ::fork();
        if (child == 0) {
            int mixed = 0;
            try {
                for (int round = 0; round < kRounds; ++round) {
                    if (role < 2) {
                        save(names, role == 0 ? first : second);
                        continue;
                    }
                    const List loaded = load(names);
                    mixed += loaded != first && loaded != second;
                }
            } catch (const ProgramError&) {
                ::_exit(2);
            }
            ::_exit(mixed == 0 ? 0 : 1);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "status " << status << " (1: a load saw a mixed pair, 2: an error)";
    }
    const List loaded = load(names);
    EXPECT_TRUE(loaded == first || loaded == second);
    EXPECT_EQ(entries(folder.root()), (std::vector<std::string> { "SHARED.clr", "SHARED.hex" }));
}

// Runs an action in a child process as a user (of his own group and the extra ones), with a state
// folder of his own, killed after the nth return of a call when one is named; the action's exit
// code, or -1 when it was killed.
int asUser(uid_t user, const std::vector<gid_t>& groups, const std::string& state,
    const std::function<int()>& action, const std::string& killCall = {}, int killCount = 0) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("XDG_STATE_HOME", state.c_str(), 1);
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setresgid(user, user, user) != 0
            || ::setresuid(user, user, user) != 0)
            ::_exit(100);
        killAfterCall = killCall;
        killAfterCallCount = killCount;
        try {
            ::_exit(action());
        } catch (const ProgramError&) {
            ::_exit(101);
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 102;
}

// A load's result as an exit code: 0 the first list, 1 the second, 2 anything else.
int loadCode(const std::string& names, const List& first, const List& second) {
    const List loaded = load(names);
    return loaded == first ? 0 : loaded == second ? 1 : 2;
}

class UsersTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "acting as other users needs root";
        ASSERT_EQ(::chmod(folder.root().c_str(), 0755), 0);
        for (const auto& [state, owner] :
            { std::pair { colleagueState, kColleague }, std::pair { userState, kUser } }) {
            fs::create_directory(state);
            ASSERT_EQ(::chown(state.c_str(), owner, owner), 0);
            ASSERT_EQ(::chmod(state.c_str(), 0700), 0);
        }
    }

    // A folder of the user's own, where the user saved the old pair as the names file.
    void makeUsersOldPair(const std::string& where, const std::string& names) {
        fs::create_directory(where);
        ASSERT_EQ(::chown(where.c_str(), kUser, kUser), 0);
        ASSERT_EQ(asUser(kUser, {}, userState,
                      [&] {
                          save(names, kOld);
                          return 0;
                      }),
            0);
    }

    static constexpr uid_t kColleague = 54321;
    static constexpr uid_t kUser = 54322;
    static constexpr gid_t kTeam = 54330;
    const testing::TemporaryFolder folder;
    const std::string colleagueState = folder.path("colleague-state");
    const std::string userState = folder.path("user-state");
};

// A team's folder (2775, both users in its group, no sticky bit): a colleague's save killed at
// either rename is finished by the user's next load, so the user never sees new names beside old
// colours, and the user's next save succeeds, and the colleague then loads it.
TEST_F(UsersTest, AColleaguesSaveKilledAtEitherRenameInAGroupFolderNeverShowsAMixedPair) {
    const std::string team = folder.path("team");
    const std::string names = team + "/WARM.clr";
    fs::create_directory(team);
    ASSERT_EQ(::chown(team.c_str(), 0, kTeam), 0);
    ASSERT_EQ(::chmod(team.c_str(), 02775), 0);
    const std::vector<gid_t> groups { kTeam };
    // A team shares its files with the group.
    const mode_t umask = ::umask(002);
    for (const int rename : { 1, 2 }) {
        SCOPED_TRACE("killed after rename " + std::to_string(rename));
        ASSERT_EQ(asUser(kColleague, groups, colleagueState,
                      [&] {
                          save(names, kOld);
                          return 0;
                      }),
            0);
        ASSERT_EQ(asUser(
                      kColleague, groups, colleagueState,
                      [&] {
                          save(names, kNew);
                          return 0;
                      },
                      "renameat", rename),
            -1);
        EXPECT_EQ(asUser(kUser, groups, userState, [&] { return loadCode(names, kOld, kNew); }), 1);
        EXPECT_EQ(asUser(kUser, groups, userState,
                      [&] {
                          save(names, kThird);
                          return 0;
                      }),
            0);
        EXPECT_EQ(asUser(kColleague, groups, colleagueState,
                      [&] { return loadCode(names, kThird, kNew); }),
            0);
        EXPECT_EQ(entries(team), (std::vector<std::string> { "WARM.clr", "WARM.hex" }));
    }
    ::umask(umask);
}

// A save killed before it replaced anything, then the folder made read-only: the untouched old
// pair loads. Killed after its first rename, the pair cannot be mended there, and the load reads
// the whole new pair through the temporary that waits, writing nothing.
struct ReadOnlyKill {
    const char* label;
    const char* call;
    int count;
    int loaded; // loadCode's
    int loadedOnceWritable;
};

void PrintTo(const ReadOnlyKill& row, std::ostream* out) {
    *out << row.label;
}

class ReadOnlyFolderTest : public UsersTest, public ::testing::WithParamInterface<ReadOnlyKill> { };

TEST_P(ReadOnlyFolderTest, LoadsTheWholePairThatIsOnDisk) {
    const ReadOnlyKill& row = GetParam();
    const std::string where = folder.path("stick");
    const std::string names = where + "/WARM.clr";
    ASSERT_NO_FATAL_FAILURE(makeUsersOldPair(where, names));
    ASSERT_EQ(asUser(
                  kUser, {}, userState,
                  [&] {
                      save(names, kNew);
                      return 0;
                  },
                  row.call, row.count),
        -1);
    ASSERT_EQ(::chmod(where.c_str(), 0555), 0);

    EXPECT_EQ(
        asUser(kUser, {}, userState, [&] { return loadCode(names, kOld, kNew); }), row.loaded);
    ASSERT_EQ(::chmod(where.c_str(), 0755), 0);
    EXPECT_EQ(asUser(kUser, {}, userState, [&] { return loadCode(names, kOld, kNew); }),
        row.loadedOnceWritable);
    EXPECT_EQ(entries(where), (std::vector<std::string> { "WARM.clr", "WARM.hex" }));
}

INSTANTIATE_TEST_SUITE_P(PairSaveSteps, ReadOnlyFolderTest,
    ::testing::Values(ReadOnlyKill { "RecordNotReady", "write", 1, 0, 0 },
        ReadOnlyKill { "TemporariesWritten", "write", 3, 0, 0 },
        ReadOnlyKill { "RecordReady", "fsync", 4, 0, 1 },
        ReadOnlyKill { "AfterTheFirstRename", "renameat", 1, 1, 1 }),
    [](const auto& row) { return std::string(row.param.label); });

// A file that every user may write is saved through a temporary that others may not write until
// it is in place; a save killed after its ready mark leaves it so, and the load that finishes the
// step gives the file its mode back.
TEST_F(UsersTest, ATemporaryIsClosedToOthersUntilItIsInPlace) {
    const std::string where = folder.path("open");
    const std::string names = where + "/WARM.clr";
    ASSERT_NO_FATAL_FAILURE(makeUsersOldPair(where, names));
    for (const char* file : { "/WARM.clr", "/WARM.hex" })
        ASSERT_EQ(::chmod((where + file).c_str(), 0666), 0);
    ASSERT_EQ(asUser(
                  kUser, {}, userState,
                  [&] {
                      save(names, kNew);
                      return 0;
                  },
                  "fsync", 4),
        -1);
    int temporaries = 0;
    for (const std::string& entry : entries(where)) {
        if (!entry.ends_with(".tmp"))
            continue;
        ++temporaries;
        struct stat status { };
        ASSERT_EQ(::stat((where + "/" + entry).c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & S_IWOTH, 0u) << entry;
    }
    EXPECT_EQ(temporaries, 2);

    EXPECT_EQ(asUser(kUser, {}, userState, [&] { return loadCode(names, kOld, kNew); }), 1);
    for (const char* file : { "/WARM.clr", "/WARM.hex" }) {
        struct stat status { };
        ASSERT_EQ(::stat((where + file).c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0666u) << file;
    }
}

} // namespace
} // namespace huemill
