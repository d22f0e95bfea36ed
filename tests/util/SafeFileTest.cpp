#include "util/SafeFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "util/FileValue.h"

namespace {

std::string Reason(const SafeFileWriter& writer) { return writer.GetError().Describe().GetText(); }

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

    // The folder's entries that begin with "<name>.tmp.", as the writer's
    // temporary files do.
    std::vector<std::string> Temporaries(const char* name) const
    {
        std::vector<std::string> found;
        std::string prefix = std::string(name) + ".tmp.";
        DIR* dir = opendir(m_folder.c_str());
        while (dir != nullptr) {
            struct dirent* entry = readdir(dir);
            if (entry == nullptr) {
                break;
            }
            if (std::string(entry->d_name).compare(0, prefix.size(), prefix) == 0) {
                found.push_back(entry->d_name);
            }
        }
        if (dir != nullptr) {
            closedir(dir);
        }
        return found;
    }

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
    EXPECT_EQ(Temporaries("Scores.dat").size(), 1u);
    std::fwrite("GHS0", 1, 4, writer.GetFile());
    WriteInt(writer.GetFile(), 258);
    EXPECT_EQ(Contents(path), "old contents that are longer");  // untouched until the commit
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(Contents(path), std::string("GHS0\x02\x01\x00\x00", 8));
    EXPECT_TRUE(Temporaries("Scores.dat").empty());
    EXPECT_FALSE(writer.GetError().IsSet());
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

// Bytes the file holds already leave it as it is (no new file, no sync);
// anything else about it that differs still has it replaced.
TEST_F(SafeFileTest, ACommitOfWhatIsThereAlreadyLeavesTheFileAlone)
{
    const struct {
        const char* what;
        const char* before;
        mode_t mode;
        bool ownerOnly;
        bool secondName;  // the old file has a second hard link
        bool kept;
    } cases[] = {
        {"the same bytes", "GHS0 same", 0644, false, false, true},
        {"other bytes of the same length", "GHS0 diff", 0644, false, false, false},
        {"a longer file", "GHS0 same and more", 0644, false, false, false},
        {"the same bytes with another mode", "GHS0 same", 0644, true, false, false},
        {"the same bytes under two names", "GHS0 same", 0644, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = PathOf("Scores.dat");
        std::string other = PathOf("Other name");
        std::system(("rm -f '" + path + "' '" + other + "'").c_str());
        Put(path, c.before);
        ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
        if (c.secondName) {
            ASSERT_EQ(link(path.c_str(), other.c_str()), 0);
        }
        struct stat before {};
        ASSERT_EQ(stat(path.c_str(), &before), 0);
        SafeFileWriter writer;
        ASSERT_TRUE(writer.Open(path.c_str(), c.ownerOnly));
        std::fwrite("GHS0 same", 1, 9, writer.GetFile());
        ASSERT_TRUE(writer.Commit());
        struct stat after {};
        ASSERT_EQ(stat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino == before.st_ino, c.kept);
        EXPECT_EQ(Contents(path), "GHS0 same");
        EXPECT_EQ(after.st_mode & 0777, c.ownerOnly ? 0600u : 0644u);
        EXPECT_TRUE(Temporaries("Scores.dat").empty());
        EXPECT_FALSE(writer.GetError().IsSet());
    }
}

// A player who made a file read-only, or shared it with the group, finds
// it so after every save; the settings file's pass still stays private.
TEST_F(SafeFileTest, AReplacedFileKeepsItsMode)
{
    const struct {
        mode_t before;
        bool ownerOnly;
        mode_t after;
    } cases[] = {
        {0444, false, 0444}, {0640, false, 0640}, {0600, false, 0600}, {0666, false, 0666},
        {0400, true, 0400},  {0644, true, 0600},  {0444, true, 0400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << std::oct << c.before << (c.ownerOnly ? ", owner only" : ""));
        std::string path = PathOf("Scores.dat");
        std::system(("rm -f '" + path + "'").c_str());
        Put(path, "old");
        ASSERT_EQ(chmod(path.c_str(), c.before), 0);
        SafeFileWriter writer;
        ASSERT_TRUE(writer.Open(path.c_str(), c.ownerOnly));
        std::fwrite("new", 1, 3, writer.GetFile());
        ASSERT_TRUE(writer.Commit());
        struct stat after {};
        ASSERT_EQ(stat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode & 07777, c.after);
        ASSERT_EQ(chmod(path.c_str(), 0644), 0);
        EXPECT_EQ(Contents(path), "new");
    }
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
    EXPECT_TRUE(Temporaries("Profiles.dat").empty());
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
    EXPECT_TRUE(Temporaries("Progress.dat").empty());
    EXPECT_TRUE(writer.GetError().IsSet());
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
    EXPECT_TRUE(Temporaries("Occupied").empty());
    EXPECT_EQ(Reason(writer), "Is a directory");
}

TEST_F(SafeFileTest, OpenInAMissingFolderFails)
{
    SafeFileWriter writer;
    EXPECT_FALSE(writer.Open(PathOf("no/such/folder/File.dat").c_str()));
    EXPECT_EQ(writer.GetFile(), nullptr);
    EXPECT_EQ(Reason(writer), "No such file or directory");
    EXPECT_FALSE(writer.Commit());
    EXPECT_EQ(Reason(writer), "No such file or directory");
}

TEST_F(SafeFileTest, OwnerOnlyFilesGetMode0600WhateverElseIsAround)
{
    std::string path = PathOf("Secret.dat");
    Put(path + ".tmp", "stale leftovers of an older version");
    ASSERT_EQ(chmod((path + ".tmp").c_str(), 0666), 0);
    SafeFileWriter writer;
    ASSERT_TRUE(writer.Open(path.c_str(), true));
    std::fwrite("s", 1, 1, writer.GetFile());
    ASSERT_TRUE(writer.Commit());
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(Contents(path), "s");
    EXPECT_EQ(Contents(path + ".tmp"), "stale leftovers of an older version");
}

TEST_F(SafeFileTest, ReopeningDiscardsTheFirstTemporary)
{
    std::string first = PathOf("First.dat");
    std::string second = PathOf("Second.dat");
    SafeFileWriter writer;
    ASSERT_TRUE(writer.Open(first.c_str()));
    ASSERT_TRUE(writer.Open(second.c_str()));
    EXPECT_TRUE(Temporaries("First.dat").empty());
    ASSERT_TRUE(writer.Commit());
    EXPECT_TRUE(Exists(second));
    EXPECT_FALSE(Exists(first));
}

// Nothing at a name the old writer used, nor the data file being a link,
// makes a save follow a link, wait on a FIFO or write outside the folder.
TEST_F(SafeFileTest, LinksAndFifosAroundTheFileAreNeverOpened)
{
    // A FIFO opened for writing would wait for a reader for ever.
    alarm(20);
    std::string outside = PathOf("document.txt");
    const struct {
        const char* what;
        const char* tmpLink;  // "<file>.tmp" is a link to the outside document
        bool tmpFifo;         // "<file>.tmp" is a FIFO
        bool fileLink;        // the data file itself is a link to the outside document
    } cases[] = {
        {"link at <file>.tmp", "yes", false, false},
        {"FIFO at <file>.tmp", nullptr, true, false},
        {"the file is a link", nullptr, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = PathOf("Profiles.dat");
        std::system(("rm -f '" + path + "' '" + path + ".tmp'").c_str());
        Put(outside, "the player's own words");
        if (c.tmpLink != nullptr) {
            ASSERT_EQ(symlink(outside.c_str(), (path + ".tmp").c_str()), 0);
        }
        if (c.tmpFifo) {
            ASSERT_EQ(mkfifo((path + ".tmp").c_str(), 0644), 0);
        }
        if (c.fileLink) {
            ASSERT_EQ(symlink(outside.c_str(), path.c_str()), 0);
        }
        SafeFileWriter writer;
        ASSERT_TRUE(writer.Open(path.c_str()));
        std::fwrite("GPR0", 1, 4, writer.GetFile());
        ASSERT_TRUE(writer.Commit());
        EXPECT_EQ(Contents(outside), "the player's own words");
        struct stat info {};
        ASSERT_EQ(lstat(path.c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(Contents(path), "GPR0");
        // What was at the old temporary name is not the writer's to remove.
        EXPECT_EQ(lstat((path + ".tmp").c_str(), &info) == 0, c.tmpLink != nullptr || c.tmpFifo);
    }
    alarm(0);
}

// Two writers of one file, as two copies of the game exiting together: each
// commit puts exactly its own bytes in place, the later one winning.
TEST_F(SafeFileTest, TwoWritersOfOneFileEachPutAWholeFile)
{
    std::string path = PathOf("Profiles.dat");
    const std::string first = "GPR0 the first copy's profiles, the longer of the two";
    const std::string second = "GPR0 the second's";
    SafeFileWriter one;
    SafeFileWriter two;
    ASSERT_TRUE(one.Open(path.c_str()));
    ASSERT_TRUE(two.Open(path.c_str()));
    std::fwrite(first.data(), 1, first.size(), one.GetFile());
    std::fwrite(second.data(), 1, second.size(), two.GetFile());
    ASSERT_TRUE(one.Commit());
    EXPECT_EQ(Contents(path), first);
    ASSERT_TRUE(two.Commit());
    EXPECT_EQ(Contents(path), second);
    EXPECT_TRUE(Temporaries("Profiles.dat").empty());
}

pid_t EndedProcess()
{
    pid_t pid = fork();
    if (pid == 0) {
        _exit(0);
    }
    waitpid(pid, nullptr, 0);
    return pid;
}

// A crash in the middle of a save leaves its temporary file behind; the
// next save of that file removes it, and nothing else.
TEST_F(SafeFileTest, OpeningRemovesOnlyTemporariesOfEndedWriters)
{
    std::string ended = std::to_string(EndedProcess());
    std::string running = std::to_string(getppid());
    std::string own = std::to_string(getpid());
    std::string outside = PathOf("document.txt");
    Put(outside, "keep");
    const struct {
        std::string name;
        bool removed;
    } entries[] = {
        {"HighScores.dat.tmp." + ended + ".a1B2c3", true},
        {"HighScores.dat.tmp." + ended + ".zzzzzz", true},
        {"HighScores.dat.tmp." + running + ".a1B2c3", false},  // another copy still saving
        {"HighScores.dat.tmp." + own + ".a1B2c3", false},      // another writer of this process
        {"HighScores.dat.tmp." + ended + ".a1B2", false},      // not a name the writer makes
        {"HighScores.dat.tmp." + ended, false},
        {"HighScores.dat.tmp", false},
        {"HighScores.dat.tmp.x" + ended + ".a1B2c3", false},
        {"Profiles.dat.tmp." + ended + ".a1B2c3", false},       // another file's
        {"notes.txt", false},
    };
    for (const auto& entry : entries) {
        Put(PathOf(entry.name.c_str()), "leftover");
    }
    // A link of the writer's naming goes, and what it points to stays.
    std::string link = "HighScores.dat.tmp." + ended + ".L1nk00";
    ASSERT_EQ(symlink(outside.c_str(), PathOf(link.c_str()).c_str()), 0);

    SafeFileWriter writer;
    ASSERT_TRUE(writer.Open(PathOf("HighScores.dat").c_str()));
    for (const auto& entry : entries) {
        EXPECT_EQ(Exists(PathOf(entry.name.c_str())), !entry.removed) << entry.name;
    }
    struct stat info {};
    EXPECT_NE(lstat(PathOf(link.c_str()).c_str(), &info), 0);
    EXPECT_EQ(Contents(outside), "keep");
    ASSERT_TRUE(writer.Commit());
}

// A disk that fills up during the save: Commit fails with the reason and
// the old file stays.
TEST_F(SafeFileTest, AWriteThatRunsOutOfSpaceIsReportedAndKeepsTheOldFile)
{
    std::string path = PathOf("HighScores.dat");
    Put(path, "the old scores");
    struct rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    void (*oldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
    struct rlimit tight = old;
    tight.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);

    SafeFileWriter writer;
    bool opened = writer.Open(path.c_str());
    if (opened) {
        std::fwrite(std::string(100, 'x').data(), 1, 100, writer.GetFile());
    }
    bool committed = opened && writer.Commit();

    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    ASSERT_TRUE(opened);
    EXPECT_FALSE(committed);
    EXPECT_EQ(Reason(writer), "File too large");
    EXPECT_EQ(Contents(path), "the old scores");
    EXPECT_TRUE(Temporaries("HighScores.dat").empty());
}

}  // namespace
