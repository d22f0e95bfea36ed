/*
 * Checks how the readers of the three record files cope with damaged input. Tests build file
 * images in memory; ReadImage writes one to disk, runs the matching reader and reports how many
 * records were kept and what the saved copy holds. The Valid functions set a Mark wherever a
 * record is complete, so MarksWithin(length) is the count expected from a file cut at that length.
 * A change to a file's layout therefore needs the same change in its image and marks.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "records/GameType.h"
#include "records/GlorpProfile.h"
#include "records/HighScores.h"
#include "records/HighScoresFile.h"
#include "records/ProfileManager.h"
#include "records/ProfilesFile.h"
#include "records/Progress.h"
#include "records/ProgressFile.h"
#include "records/RecordsTestFiles.h"
#include "records/ScoreTable.h"

namespace {

// Reads the file in `folder` and returns how many records it kept: scored
// entries for the high scores, profiles, progress records.
typedef std::function<int(const SString& folder)> Reader;

int ReadScores(const SString& folder) {
    HighScores scores;
    ReadHighScores(&scores, folder);
    int kept = 0;
    for (auto type = scores.ValidTableBegin(); type != scores.ValidTableEnd(); ++type) {
        ScoreTable* table = scores.GetScoreTable(*type);
        for (const ScoreEntry* entry = table->Begin(); entry != table->End(); ++entry)
            kept += entry->score > 0 ? 1 : 0;
    }
    return kept;
}

int ReadProfiles(const SString& folder) {
    ProfileManager manager;
    bool readable = ReadGlorpProfiles(&manager, folder);
    // A reader that reports failure must leave no profiles behind; this is checked for each
    // profiles image that goes through ReadImage.
    EXPECT_TRUE(readable || manager.GetProfileCount() == 0);
    return manager.GetProfileCount();
}

int ReadProgress(const SString& folder) {
    Progress progress;
    ReadProgressData(&progress, folder);
    // Counts keys, so two records under one key would count once. The records of a test image need
    // different keys.
    return progress.GetKeyCount();
}

struct RecordsFile {
    const char* name;
    Reader read;
};

const RecordsFile HIGH_SCORES = {"HighScores.dat", ReadScores};
const RecordsFile PROFILES = {"Profiles.dat", ReadProfiles};
const RecordsFile PROGRESS = {"Progress.dat", ReadProgress};

// `kept`, when given, receives the damaged copy beside the file, or "none".
int ReadImage(const RecordsFile& file, const std::string& bytes, std::string* kept = nullptr) {
    // A new folder for each image, so a copy left by an earlier one can't be taken for this one's.
    TempFolder folder;
    folder.Write(file.name, bytes);
    int records = file.read(folder.Path());
    std::string copy = std::string(file.name) + ".damaged";
    if (kept)
        *kept = folder.Exists(copy.c_str()) ? folder.Read(copy.c_str()) : "none";
    return records;
}

// Valid files with a mark where each record the reader keeps is complete.
Bytes ValidHighScores() {
    Bytes bytes;
    // Each of the two tables has three ints, an entry count and its entries, made of a name, a
    // score and two flag bytes. An empty name is still a valid entry. The third entry has score 0,
    // which ReadScores leaves out, so it gets no Mark, and the whole file counts 2 + 1 = 3.
    bytes.Raw("GHS0").Int(2);
    bytes.Int(0).Int(2).Int(3).Int(3);
    bytes.Text("Ann").Int(900).Byte(1).Byte(0).Mark();
    bytes.Text("").Int(800).Byte(0).Byte(1).Mark();
    bytes.Text("Glorp").Int(0).Byte(0).Byte(0);
    bytes.Int(1).Int(4).Int(5).Int(1);
    bytes.Text("Spinner").Int(70).Byte(0).Byte(0).Mark();
    return bytes;
}

Bytes ValidProfiles() {
    Bytes bytes;
    bytes.Raw("GPR0").Int(2);
    // The Mark comes before the score list count: a profile is kept once its name and three ints
    // are in, even if its lists are cut off. Each list is eight ints.
    bytes.Text("Tobb").Int(3).Int(5).Int(2).Mark().Int(2);
    bytes.Int(0).Int(3).Int(2).Int(50).Int(40).Int(30).Int(0).Int(0);
    bytes.Int(1).Int(5).Int(0).Int(9).Int(0).Int(0).Int(0).Int(0);
    bytes.Text("Q").Int(6).Int(0).Int(0).Mark().Int(0);
    // The last int of the file. Every cut loses at least part of it, which is why a cut file has
    // no active profile.
    bytes.Int(1);
    return bytes;
}

Bytes ValidProgress() {
    Bytes bytes;
    bytes.Raw("GPG0").Int(3);
    // Each record is seven ints, or 28 bytes. After 4 bytes of magic and 4 of count, the first is
    // complete at byte 36: a cut at 35 keeps none, a cut at 36 keeps one.
    bytes.Int(0).Int(3).Int(1).Int(0).Int(4).Int(1000).Int(0).Mark();
    bytes.Int(0).Int(2).Int(2).Int(-77).Int(1).Int(20).Int(5).Mark();
    bytes.Int(1).Int(2).Int(5).Int(12).Int(0).Int(0).Int(0).Mark();
    return bytes;
}

}  // namespace

TEST(DamagedFiles, CutAtEveryOffsetKeepsTheCompleteRecords) {
    const struct {
        RecordsFile file;
        Bytes valid;
    } cases[] = {
        {HIGH_SCORES, ValidHighScores()},
        {PROFILES, ValidProfiles()},
        {PROGRESS, ValidProgress()},
    };
    for (const auto& c : cases) {
        const std::string& whole = c.valid.Data();
        // The full length is included, so the undamaged file is checked too: all its records and
        // no copy.
        for (size_t length = 0; length <= whole.size(); ++length) {
            std::string kept;
            EXPECT_EQ(ReadImage(c.file, whole.substr(0, length), &kept), c.valid.MarksWithin(length))
                << c.file.name << " cut at " << length;
            // What the next save replaces is kept; an empty file holds nothing.
            bool cut = length > 0 && length < whole.size();
            EXPECT_EQ(kept, cut ? whole.substr(0, length) : "none") << c.file.name << " cut at " << length;
        }
        std::string kept;
        // One byte past a valid end also counts as damage, and the copy must include it.
        ReadImage(c.file, whole + "?", &kept);
        EXPECT_EQ(kept, whole + "?") << c.file.name << " with a byte past its end";
    }
}

// A cut file names no active profile, and one cut before its first whole
// profile gives way to the built-in profiles.
TEST(DamagedFiles, CutProfilesFileHasNoActiveProfile) {
    const std::string whole = ValidProfiles().Data();
    for (size_t length = 4; length < whole.size(); ++length) {
        TempFolder folder;
        folder.Write("Profiles.dat", whole.substr(0, length));
        ProfileManager manager;
        bool read = ReadGlorpProfiles(&manager, folder.Path());
        // The result is true exactly when at least one profile was kept, so a cut inside the first
        // profile must return false.
        EXPECT_EQ(read, manager.GetProfileCount() > 0) << length;
        EXPECT_EQ(manager.GetActiveProfile(), nullptr) << length;
    }
}

TEST(DamagedFiles, ImpossibleCountsAndLengths) {
    // A count that is too large is only an upper limit: whole records before the end of the data
    // are kept. A count of -1 differs by file: for score tables it is 2^32-1 and the table is
    // read, for profiles and progress it keeps nothing. A bad name length loses its record, but a
    // bad score list count doesn't, since the profile is complete before it.
    const struct {
        const char* what;
        RecordsFile file;
        Bytes bytes;
        int kept;
    } cases[] = {
        {"table count 2^32-1, nothing after", HIGH_SCORES, Bytes().Raw("GHS0").Int(-1), 0},
        {"table count 2^32-1, one table", HIGH_SCORES,
         Bytes().Raw("GHS0").Int(-1).Int(0).Int(0).Int(0).Int(1).Text("a").Int(5).Byte(0).Byte(0), 1},
        {"entry count INT_MAX, one entry", HIGH_SCORES,
         Bytes().Raw("GHS0").Int(1).Int(0).Int(0).Int(0).Int(INT_MAX).Text("a").Int(5).Byte(0).Byte(0), 1},
        {"name length INT_MAX", HIGH_SCORES,
         Bytes().Raw("GHS0").Int(1).Int(0).Int(0).Int(0).Int(1).Int(INT_MAX).Raw("abc").Int(5).Byte(0).Byte(0), 0},
        {"name length -1", HIGH_SCORES,
         Bytes().Raw("GHS0").Int(1).Int(0).Int(0).Int(0).Int(1).Int(-1).Int(5).Byte(0).Byte(0), 0},
        {"name length INT_MIN", HIGH_SCORES,
         Bytes().Raw("GHS0").Int(1).Int(0).Int(0).Int(0).Int(2).Int(INT_MIN).Int(5).Byte(0).Byte(0), 0},
        {"flags missing", HIGH_SCORES, Bytes().Raw("GHS0").Int(1).Int(0).Int(0).Int(0).Int(1).Text("a").Int(5), 0},

        {"profile count INT_MAX, one profile", PROFILES,
         Bytes().Raw("GPR0").Int(INT_MAX).Text("a").Int(1).Int(0).Int(0).Int(0).Int(0), 1},
        {"profile count -1", PROFILES, Bytes().Raw("GPR0").Int(-1).Text("a").Int(1).Int(0).Int(0).Int(0).Int(0), 0},
        {"profile count INT_MIN", PROFILES, Bytes().Raw("GPR0").Int(INT_MIN), 0},
        {"profile name length INT_MAX", PROFILES,
         Bytes().Raw("GPR0").Int(1).Int(INT_MAX).Int(1).Int(0).Int(0).Int(0).Int(0), 0},
        {"profile name length -5", PROFILES,
         Bytes().Raw("GPR0").Int(1).Int(-5).Int(1).Int(0).Int(0).Int(0).Int(0), 0},
        {"score list count INT_MAX", PROFILES,
         Bytes().Raw("GPR0").Int(1).Text("a").Int(1).Int(0).Int(0).Int(INT_MAX).Int(0).Int(0).Int(0), 1},
        {"score list count -1", PROFILES, Bytes().Raw("GPR0").Int(1).Text("a").Int(1).Int(0).Int(0).Int(-1).Int(0), 1},
        {"magic only", PROFILES, Bytes().Raw("GPR0"), 0},

        {"record count INT_MAX, one record", PROGRESS,
         Bytes().Raw("GPG0").Int(INT_MAX).Int(0).Int(3).Int(0).Int(0).Int(1).Int(1).Int(0), 1},
        {"record count -1", PROGRESS, Bytes().Raw("GPG0").Int(-1).Int(0).Int(3).Int(0).Int(0).Int(1).Int(1).Int(0), 0},
        {"record count INT_MIN", PROGRESS, Bytes().Raw("GPG0").Int(INT_MIN), 0},
        {"magic only", PROGRESS, Bytes().Raw("GPG0"), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadImage(c.file, c.bytes.Data()), c.kept) << c.file.name << ": " << c.what;
}

TEST(DamagedFiles, WrongMagicReadsNothing) {
    const RecordsFile files[] = {HIGH_SCORES, PROFILES, PROGRESS};
    const std::string valid[] = {ValidHighScores().Data(), ValidProfiles().Data(), ValidProgress().Data()};
    for (int i = 0; i < 3; ++i) {
        for (int byte = 0; byte < 4; ++byte) {
            std::string damaged = valid[i];
            // Flips one bit of one magic byte, such as 'G' to 'g', so each of the four bytes has
            // to be compared, and letter case counts.
            damaged[byte] ^= 0x20;
            std::string kept;
            EXPECT_EQ(ReadImage(files[i], damaged, &kept), 0) << files[i].name << " byte " << byte;
            EXPECT_EQ(kept, damaged) << files[i].name << " byte " << byte;
        }
        // Each file's magic is no other file's.
        std::string swapped = valid[(i + 1) % 3].substr(0, 4) + valid[i].substr(4);
        // For i = 0 this is GPR0 in front of the high scores body. The body is valid, so only the
        // magic can make the reader refuse it.
        EXPECT_EQ(ReadImage(files[i], swapped), 0) << files[i].name;
    }
}
