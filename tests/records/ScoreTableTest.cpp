/*
 * Checks game type values, the ranking inside a ScoreTable, and the HighScores store that keeps
 * one table for each game type. A table has ten slots, best score first, with default entries
 * filling the unused ones. The helpers flatten a table into names or scores so that a test can
 * compare the whole order at once. GetScoreTable creates a missing table, which is why the counts
 * are checked with care around it.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "records/GameType.h"
#include "records/HighScores.h"
#include "records/ScoreTable.h"

namespace {

std::vector<unsigned> Scores(const ScoreTable& table) {
    std::vector<unsigned> scores;
    for (const ScoreEntry* entry = table.Begin(); entry != table.End(); ++entry)
        scores.push_back(entry->score);
    return scores;
}

std::vector<std::string> Names(const ScoreTable& table) {
    std::vector<std::string> names;
    for (const ScoreEntry* entry = table.Begin(); entry != table.End(); ++entry)
        names.push_back(entry->name.GetText());
    return names;
}

// An unused slot has the name "Glorp", score 0 and both flags off.
bool IsDefault(const ScoreEntry& entry) {
    return entry.name == "Glorp" && entry.score == 0 && !entry.cheesy && !entry.completed;
}

}  // namespace

// The hash keeps the fields in separate bytes: multiplayer 1, puzzle 2 and hard 3 give 0x010203.
// With 2 players, 6 modes and 6 difficulties, 72 different hashes are expected.
TEST(GameType, HashIsDistinctForEveryType) {
    EXPECT_EQ(GameType(PLAYER_MULTI, MODE_PUZZLE, DIFF_HARD).GetHash(), 0x10203u);
    std::set<uint32_t> hashes;
    int types = 0;
    for (int player = PLAYER_SINGLE; player <= PLAYER_MULTI; ++player) {
        for (int mode = MODE_SINGLE_GAME; mode <= MODE_TOURNAMENT; ++mode) {
            for (int diff = DIFF_CHILD; diff <= DIFF_CUSTOM; ++diff) {
                GameType type{PlayerMode(player), GameMode(mode), DifficultyMode(diff)};
                EXPECT_TRUE(type.IsValid());
                hashes.insert(type.GetHash());
                ++types;
            }
        }
    }
    EXPECT_EQ(hashes.size(), size_t(types));
}

// Valid values are 0 to 1 for the player and 0 to 5 for mode and difficulty. The cases sit just
// outside, with INT32_MIN as the far one.
TEST(GameType, OutOfRangeFieldsAreInvalid) {
    const GameType invalid[] = {
        {PlayerMode(2), MODE_SINGLE_GAME, DIFF_CHILD},
        {PlayerMode(-1), MODE_SINGLE_GAME, DIFF_CHILD},
        {PLAYER_SINGLE, GameMode(6), DIFF_CHILD},
        {PLAYER_SINGLE, GameMode(-1), DIFF_CHILD},
        {PLAYER_SINGLE, MODE_SINGLE_GAME, DifficultyMode(6)},
        {PLAYER_SINGLE, MODE_SINGLE_GAME, DifficultyMode(INT32_MIN)},
    };
    for (const GameType& type : invalid)
        EXPECT_FALSE(type.IsValid()) << type.playerMode << " " << type.mode << " " << type.difficulty;
}

TEST(ScoreTable, FreshTableTakesAnyPositiveScore) {
    ScoreTable table;
    EXPECT_EQ(table.GetEntryCount(), 10);
    EXPECT_EQ(table.End() - table.Begin(), 10);
    // A score must beat the last entry to get in, and in a fresh table that entry is 0.
    EXPECT_FALSE(table.IsHighScore(0));
    EXPECT_TRUE(table.IsHighScore(1));

    table.RecordScore("A", 1, true, true);
    EXPECT_EQ(table.Begin()[0].name, "A");
    EXPECT_EQ(table.Begin()[0].score, 1u);
    EXPECT_TRUE(table.Begin()[0].cheesy);
    EXPECT_TRUE(table.Begin()[0].completed);
    for (int i = 1; i < 10; ++i)
        EXPECT_TRUE(IsDefault(table.Begin()[i])) << i;

    // 0 beats none of the default entries, so it is dropped and slot 1 keeps its name.
    table.RecordScore("zero", 0, false, false);
    EXPECT_EQ(Names(table)[1], "Glorp");
}

TEST(ScoreTable, FullTableOfEqualScoresRejectsTheTie) {
    ScoreTable table;
    for (int i = 0; i < 10; ++i)
        table.RecordScore(SString(i), 500, false, false);
    EXPECT_FALSE(table.IsHighScore(500));
    table.RecordScore("tie", 500, false, false);
    EXPECT_EQ(Names(table), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));

    // 501 goes to the top and pushes out "9", the last of the equal scores to arrive.
    EXPECT_TRUE(table.IsHighScore(501));
    table.RecordScore("new", 501, false, false);
    EXPECT_EQ(Names(table), (std::vector<std::string>{"new", "0", "1", "2", "3", "4", "5", "6", "7", "8"}));
}

TEST(ScoreTable, NewScoreRanksBelowEqualOlderScores) {
    ScoreTable table;
    table.RecordScore("five", 500, false, false);
    table.RecordScore("three-a", 300, false, false);
    table.RecordScore("three-b", 300, false, false);
    table.RecordScore("one", 100, false, false);
    // Arrives after 100 but must go above it and below the two older 300s, which moves "one" from
    // slot 3 to slot 4.
    table.RecordScore("three-c", 300, false, false);
    EXPECT_EQ(Scores(table), (std::vector<unsigned>{500, 300, 300, 300, 100, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Names(table)[1], "three-a");
    EXPECT_EQ(Names(table)[2], "three-b");
    EXPECT_EQ(Names(table)[3], "three-c");
    EXPECT_EQ(Names(table)[4], "one");
}

// As a signed number 0x80000000 would be negative and rank below 7, and even below the zeros of a
// fresh table.
TEST(ScoreTable, ScoresCompareUnsigned) {
    ScoreTable table;
    table.RecordScore("big", 0x80000000u, false, false);
    table.RecordScore("small", 7, false, false);
    EXPECT_EQ(Names(table)[0], "big");
    EXPECT_EQ(Names(table)[1], "small");
}

TEST(ScoreTable, ClearCheesyScoresPacksTheRest) {
    struct Case {
        const char* what;
        std::vector<bool> cheesy;  // of the ten recorded scores, best first
        std::vector<std::string> expected;
    };
    const std::vector<std::string> allNames = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
    // In the last case a, c and d go, the other seven move up in order, and three default entries
    // fill the end.
    const Case cases[] = {
        {"all cheesy", std::vector<bool>(10, true), std::vector<std::string>(10, "Glorp")},
        {"none cheesy", std::vector<bool>(10, false), allNames},
        {"last cheesy",
         {false, false, false, false, false, false, false, false, false, true},
         {"a", "b", "c", "d", "e", "f", "g", "h", "i", "Glorp"}},
        {"some cheesy",
         {true, false, true, true, false, false, false, false, false, false},
         {"b", "e", "f", "g", "h", "i", "j", "Glorp", "Glorp", "Glorp"}},
    };
    for (const Case& c : cases) {
        ScoreTable table;
        // The scores run from 1000 down to 991, so entry i lands in slot i and the cheesy flags
        // line up with the names.
        for (int i = 0; i < 10; ++i)
            table.RecordScore(allNames[i].c_str(), unsigned(1000 - i), c.cheesy[i], true);
        table.ClearCheesyScores();
        EXPECT_EQ(Names(table), c.expected) << c.what;
        std::vector<unsigned> scores = Scores(table);
        for (int i = 1; i < 10; ++i)
            EXPECT_LE(scores[i], scores[i - 1]) << c.what;
        for (const ScoreEntry* entry = table.Begin(); entry != table.End(); ++entry) {
            EXPECT_FALSE(entry->cheesy) << c.what;
            // Recorded scores are at least 991 here, so 0 marks a slot freed by the clearing. It
            // must be a full default entry: the completed flag was set on the recorded ones and
            // must not be left behind.
            if (entry->score == 0) {
                EXPECT_TRUE(IsDefault(*entry)) << c.what;
            }
        }
    }
}

TEST(HighScores, TablesAreMadeOnceAndListedInFirstUseOrder) {
    HighScores scores;
    GameType b(PLAYER_MULTI, MODE_SPIDER, DIFF_EVIL);
    GameType a(PLAYER_SINGLE, MODE_PUZZLE, DIFF_EASY);
    ScoreTable* first = scores.GetScoreTable(b);
    first->RecordScore("x", 10, false, false);
    scores.GetScoreTable(a);
    // A separate but equal GameType must find the same table, as the lookup goes by value.
    EXPECT_EQ(scores.GetScoreTable(GameType(PLAYER_MULTI, MODE_SPIDER, DIFF_EVIL)), first);
    EXPECT_EQ(scores.GetTableCount(), 2);
    std::vector<GameType> listed(scores.ValidTableBegin(), scores.ValidTableEnd());
    // b is listed first because it was asked for first, although a has the smaller type values.
    EXPECT_EQ(listed, (std::vector<GameType>{b, a}));
    EXPECT_EQ(first->Begin()[0].name, "x");
}

// Only 72 game types are valid, so the loop casts player numbers up to 399 to get enough different
// keys.
TEST(HighScores, TablePointersSurviveManyNewTables) {
    HighScores scores;
    ScoreTable* first = scores.GetScoreTable(GameType());
    first->RecordScore("kept", 5, false, false);
    // Far more tables than the hash table starts with buckets for.
    for (int i = 0; i < 400; ++i)
        scores.GetScoreTable(GameType(PlayerMode(i), MODE_JOURNEY, DIFF_HARD));
    EXPECT_EQ(scores.GetScoreTable(GameType()), first);
    EXPECT_EQ(first->Begin()[0].name, "kept");
}

TEST(HighScores, ClearScoresForgetsEveryTable) {
    HighScores scores;
    GameType type(PLAYER_SINGLE, MODE_ARMAGEDDON, DIFF_MEDIUM);
    scores.GetScoreTable(type)->RecordScore("A", 100, false, false);
    scores.ClearScores();
    EXPECT_EQ(scores.GetTableCount(), 0);
    EXPECT_EQ(scores.ValidTableBegin(), scores.ValidTableEnd());
    // The table asked for after clearing must hold only default entries, without the old score of
    // 100.
    ScoreTable* table = scores.GetScoreTable(type);
    for (const ScoreEntry* entry = table->Begin(); entry != table->End(); ++entry)
        EXPECT_TRUE(IsDefault(*entry));
    EXPECT_EQ(scores.GetTableCount(), 1);
}

TEST(HighScores, ClearCheesyScoresReachesEveryTableAndKeepsThem) {
    HighScores scores;
    GameType a(PLAYER_SINGLE, MODE_SINGLE_GAME, DIFF_CHILD);
    GameType b(PLAYER_SINGLE, MODE_JOURNEY, DIFF_CUSTOM);
    scores.GetScoreTable(a)->RecordScore("cheat", 900, true, false);
    scores.GetScoreTable(a)->RecordScore("fair", 800, false, false);
    scores.GetScoreTable(b)->RecordScore("cheat", 700, true, true);
    scores.ClearCheesyScores();
    // Counted before GetScoreTable is called again, since that would make a lost table anew and
    // hide the loss.
    EXPECT_EQ(scores.GetTableCount(), 2);
    EXPECT_EQ(Names(*scores.GetScoreTable(a))[0], "fair");
    // This table held nothing but a cheesy score, so its best is now 0, yet the table itself
    // stays.
    EXPECT_EQ(Scores(*scores.GetScoreTable(b))[0], 0u);
}
