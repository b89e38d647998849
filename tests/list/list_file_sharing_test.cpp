// Saving a list over files that others share, through the main window: a link that another user
// planted in a sticky folder that everyone may write is not written through, while links the
// system would follow are; an access control list and the user's own extended attributes stay,
// and a folder's default access list does not creep in; a file's other hard links keep the old
// list. Rows that need other users' files run as root and are skipped otherwise.
#include "store/list_files.h"
#include "tests/support/list_form_fixture.h"
#include "toolkit/menu_item.h"
#include "toolkit/program_error.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace huemill {
namespace {

WaitOnThisThread thisThread;

namespace fs = std::filesystem;
using testing::entries;

constexpr uid_t kOtherUser = 65534; // nobody
constexpr char kOldNames[] = "Old\r\n";
constexpr char kOldValues[] = "#010203\r\n\r\n";
constexpr char kNewNames[] = "Sky\r\n";
constexpr char kNewValues[] = "#87CEEB\r\n\r\n";

class SharingTest : public testing::ListFormTest {
protected:
    SharingTest() {
        form.EnableLists1.userClick();
        add("Sky", "#87CEEB");
    }
};

// The values file's name is a link, made by its owner, in a folder of given mode and owner.
struct PlantedLink {
    const char* label;
    mode_t folderMode;
    uid_t folderOwner; // 0: the user (root)
    uid_t linkOwner;
    bool dangling; // the link leads to a file that is not there
    bool followed;
};

void PrintTo(const PlantedLink& link, std::ostream* out) {
    *out << link.label;
}

class PlantedLinkTest : public SharingTest, public ::testing::WithParamInterface<PlantedLink> { };

TEST_P(PlantedLinkTest, IsFollowedOnlyWhereTheSystemWouldFollowIt) {
    const PlantedLink& row = GetParam();
    if (::geteuid() != 0)
        GTEST_SKIP() << "links of another user can only be made as root";
    const std::string shared = path("shared");
    const std::string secret = path("private/secret");
    fs::create_directories(path("private"));
    ASSERT_EQ(::chmod(path("private").c_str(), 0700), 0);
    if (!row.dangling)
        testing::writeBytes(secret, "my own private bytes\n");
    fs::create_directory(shared);
    ASSERT_EQ(::chown(shared.c_str(), row.folderOwner, row.folderOwner), 0);
    ASSERT_EQ(::chmod(shared.c_str(), row.folderMode), 0);
    testing::writeBytes(shared + "/WARM.clr", kOldNames);
    fs::create_symlink(secret, shared + "/WARM.hex");
    ASSERT_EQ(::lchown((shared + "/WARM.hex").c_str(), row.linkOwner, row.linkOwner), 0);
    const std::vector<std::string> before = entries(shared);

    save(shared + "/WARM.clr");

    EXPECT_TRUE(fs::is_symlink(shared + "/WARM.hex"));
    EXPECT_EQ(entries(shared), before);
    if (row.followed) {
        EXPECT_EQ(platform.errors(), std::vector<Text> {});
        EXPECT_EQ(testing::readBytes(shared + "/WARM.clr"), kNewNames);
        EXPECT_EQ(testing::readBytes(secret), kNewValues);
        return;
    }
    EXPECT_EQ(
        platform.errors(), std::vector<Text> { "Cannot create file " + shared + "/WARM.hex." });
    EXPECT_EQ(testing::readBytes(shared + "/WARM.clr"), kOldNames);
    EXPECT_EQ(fs::exists(secret), !row.dangling);
    if (!row.dangling) {
        EXPECT_EQ(testing::readBytes(secret), "my own private bytes\n");
    }
    EXPECT_EQ(entries(path("private")), std::vector<std::string>(!row.dangling, "secret"));
}

INSTANTIATE_TEST_SUITE_P(ListFileSharing, PlantedLinkTest,
    ::testing::Values(
        PlantedLink { "AnotherUsersInASharedFolder", 01777, 0, kOtherUser, false, false },
        PlantedLink { "AnotherUsersDanglingInASharedFolder", 01777, 0, kOtherUser, true, false },
        PlantedLink { "TheUsersOwnInASharedFolder", 01777, 0, 0, false, true },
        PlantedLink {
            "TheFolderOwnersInASharedFolder", 01777, kOtherUser, kOtherUser, false, true },
        PlantedLink {
            "AnotherUsersInAFolderWithoutTheStickyBit", 0777, 0, kOtherUser, false, true }),
    [](const auto& row) { return std::string(row.param.label); });

// What getfacl prints for a file, or empty when it cannot run.
std::string accessList(const std::string& file) {
    std::string output;
    const std::string command
        = "getfacl --absolute-names --omit-header --numeric '" + file + "' 2>/dev/null";
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 256> block;
        while (std::fgets(block.data(), block.size(), pipe))
            output += block.data();
        ::pclose(pipe);
    }
    return output;
}

bool setAccessList(const std::string& option, const std::string& entries, const std::string& file) {
    const std::string command
        = "setfacl " + option + " '" + entries + "' '" + file + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

TEST_F(SharingTest, AnAccessListAndTheUsersAttributesStay) {
    const std::string names = path("WARM.clr");
    const std::string values = path("WARM.hex");
    testing::writeBytes(names, kOldNames);
    testing::writeBytes(values, kOldValues);
    ASSERT_EQ(::chmod(names.c_str(), 0640), 0);
    // Another user may write the names; the owning group, whose bits say read, may not.
    if (!setAccessList("-m", "u:" + std::to_string(kOtherUser) + ":rw,g::-,m::rw", names))
        GTEST_SKIP() << "setfacl (package acl) cannot set an access list here";
    const char kNote[] = "warm colours for the poster";
    if (::setxattr(names.c_str(), "user.note", kNote, sizeof kNote - 1, 0) != 0)
        GTEST_SKIP() << "this file system keeps no user attributes: " << std::strerror(errno);
    const std::string before = accessList(names);
    ASSERT_NE(before.find("user:" + std::to_string(kOtherUser) + ":rw-"), std::string::npos)
        << before;

    save(names);

    EXPECT_EQ(platform.errors(), std::vector<Text> {});
    EXPECT_EQ(testing::readBytes(names), kNewNames);
    EXPECT_EQ(accessList(names), before);
    std::array<char, 64> note {};
    const ssize_t length = ::getxattr(names.c_str(), "user.note", note.data(), note.size());
    EXPECT_EQ(
        std::string(note.data(), static_cast<std::size_t>(std::max<ssize_t>(length, 0))), kNote);
}

TEST_F(SharingTest, AFoldersDefaultAccessListDoesNotReachAFileThatHadNone) {
    const std::string names = path("WARM.clr");
    testing::writeBytes(names, kOldNames);
    testing::writeBytes(path("WARM.hex"), kOldValues);
    ASSERT_EQ(::chmod(names.c_str(), 0600), 0);
    if (!setAccessList("-d -m", "u:" + std::to_string(kOtherUser) + ":rw", folder.root().string()))
        GTEST_SKIP() << "setfacl (package acl) cannot set a default access list here";
    const std::string before = accessList(names);
    ASSERT_EQ(before.find("user:" + std::to_string(kOtherUser)), std::string::npos) << before;

    save(names);

    EXPECT_EQ(platform.errors(), std::vector<Text> {});
    EXPECT_EQ(accessList(names), before);
    // A new list is a new file of the folder, and takes its default as any other.
    save(path("NEW.clr"));
    EXPECT_NE(accessList(path("NEW.clr")).find("user:" + std::to_string(kOtherUser) + ":rw-"),
        std::string::npos);
}

TEST_F(SharingTest, AnotherHardLinkKeepsTheOldList) {
    const std::string names = path("WARM.clr");
    testing::writeBytes(names, kOldNames);
    testing::writeBytes(path("WARM.hex"), kOldValues);
    fs::create_hard_link(names, path("copy.clr"));

    save(names);

    EXPECT_EQ(platform.errors(), std::vector<Text> {});
    EXPECT_EQ(testing::readBytes(names), kNewNames);
    EXPECT_EQ(testing::readBytes(path("copy.clr")), kOldNames);
    EXPECT_EQ(fs::hard_link_count(names), 1u);
}

// Saving, as another user, a file that is not all his: the owner stays only where the saver may
// give the file away, and a group the saver is not in gets no access on the new file, rather than
// the saver's own group getting the old group's. The saver may write the folder and the file.
struct ForeignFile {
    const char* label;
    uid_t owner;
    gid_t group;
    mode_t mode;
    uid_t newOwner;
    gid_t newGroup;
    mode_t newMode;
};

void PrintTo(const ForeignFile& file, std::ostream* out) {
    *out << file.label;
}

class ForeignFileTest : public SharingTest, public ::testing::WithParamInterface<ForeignFile> { };

TEST_P(ForeignFileTest, KeepsWhatTheSaverMayGive) {
    const ForeignFile& row = GetParam();
    if (::geteuid() != 0)
        GTEST_SKIP() << "files of other users and groups can only be made as root";
    const std::string where = path("theirs");
    fs::create_directory(where);
    const std::string names = where + "/WARM.clr";
    testing::writeBytes(names, kOldNames);
    testing::writeBytes(where + "/WARM.hex", kOldValues);
    ASSERT_EQ(::chown(where.c_str(), kOtherUser, kOtherUser), 0);
    ASSERT_EQ(::chown((where + "/WARM.hex").c_str(), kOtherUser, kOtherUser), 0);
    ASSERT_EQ(::chown(names.c_str(), row.owner, row.group), 0);
    ASSERT_EQ(::chmod(names.c_str(), row.mode), 0);
    ASSERT_EQ(::chmod(folder.root().c_str(), 0755), 0);
    // The save's record goes into a state folder of the saver's own.
    const std::string state = path("state");
    fs::create_directory(state);
    ASSERT_EQ(::chown(state.c_str(), kOtherUser, kOtherUser), 0);

    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("XDG_STATE_HOME", state.c_str(), 1);
        // The other user alone, in no group but his own.
        if (::setgroups(0, nullptr) != 0 || ::setresgid(kOtherUser, kOtherUser, kOtherUser) != 0
            || ::setresuid(kOtherUser, kOtherUser, kOtherUser) != 0)
            ::_exit(3);
        try {
            saveListPair(thisThread, names, { "Sky" }, { "#87CEEB", "" });
        } catch (const ProgramError&) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;

    struct stat saved { };
    ASSERT_EQ(::stat(names.c_str(), &saved), 0);
    EXPECT_EQ(testing::readBytes(names), kNewNames);
    EXPECT_EQ(saved.st_uid, row.newOwner);
    EXPECT_EQ(saved.st_gid, row.newGroup);
    EXPECT_EQ(saved.st_mode & 07777, row.newMode);
}

INSTANTIATE_TEST_SUITE_P(ListFileSharing, ForeignFileTest,
    ::testing::Values(
        // root's file of the saver's group: the saver owns the new one, the group stays.
        ForeignFile {
            "AnotherUsersFileOfTheSaversGroup", 0, kOtherUser, 0664, kOtherUser, kOtherUser, 0664 },
        // The saver's file of root's group: the new one is of the saver's group, with no access.
        ForeignFile {
            "AFileOfAGroupTheSaverIsNotIn", kOtherUser, 0, 0664, kOtherUser, kOtherUser, 0604 }),
    [](const auto& row) { return std::string(row.param.label); });

} // namespace
} // namespace huemill
