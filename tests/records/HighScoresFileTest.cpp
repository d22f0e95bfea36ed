/*
 * Pins down the bytes of the high-score file and how the reader copes with odd input. Helpers
 * build the expected bytes by hand, and WrittenBytes and ReadBytes run the real writer and reader
 * in a temporary folder of their own, so the cases share no files. A file is a magic and a table
 * count, then for each table its game type, an entry count and the entries. Reading goes through
 * the same ranking as recording a score, which is why order, ties and the limit of ten matter in
 * both directions.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "records/GameType.h"
#include "records/HighScores.h"
#include "records/HighScoresFile.h"
#include "records/ScoreTable.h"
#include "records/RecordsTestFiles.h"

namespace {

const char FILE_NAME[] = "HighScores.dat";

// Returns the same buffer so that the caller can chain the entry count, which follows the three
// type numbers in the file.
Bytes& AddType(Bytes& bytes, int player, int mode, int diff) {
    return bytes.Int(player).Int(mode).Int(diff);
}

Bytes& AddEntry(Bytes& bytes, const std::string& name, uint32_t score, int cheesy, int completed) {
    // The score keeps its 32 bits when it passes through the signed type: 0xFFFFFFF0 becomes -16
    // but gives the same four bytes.
    return bytes.Text(name).Int(int32_t(score)).Byte(uint8_t(cheesy)).Byte(uint8_t(completed));
}

Bytes& AddDefaultEntries(Bytes& bytes, int count) {
    for (int i = 0; i < count; ++i)
        AddEntry(bytes, "Glorp", 0, 0, 0);
    return bytes;
}

std::string WrittenBytes(HighScores* scores) {
    TempFolder folder;
    EXPECT_TRUE(WriteHighScores(scores, folder.Path()));
    return folder.Read(FILE_NAME);
}

void ReadBytes(HighScores* scores, const std::string& bytes) {
    TempFolder folder;
    folder.Write(FILE_NAME, bytes);
    ReadHighScores(scores, folder.Path());
}

std::vector<GameType> Types(const HighScores& scores) {
    return std::vector<GameType>(scores.ValidTableBegin(), scores.ValidTableEnd());
}

}  // namespace

TEST(HighScoresFile, EmptyStoreIsMagicAndZeroCount) {
    HighScores scores;
    // The length is given because the text contains zero bytes; without it the string would end
    // after the magic.
    EXPECT_EQ(WrittenBytes(&scores), std::string("GHS0\0\0\0\0", 8));
}

TEST(HighScoresFile, DefaultTableIsTenGlorpEntries) {
    HighScores scores;
    scores.GetScoreTable(GameType(PLAYER_MULTI, MODE_TOURNAMENT, DIFF_EVIL));
    Bytes expected;
    expected.Raw("GHS0").Int(1);
    AddType(expected, 1, 5, 4).Int(10);
    AddDefaultEntries(expected, 10);
    std::string written = WrittenBytes(&scores);
    // Eight bytes hold magic and table count, 16 the three type numbers and the entry count. Each
    // entry takes 15: a 4-byte length, 5 letters, a 4-byte score and two flag bytes. That makes
    // 174.
    EXPECT_EQ(written.size(), 8u + 16u + 10u * 15u);
    EXPECT_EQ(written, expected.Data());

    HighScores back;
    ReadBytes(&back, written);
    EXPECT_EQ(back.GetTableCount(), 1);
    EXPECT_EQ(WrittenBytes(&back), written);
}

TEST(HighScoresFile, EntriesAreWrittenBestFirstWithTheirFlags) {
    HighScores scores;
    ScoreTable* table = scores.GetScoreTable(GameType(PLAYER_SINGLE, MODE_PUZZLE, DIFF_HARD));
    // Read as a signed number this score would be -16 and rank below 12, so its first place shows
    // that scores compare as unsigned.
    table->RecordScore("Bo", 0xFFFFFFF0u, true, false);
    table->RecordScore("Zed", 12, false, true);
    Bytes expected;
    expected.Raw("GHS0").Int(1);
    AddType(expected, 0, 2, 3).Int(10);
    AddEntry(expected, "Bo", 0xFFFFFFF0u, 1, 0);
    AddEntry(expected, "Zed", 12, 0, 1);
    // Two of the ten places are taken, and the other eight keep their default entry.
    AddDefaultEntries(expected, 8);
    EXPECT_EQ(WrittenBytes(&scores), expected.Data());
}

TEST(HighScoresFile, WriteReadWriteGivesTheSameBytesAndOrder) {
    HighScores scores;
    GameType b(PLAYER_MULTI, MODE_SPIDER, DIFF_CUSTOM);
    GameType a(PLAYER_SINGLE, MODE_SINGLE_GAME, DIFF_CHILD);
    // Table b is asked for before a, and the file and the store read from it must keep that order.
    scores.GetScoreTable(b)->RecordScore("spider", 4000, false, true);
    scores.GetScoreTable(a)->RecordScore("one", 30, true, false);
    // Equal to "one" but recorded later, so it ranks second. The reader must not swap the two.
    scores.GetScoreTable(a)->RecordScore("two", 30, false, false);
    scores.GetScoreTable(a)->RecordScore("", 20, true, true);
    std::string first = WrittenBytes(&scores);

    HighScores back;
    ReadBytes(&back, first);
    EXPECT_EQ(Types(back), (std::vector<GameType>{b, a}));
    const ScoreEntry* entries = back.GetScoreTable(a)->Begin();
    EXPECT_EQ(entries[0].name, "one");
    EXPECT_TRUE(entries[0].cheesy);
    EXPECT_EQ(entries[1].name, "two");
    EXPECT_EQ(entries[2].name, "");
    EXPECT_TRUE(entries[2].completed);
    EXPECT_EQ(WrittenBytes(&back), first);
}

TEST(HighScoresFile, ReaderRecordsEntriesByScore) {
    // Twelve entries out of order, one with score 0, flags other than 1.
    Bytes file;
    file.Raw("GHS0").Int(1);
    AddType(file, 0, 3, 2).Int(12);
    // The letters a to l name the entries in file order, so d and e are the two with 70. Of the
    // twelve, 5 and 0 find no place among the best ten.
    const unsigned scores[12] = {5, 90, 0, 70, 70, 10, 20, 30, 40, 50, 60, 80};
    for (int i = 0; i < 12; ++i)
        AddEntry(file, std::string(1, char('a' + i)), scores[i], i == 1 ? 7 : 0, i == 3 ? 255 : 0);
    HighScores read;
    ReadBytes(&read, file.Data());
    const ScoreEntry* entries = read.GetScoreTable(GameType(PLAYER_SINGLE, MODE_JOURNEY, DIFF_MEDIUM))->Begin();
    const unsigned expectedScores[10] = {90, 80, 70, 70, 60, 50, 40, 30, 20, 10};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(entries[i].score, expectedScores[i]) << i;
    EXPECT_TRUE(entries[0].cheesy);
    EXPECT_EQ(entries[2].name, "d");  // the first 70 stays first
    EXPECT_TRUE(entries[2].completed);
    EXPECT_EQ(entries[3].name, "e");
    EXPECT_EQ(read.GetTableCount(), 1);
}

TEST(HighScoresFile, EmptyOrNegativeEntryCountStillListsTheTable) {
    // No entry bytes follow such a count, so the reader has to go straight on to the next table.
    for (int count : {0, -1, INT_MIN}) {
        Bytes file;
        file.Raw("GHS0").Int(2);
        AddType(file, 0, 0, 1).Int(count);
        AddType(file, 1, 4, 0).Int(1);
        AddEntry(file, "after", 42, 0, 0);
        HighScores read;
        ReadBytes(&read, file.Data());
        EXPECT_EQ(Types(read), (std::vector<GameType>{GameType(PLAYER_SINGLE, MODE_SINGLE_GAME, DIFF_EASY),
                                                      GameType(PLAYER_MULTI, MODE_SPIDER, DIFF_CHILD)}))
            << count;
        // Finding this name shows that the reader was still in step when it reached the second
        // table.
        EXPECT_EQ(read.GetScoreTable(GameType(PLAYER_MULTI, MODE_SPIDER, DIFF_CHILD))->Begin()[0].name, "after");
    }
}

TEST(HighScoresFile, RepeatedGameTypeMergesIntoOneTable) {
    Bytes file;
    file.Raw("GHS0").Int(2);
    AddType(file, 0, 1, 1).Int(1);
    // The lower score comes first in the file, so the merged table has to rank across both parts
    // instead of appending.
    AddEntry(file, "first", 100, 0, 0);
    AddType(file, 0, 1, 1).Int(1);
    AddEntry(file, "second", 200, 0, 0);
    HighScores read;
    ReadBytes(&read, file.Data());
    EXPECT_EQ(read.GetTableCount(), 1);
    const ScoreEntry* entries = read.GetScoreTable(GameType(PLAYER_SINGLE, MODE_ARMAGEDDON, DIFF_EASY))->Begin();
    EXPECT_EQ(entries[0].name, "second");
    EXPECT_EQ(entries[1].name, "first");
}

TEST(HighScoresFile, TableOfUnknownGameTypeIsSkipped) {
    // Player 1 and mode 5 are valid in the cases above, so 2 and 6 are the first values past the
    // end.
    const int badTypes[][3] = {{2, 0, 0}, {-1, 0, 0}, {0, 6, 0}, {0, 0, 6}, {0, INT_MIN, 0}};
    for (const auto& bad : badTypes) {
        Bytes file;
        file.Raw("GHS0").Int(2);
        AddType(file, bad[0], bad[1], bad[2]).Int(2);
        // The entries of a skipped table must still be read past, or the next table would start in
        // the middle of them.
        AddEntry(file, "lost", 500, 0, 0);
        AddEntry(file, "lost too", 400, 0, 0);
        AddType(file, 0, 2, 2).Int(1);
        AddEntry(file, "kept", 300, 0, 0);
        HighScores read;
        ReadBytes(&read, file.Data());
        EXPECT_EQ(Types(read), (std::vector<GameType>{GameType(PLAYER_SINGLE, MODE_PUZZLE, DIFF_MEDIUM)}))
            << bad[0] << " " << bad[1] << " " << bad[2];
        EXPECT_EQ(read.GetScoreTable(GameType(PLAYER_SINGLE, MODE_PUZZLE, DIFF_MEDIUM))->Begin()[0].name, "kept");
    }
}

TEST(HighScoresFile, MissingFileOrOtherMagicLeavesTablesAlone) {
    // Two files too short for a magic, then wrong ones, among them the right letters in lower
    // case.
    const std::string files[] = {"", "GHS", "GHS1", std::string("ghs0\0\0\0\0", 8), "PK\3\4whatever"};
    for (const std::string& bytes : files) {
        HighScores read;
        // A table that is there beforehand would reveal a reader that clears the store before it
        // has checked the magic.
        read.GetScoreTable(GameType())->RecordScore("before", 9, false, false);
        ReadBytes(&read, bytes);
        EXPECT_EQ(read.GetTableCount(), 1);
        EXPECT_EQ(read.GetScoreTable(GameType())->Begin()[0].name, "before");
    }
    TempFolder empty;
    HighScores none;
    ReadHighScores(&none, empty.Path());
    EXPECT_EQ(none.GetTableCount(), 0);
}

TEST(HighScoresFile, WritingIntoAMissingFolderFailsAndLeavesNothing) {
    TempFolder folder;
    HighScores scores;
    SString missing = folder.Path() + "no-such-folder/";
    EXPECT_FALSE(WriteHighScores(&scores, missing));
    EXPECT_FALSE(folder.Exists("no-such-folder"));
}

TEST(HighScoresFile, RewriteReplacesTheOldFileAndLeavesNoTemporary) {
    TempFolder folder;
    // Longer than the eight new bytes, so an overwrite that did not shorten the file would leave a
    // tail behind.
    folder.Write(FILE_NAME, "old contents that are longer than the new file");
    HighScores scores;
    EXPECT_TRUE(WriteHighScores(&scores, folder.Path()));
    EXPECT_EQ(folder.Read(FILE_NAME), std::string("GHS0\0\0\0\0", 8));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{FILE_NAME});
}
