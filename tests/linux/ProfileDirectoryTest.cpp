/*
 * Tests how the per-user data folder is chosen and made. Most cases hand MakeProfileDirectory a
 * data home and a home directly and compare the returned text, and mostly also what then stands on
 * disk; the last goes through GetProfileDirectory, which reads the environment and keeps its first
 * answer for the rest of the process. The fixture gives each test an empty temporary folder and
 * deletes it afterwards.
 */
#include "platform/ProfileDirectory.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "util/Platform.h"

namespace {

class ProfileDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A writable array is needed because mkdtemp replaces the X's in place; the finished name
        // is then kept in m_root.
        char pattern[] = "/tmp/glorp-profile.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = pattern;
    }
    void TearDown() override { std::system(("rm -rf '" + m_root + "'").c_str()); }

    // False for a missing path as well as for one that is no folder; mode is written only when the
    // result is true.
    static bool IsFolder(const std::string& path, mode_t* mode = nullptr)
    {
        struct stat info;
        if (stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
            return false;
        }
        if (mode != nullptr) {
            *mode = info.st_mode & 07777;
        }
        return true;
    }

    std::string m_root;
};

TEST_F(ProfileDirectoryTest, DataHomeIsUsedAndEveryMissingFolderMade)
{
    std::string dataHome = m_root + "/a/b/share";
    SString folder = MakeProfileDirectory(dataHome.c_str(), "/nonexistent-home");
    EXPECT_STREQ(folder.GetText(), (dataHome + "/Glorp/").c_str());
    mode_t mode = 0;
    ASSERT_TRUE(IsFolder(dataHome + "/Glorp", &mode));
    EXPECT_EQ(mode & ~0022u, 0755u & ~0022u);  // 0755 as far as the umask lets it
    EXPECT_TRUE(IsFolder(m_root + "/a/b"));
}

TEST_F(ProfileDirectoryTest, MissingEmptyOrRelativeDataHomeFallsBackToHome)
{
    // From the second pass on the folder already exists, so an existing one must be accepted too.
    const char* dataHomes[] = {nullptr, "", "relative/share"};
    for (const char* dataHome : dataHomes) {
        SCOPED_TRACE(dataHome == nullptr ? "(null)" : dataHome);
        SString folder = MakeProfileDirectory(dataHome, m_root.c_str());
        EXPECT_STREQ(folder.GetText(), (m_root + "/.local/share/Glorp/").c_str());
        EXPECT_TRUE(IsFolder(m_root + "/.local/share/Glorp"));
    }
}

TEST_F(ProfileDirectoryTest, TrailingSlashesGiveOneSeparator)
{
    std::string dataHome = m_root + "/share//";
    SString folder = MakeProfileDirectory(dataHome.c_str(), nullptr);
    EXPECT_STREQ(folder.GetText(), (m_root + "/share/Glorp/").c_str());
}

// This case can only reach the account's real home: the folders it makes
// there are removed again, so a test run leaves the real home as it was.
TEST_F(ProfileDirectoryTest, UnsetHomeUsesThePasswordDatabase)
{
    const passwd* entry = getpwuid(getuid());
    ASSERT_NE(entry, nullptr);
    // Copied because a later lookup may overwrite the record getpwuid returned.
    const std::string home = entry->pw_dir;
    std::vector<std::string> made;
    // Parents come before children, so the reverse walk below removes each child first; rmdir
    // refuses a folder that still has content.
    for (const char* part : {"/.local", "/.local/share", "/.local/share/Glorp"}) {
        if (!IsFolder(home + part)) {
            made.push_back(home + part);
        }
    }
    SString folder = MakeProfileDirectory(nullptr, "");
    EXPECT_STREQ(folder.GetText(), (home + "/.local/share/Glorp/").c_str());
    EXPECT_TRUE(IsFolder(home + "/.local/share/Glorp"));
    for (auto path = made.rbegin(); path != made.rend(); ++path) {
        EXPECT_EQ(rmdir(path->c_str()), 0) << *path;
    }
}

TEST_F(ProfileDirectoryTest, AFolderThatCannotBeMadeIsNotAnError)
{
    // A plain file as the parent makes creation fail even for root, whom permission bits would not
    // stop.
    std::string blocker = m_root + "/file";
    FILE* file = fopen(blocker.c_str(), "w");
    ASSERT_NE(file, nullptr);
    fclose(file);
    SString folder = MakeProfileDirectory((blocker + "/share").c_str(), nullptr);
    EXPECT_STREQ(folder.GetText(), (blocker + "/share/Glorp/").c_str());
}

// The run's folder is fixed by the first call: removing it afterwards does
// not make a later call touch the disk or change the text.
TEST_F(ProfileDirectoryTest, FirstCallFixesTheRunsFolder)
{
    std::string dataHome = m_root + "/run";
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    SString first = GetProfileDirectory();
    std::string expected = dataHome + "/Glorp/";
    // An earlier call in the same process would have fixed another path, and this case could then
    // prove nothing.
    if (std::string(first.GetText()) != expected) {
        GTEST_SKIP() << "the folder was fixed before this test ran";
    }
    EXPECT_TRUE(IsFolder(dataHome + "/Glorp"));
    ASSERT_EQ(rmdir((dataHome + "/Glorp").c_str()), 0);
    // A second reading of the environment would now give another text and make another folder.
    setenv("XDG_DATA_HOME", (m_root + "/other").c_str(), 1);
    EXPECT_STREQ(GetProfileDirectory().GetText(), expected.c_str());
    EXPECT_FALSE(IsFolder(dataHome + "/Glorp"));
    EXPECT_FALSE(IsFolder(m_root + "/other"));
}

}  // namespace
