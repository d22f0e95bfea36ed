#include "platform/ProfileDirectory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "util/Platform.h"

namespace {

class ProfileDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/glorp-profile.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = pattern;
    }
    void TearDown() override { std::system(("rm -rf '" + m_root + "'").c_str()); }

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

TEST_F(ProfileDirectoryTest, UnsetHomeUsesThePasswordDatabase)
{
    SString folder = MakeProfileDirectory(nullptr, "");
    std::string text = folder.GetText();
    ASSERT_GE(text.size(), std::string("/.local/share/Glorp/").size());
    EXPECT_EQ(text.substr(text.size() - 20), "/.local/share/Glorp/");
    EXPECT_NE(text.front(), '.');
}

TEST_F(ProfileDirectoryTest, AFolderThatCannotBeMadeIsNotAnError)
{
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
    if (std::string(first.GetText()) != expected) {
        GTEST_SKIP() << "the folder was fixed before this test ran";
    }
    EXPECT_TRUE(IsFolder(dataHome + "/Glorp"));
    ASSERT_EQ(rmdir((dataHome + "/Glorp").c_str()), 0);
    setenv("XDG_DATA_HOME", (m_root + "/other").c_str(), 1);
    EXPECT_STREQ(GetProfileDirectory().GetText(), expected.c_str());
    EXPECT_FALSE(IsFolder(dataHome + "/Glorp"));
    EXPECT_FALSE(IsFolder(m_root + "/other"));
}

}  // namespace
