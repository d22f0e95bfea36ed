#include "util/SafeFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "util/FileValue.h"

namespace {

class SafeFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = testing::TempDir() + "safefile-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern + "/";
    }

    void TearDown() override
    {
        std::string command = "rm -rf '" + m_folder + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }

    std::string PathOf(const char* name) const { return m_folder + name; }

    static bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

    static std::string Contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream contents;
        contents << in.rdbuf();
        return contents.str();
    }

    static void Put(const std::string& path, const std::string& contents)
    {
        std::ofstream(path, std::ios::binary) << contents;
    }

    std::string m_folder;
};

TEST_F(SafeFileTest, CommitReplacesTheFileWithExactlyTheWrittenBytes)
{
    std::string path = PathOf("Scores.dat");
    Put(path, "old contents that are longer");
    SafeFileWriter writer;
    ASSERT_TRUE(writer.Open(path.c_str()));
    EXPECT_TRUE(Exists(path + ".tmp"));
    std::fwrite("GHS0", 1, 4, writer.GetFile());
    WriteInt(writer.GetFile(), 258);
    EXPECT_EQ(Contents(path), "old contents that are longer");  // untouched until the commit
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(Contents(path), std::string("GHS0\x02\x01\x00\x00", 8));
    EXPECT_FALSE(Exists(path + ".tmp"));
    EXPECT_EQ(writer.GetFile(), nullptr);
}

TEST_F(SafeFileTest, CreatesAMissingFile)
{
    std::string path = PathOf("New.dat");
    SafeFileWriter writer;
    ASSERT_TRUE(writer.Open(path.c_str()));
    WriteSString(writer.GetFile(), "hi");
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(Contents(path), std::string("\x02\x00\x00\x00hi", 6));
}

TEST_F(SafeFileTest, WithoutCommitTheOldFileStaysAndTheTemporaryGoes)
{
    std::string path = PathOf("Profiles.dat");
    Put(path, "keep me");
    {
        SafeFileWriter writer;
        ASSERT_TRUE(writer.Open(path.c_str()));
        std::fwrite("half", 1, 4, writer.GetFile());
    }
    EXPECT_EQ(Contents(path), "keep me");
    EXPECT_FALSE(Exists(path + ".tmp"));
}

TEST_F(SafeFileTest, AFailedWriteKeepsTheOldFile)
{
    std::string path = PathOf("Progress.dat");
    Put(path, "previous progress");
    SafeFileWriter writer;
    ASSERT_TRUE(writer.Open(path.c_str()));
    std::fwrite("new", 1, 3, writer.GetFile());
    // Reading a write-only stream fails and sets its error flag, as a full disk would.
    std::fgetc(writer.GetFile());
    ASSERT_TRUE(std::ferror(writer.GetFile()));
    EXPECT_FALSE(writer.Commit());
    EXPECT_EQ(Contents(path), "previous progress");
    EXPECT_FALSE(Exists(path + ".tmp"));
}

TEST_F(SafeFileTest, AFailedRenameKeepsWhatIsThere)
{
    // A non-empty folder cannot be replaced by a file.
    std::string path = PathOf("Occupied");
    ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
    Put(path + "/inside", "x");
    SafeFileWriter writer;
    ASSERT_TRUE(writer.Open(path.c_str()));
    std::fwrite("data", 1, 4, writer.GetFile());
    EXPECT_FALSE(writer.Commit());
    EXPECT_EQ(Contents(path + "/inside"), "x");
    EXPECT_FALSE(Exists(path + ".tmp"));
}

TEST_F(SafeFileTest, OpenInAMissingFolderFails)
{
    SafeFileWriter writer;
    EXPECT_FALSE(writer.Open(PathOf("no/such/folder/File.dat").c_str()));
    EXPECT_EQ(writer.GetFile(), nullptr);
    EXPECT_FALSE(writer.Commit());
}

TEST_F(SafeFileTest, OwnerOnlyFilesGetMode0600EvenOverAStaleTemporary)
{
    std::string path = PathOf("Secret.dat");
    Put(path + ".tmp", "stale leftovers of a crash");
    ASSERT_EQ(chmod((path + ".tmp").c_str(), 0666), 0);
    SafeFileWriter writer;
    ASSERT_TRUE(writer.Open(path.c_str(), true));
    std::fwrite("s", 1, 1, writer.GetFile());
    ASSERT_TRUE(writer.Commit());
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(Contents(path), "s");
}

TEST_F(SafeFileTest, ReopeningDiscardsTheFirstTemporary)
{
    std::string first = PathOf("First.dat");
    std::string second = PathOf("Second.dat");
    SafeFileWriter writer;
    ASSERT_TRUE(writer.Open(first.c_str()));
    ASSERT_TRUE(writer.Open(second.c_str()));
    EXPECT_FALSE(Exists(first + ".tmp"));
    ASSERT_TRUE(writer.Commit());
    EXPECT_TRUE(Exists(second));
    EXPECT_FALSE(Exists(first));
}

}  // namespace
