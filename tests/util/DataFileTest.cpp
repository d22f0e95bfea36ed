#include "util/DataFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

class DataFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = testing::TempDir() + "datafile-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern + "/";
    }

    void TearDown() override { EXPECT_EQ(std::system(("rm -rf '" + m_folder + "'").c_str()), 0); }

    std::string PathOf(const std::string& name) const { return m_folder + name; }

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

    static bool Exists(const std::string& path)
    {
        struct stat info;
        return lstat(path.c_str(), &info) == 0;
    }

    // Opens the file, reads `readBytes` of it and finishes it as `whole`.
    static FileError Finish(const std::string& path, size_t readBytes, bool whole, bool* damaged)
    {
        FileError error;
        FILE* file = OpenDataFile(path.c_str(), &error);
        EXPECT_NE(file, nullptr);
        if (file == nullptr) {
            return error;
        }
        std::string skipped(readBytes, '\0');
        EXPECT_EQ(std::fread(&skipped[0], 1, readBytes, file), readBytes);
        return FinishDataFile(file, path.c_str(), whole, damaged);
    }

    std::string m_folder;
};

// A damaged file's bytes are kept, exactly, beside it; an older copy gives
// way. A whole file, or an empty one, leaves no copy.
TEST_F(DataFileTest, ADamagedFileIsKeptBesideItself)
{
    const struct {
        const char* what;
        const char* bytes;
        size_t read;
        bool whole;
        bool damaged;
    } cases[] = {
        {"read whole to its end", "GPG0 all", 8, true, false},
        {"bytes past the end", "GPG0 all and more", 8, true, true},
        {"values that made no sense", "GPG0 bad", 8, false, true},
        {"another magic", "XXXX", 4, false, true},
        {"an empty file", "", 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = PathOf("Progress.dat");
        Put(path, c.bytes);
        Put(path + ".damaged", "an older copy");
        ASSERT_EQ(chmod((path + ".damaged").c_str(), 0644), 0);
        bool damaged = false;
        EXPECT_FALSE(Finish(path, c.read, c.whole, &damaged).IsSet());
        EXPECT_EQ(damaged, c.damaged);
        EXPECT_EQ(Contents(path), c.bytes);
        EXPECT_EQ(Contents(path + ".damaged"), c.damaged ? c.bytes : "an older copy");
    }

    // A first copy is made readable by its owner only: a settings file
    // holds the account's pass.
    std::string path = PathOf("PrefSaver.dat");
    Put(path, "PRF1");
    bool damaged = false;
    EXPECT_FALSE(Finish(path, 4, false, &damaged).IsSet());
    EXPECT_TRUE(damaged);
    struct stat info {};
    ASSERT_EQ(stat((path + ".damaged").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Without a copy the damaged file must stay: it counts as one that could
// not be read.
TEST_F(DataFileTest, ADamagedFileWithoutACopyIsAnError)
{
    std::string path = PathOf("Profiles.dat");
    Put(path, "GPR0 cut");
    ASSERT_EQ(mkdir((path + ".damaged").c_str(), 0755), 0);
    Put(path + ".damaged/inside", "x");
    bool damaged = false;
    FileError error = Finish(path, 4, false, &damaged);
    EXPECT_TRUE(error.IsSet());
    EXPECT_EQ(std::string(error.Describe().GetText()), "damaged, and no copy could be kept: Is a directory");
    EXPECT_FALSE(damaged);
    EXPECT_EQ(Contents(path), "GPR0 cut");
}

}  // namespace
