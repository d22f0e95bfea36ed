/*
 * Covers the in-memory store of progress records and the file it is saved to. Records are found by
 * game type and number, and GetProgress creates a missing one, so the tests use HasProgress, Keys
 * or the key count where absence matters. The file tests pass bytes through a temporary folder and
 * check the store that results or the bytes it writes.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "records/GameType.h"
#include "records/Progress.h"
#include "records/ProgressFile.h"
#include "records/RecordsTestFiles.h"

namespace {

const char FILE_NAME[] = "Progress.dat";
const GameType PUZZLE(PLAYER_SINGLE, MODE_PUZZLE, DIFF_MEDIUM);
const GameType JOURNEY(PLAYER_SINGLE, MODE_JOURNEY, DIFF_EVIL);

std::string WrittenBytes(Progress* progress) {
    TempFolder folder;
    EXPECT_TRUE(WriteProgressData(progress, folder.Path()));
    return folder.Read(FILE_NAME);
}

// The outcome of a read shows only in the store, so a rejected file is seen as a key count of 0.
void ReadBytes(Progress* progress, const std::string& bytes) {
    TempFolder folder;
    folder.Write(FILE_NAME, bytes);
    ReadProgressData(progress, folder.Path());
}

Bytes& AddRecord(Bytes& bytes, int player, int mode, int diff, int number, int level, int score, int reserved) {
    return bytes.Int(player).Int(mode).Int(diff).Int(number).Int(level).Int(score).Int(reserved);
}

// Keys come in the order in which the records were first made.
std::vector<ProgressDataKey> Keys(const Progress& progress) {
    return std::vector<ProgressDataKey>(progress.ValidKeyBegin(), progress.ValidKeyEnd());
}

}  // namespace

TEST(Progress, GetProgressMakesAnEmptyRecordOnce) {
    Progress progress;
    EXPECT_FALSE(progress.HasProgress(PUZZLE, 77));
    EXPECT_EQ(progress.GetKeyCount(), 0);
    ProgressData* data = progress.GetProgress(PUZZLE, 77);
    EXPECT_TRUE(progress.HasProgress(PUZZLE, 77));
    EXPECT_EQ(data->level, 0);
    EXPECT_EQ(data->score, 0);
    EXPECT_EQ(data->reserved, 0);
    data->level = 4;
    EXPECT_EQ(progress.GetProgress(PUZZLE, 77), data);
    EXPECT_EQ(progress.GetKeyCount(), 1);
}

TEST(Progress, KeysDifferingInAnyPartAreSeparateRecords) {
    Progress progress;
    const ProgressDataKey keys[] = {
        {PUZZLE, 1}, {PUZZLE, 2}, {PUZZLE, -1},
        {GameType(PLAYER_MULTI, MODE_PUZZLE, DIFF_MEDIUM), 1},
        {GameType(PLAYER_SINGLE, MODE_PUZZLE, DIFF_HARD), 1},
        {JOURNEY, 0},
    };
    // The levels 1 to 6 act as labels: if two keys shared a record, the later level would
    // overwrite the earlier one and the second loop would fail.
    int level = 1;
    for (const ProgressDataKey& key : keys)
        progress.GetProgress(key.type, key.number)->level = level++;
    EXPECT_EQ(Keys(progress), std::vector<ProgressDataKey>(std::begin(keys), std::end(keys)));
    level = 1;
    for (const ProgressDataKey& key : keys)
        EXPECT_EQ(progress.GetProgress(key.type, key.number)->level, level++);
    EXPECT_FALSE(progress.HasProgress(JOURNEY, 1));
}

// Adding 999 more records must not move the first one, so a caller can keep the pointer it got.
TEST(Progress, RecordPointersStayValid) {
    Progress progress;
    ProgressData* first = progress.GetProgress(JOURNEY, 0);
    for (int i = 1; i < 1000; ++i)
        progress.GetProgress(PUZZLE, i);
    EXPECT_EQ(progress.GetProgress(JOURNEY, 0), first);
}

TEST(ProgressFile, ThreeRecordsByteImageAndRoundTrip) {
    Progress progress;
    *progress.GetProgress(JOURNEY, 0) = ProgressData{12, 34567, 0};
    *progress.GetProgress(PUZZLE, INT_MIN) = ProgressData{3, 900, 0};
    // Created but never filled in, so it is written with level, score and reserved all 0.
    progress.GetProgress(GameType(PLAYER_MULTI, MODE_PUZZLE, DIFF_CHILD), 0x12345678);
    Bytes expected;
    expected.Raw("GPG0").Int(3);
    AddRecord(expected, 0, 3, 4, 0, 12, 34567, 0);
    AddRecord(expected, 0, 2, 2, INT_MIN, 3, 900, 0);
    AddRecord(expected, 1, 2, 0, 0x12345678, 0, 0, 0);
    std::string written = WrittenBytes(&progress);
    // The header takes 8 bytes and a record has seven 4-byte values: 8 + 3 * 28 = 92.
    EXPECT_EQ(written.size(), 92u);
    EXPECT_EQ(written, expected.Data());

    Progress back;
    ReadBytes(&back, written);
    // Compared before GetProgress is called on the copy, since that would create a missing record.
    EXPECT_EQ(Keys(back), Keys(progress));
    EXPECT_EQ(back.GetProgress(PUZZLE, INT_MIN)->score, 900);
    EXPECT_EQ(WrittenBytes(&back), written);
}

TEST(ProgressFile, EmptyStoreIsMagicAndZeroCount) {
    Progress progress;
    EXPECT_EQ(WrittenBytes(&progress), std::string("GPG0\0\0\0\0", 8));
}

TEST(ProgressFile, ReservedValueIsKeptAsRead) {
    Bytes file;
    file.Raw("GPG0").Int(1);
    AddRecord(file, 0, 2, 1, 5, 2, 10, -123456);
    Progress progress;
    ReadBytes(&progress, file.Data());
    EXPECT_EQ(progress.GetProgress(GameType(PLAYER_SINGLE, MODE_PUZZLE, DIFF_EASY), 5)->reserved, -123456);
    EXPECT_EQ(WrittenBytes(&progress), file.Data());
}

// The third record has the key of the first. That key stays ahead of the puzzle record, while
// level, score and reserved all come from the later record: 5, 500 and 7.
TEST(ProgressFile, RepeatedKeyKeepsFirstPlaceAndLastValues) {
    Bytes file;
    file.Raw("GPG0").Int(3);
    AddRecord(file, 0, 3, 0, 0, 1, 100, 0);
    AddRecord(file, 0, 2, 0, 9, 2, 200, 0);
    AddRecord(file, 0, 3, 0, 0, 5, 500, 7);
    Progress progress;
    ReadBytes(&progress, file.Data());
    GameType journey(PLAYER_SINGLE, MODE_JOURNEY, DIFF_CHILD);
    EXPECT_EQ(Keys(progress), (std::vector<ProgressDataKey>{{journey, 0}, {GameType(PLAYER_SINGLE, MODE_PUZZLE, DIFF_CHILD), 9}}));
    ProgressData* data = progress.GetProgress(journey, 0);
    EXPECT_EQ(data->level, 5);
    EXPECT_EQ(data->score, 500);
    EXPECT_EQ(data->reserved, 7);
}

// A type out of range drops the record. A negative level resets level and score together, so -1
// with 50 becomes 0 and 0, while a negative score resets only itself: 4 with -50 becomes 4 and 0.
TEST(ProgressFile, DamagedValuesAreDroppedOrReset) {
    // {type and number, level, score} as stored -> what the store holds.
    const struct {
        int player, mode, diff;
        int level, score;
        bool kept;
        int expectedLevel, expectedScore;
    } cases[] = {
        {0, 3, 2, 4, 50, true, 4, 50},
        {0, 3, 2, -1, 50, true, 0, 0},
        {0, 3, 2, INT_MIN, -9, true, 0, 0},
        {0, 3, 2, 4, -50, true, 4, 0},
        {2, 3, 2, 4, 50, false, 0, 0},
        {0, 6, 2, 4, 50, false, 0, 0},
        {0, 3, -1, 4, 50, false, 0, 0},
    };
    for (const auto& c : cases) {
        Bytes file;
        file.Raw("GPG0").Int(2);
        AddRecord(file, c.player, c.mode, c.diff, 0, c.level, c.score, 11);
        // A good record after the tested one shows that reading stays in step when a record is
        // dropped.
        AddRecord(file, 0, 2, 0, 1, 1, 1, 0);
        Progress progress;
        ReadBytes(&progress, file.Data());
        GameType type{PlayerMode(c.player), GameMode(c.mode), DifficultyMode(c.diff)};
        // Asked before GetProgress, which would create the record and hide that it was dropped.
        EXPECT_EQ(progress.HasProgress(type, 0), c.kept) << c.player << c.mode << c.diff << " " << c.level;
        EXPECT_TRUE(progress.HasProgress(GameType(PLAYER_SINGLE, MODE_PUZZLE, DIFF_CHILD), 1));
        if (c.kept) {
            ProgressData* data = progress.GetProgress(type, 0);
            EXPECT_EQ(data->level, c.expectedLevel) << c.level;
            EXPECT_EQ(data->score, c.expectedScore) << c.score;
            EXPECT_EQ(data->reserved, 11);
        }
    }
}

TEST(ProgressFile, NoFileOrOtherMagicLeavesTheStoreEmpty) {
    // The last case is the magic of the profiles file with a count of 1, which must not be acted
    // on.
    const std::string files[] = {"", "GP", "GPG", "GPG1", std::string("GPR0\1\0\0\0", 8)};
    for (const std::string& bytes : files) {
        Progress progress;
        ReadBytes(&progress, bytes);
        EXPECT_EQ(progress.GetKeyCount(), 0);
    }
    TempFolder empty;
    Progress progress;
    ReadProgressData(&progress, empty.Path());
    EXPECT_EQ(progress.GetKeyCount(), 0);
}

// Only the pointers are compared, so the shared store stays untouched; the other tests use their
// own Progress objects.
TEST(ProgressFile, GetInstanceIsOneStore) {
    EXPECT_EQ(Progress::GetInstance(), Progress::GetInstance());
}
