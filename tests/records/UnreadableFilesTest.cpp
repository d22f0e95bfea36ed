// A records file that is there but cannot be read is told apart from one
// that is not there, and nothing in its place (a FIFO above all) holds the
// reader up.
#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <string>

#include "records/HighScores.h"
#include "records/HighScoresFile.h"
#include "records/ProfileManager.h"
#include "records/ProfilesFile.h"
#include "records/Progress.h"
#include "records/ProgressFile.h"
#include "records/RecordsTestFiles.h"
#include "records/ScoreTable.h"
#include "util/UnreadablePaths.h"

namespace {

// Reads `folder`'s file; gives the reading's error and how many records it
// kept (scored entries, profiles, progress records).
typedef std::function<FileError(const SString& folder, int* kept)> Reader;

FileError ReadScores(const SString& folder, int* kept) {
    HighScores scores;
    FileError error;
    ReadHighScores(&scores, folder, &error);
    *kept = 0;
    for (auto type = scores.ValidTableBegin(); type != scores.ValidTableEnd(); ++type) {
        ScoreTable* table = scores.GetScoreTable(*type);
        for (const ScoreEntry* entry = table->Begin(); entry != table->End(); ++entry)
            *kept += entry->score > 0 ? 1 : 0;
    }
    return error;
}

FileError ReadProfiles(const SString& folder, int* kept) {
    ProfileManager manager;
    FileError error;
    bool read = ReadGlorpProfiles(&manager, folder, &error);
    EXPECT_EQ(read, manager.GetProfileCount() > 0);
    *kept = manager.GetProfileCount();
    return error;
}

FileError ReadProgress(const SString& folder, int* kept) {
    Progress progress;
    FileError error;
    ReadProgressData(&progress, folder, &error);
    *kept = progress.GetKeyCount();
    return error;
}

const struct {
    const char* name;
    Reader read;
    Bytes good;  // one record
} FILES[] = {
    {"HighScores.dat", ReadScores, Bytes().Raw("GHS0").Int(1).Int(0).Int(2).Int(3).Int(1).Text("Ann").Int(9).Byte(0).Byte(0)},
    {"Profiles.dat", ReadProfiles, Bytes().Raw("GPR0").Int(1).Text("Tobb").Int(3).Int(5).Int(2).Int(0).Int(0)},
    {"Progress.dat", ReadProgress, Bytes().Raw("GPG0").Int(1).Int(0).Int(3).Int(1).Int(0).Int(4).Int(1000).Int(0)},
};

TEST(UnreadableFiles, OnlyAFileThatIsThereButCannotBeReadIsAnError) {
    // A reader that opens a FIFO the old way waits for a writer for ever.
    alarm(20);
    for (const auto& file : FILES) {
        {
            SCOPED_TRACE(std::string(file.name) + ", a good file");
            TempFolder folder;
            folder.Write(file.name, file.good.Data());
            int kept = -1;
            EXPECT_FALSE(file.read(folder.Path(), &kept).IsSet());
            EXPECT_EQ(kept, 1);
        }
        for (const char* missing : {"no file", "a dangling link"}) {
            SCOPED_TRACE(std::string(file.name) + ", " + missing);
            TempFolder folder;
            if (std::string(missing) == "a dangling link") {
                ASSERT_EQ(symlink(folder.File("nowhere").c_str(), folder.File(file.name).c_str()), 0);
            }
            int kept = -1;
            EXPECT_FALSE(file.read(folder.Path(), &kept).IsSet());
            EXPECT_EQ(kept, 0);
        }
        for (const UnreadablePath& unreadable : UNREADABLE_PATHS) {
            if (!Applies(unreadable))
                continue;
            SCOPED_TRACE(std::string(file.name) + ", " + unreadable.what);
            TempFolder folder;
            ASSERT_TRUE(unreadable.make(folder.File(file.name)));
            int kept = -1;
            EXPECT_EQ(std::string(file.read(folder.Path(), &kept).Describe().GetText()), unreadable.reason);
            EXPECT_EQ(kept, 0);
        }
    }
    alarm(0);
}

// A folder on the way that is a file (the per-user folder could not be
// made) means there is no file: a fresh start, whose save then fails.
TEST(UnreadableFiles, AFileInPlaceOfTheFolderIsAFreshStart) {
    for (const auto& file : FILES) {
        SCOPED_TRACE(file.name);
        TempFolder folder;
        folder.Write("Glorp", "not a folder");
        SString inside = folder.Path() + "Glorp/";
        int kept = -1;
        EXPECT_FALSE(file.read(inside, &kept).IsSet());
        EXPECT_EQ(kept, 0);
    }
    HighScores scores;
    ProfileManager manager;
    Progress progress;
    TempFolder folder;
    folder.Write("Glorp", "not a folder");
    SString inside = folder.Path() + "Glorp/";
    FileError error;
    EXPECT_FALSE(WriteHighScores(&scores, inside, &error));
    EXPECT_EQ(std::string(error.Describe().GetText()), "Not a directory");
    EXPECT_FALSE(WriteGlorpProfiles(&manager, inside, &error));
    EXPECT_EQ(std::string(error.Describe().GetText()), "Not a directory");
    EXPECT_FALSE(WriteProgressData(&progress, inside, &error));
    EXPECT_EQ(std::string(error.Describe().GetText()), "Not a directory");
    EXPECT_TRUE(WriteProgressData(&progress, folder.Path(), &error));
    EXPECT_FALSE(error.IsSet());
}

}  // namespace
