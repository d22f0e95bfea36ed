/*
 * Checks how the puzzle rules move through a set of levels and what they store between games. Each
 * test builds a rule set over the same five levels, then a model that takes its board, danger
 * limit and starting score from the rules' current level. Advancing changes only the rules, so a
 * new model has to be made before the next level's board can be seen. Progress lives in a shared
 * singleton, where the tests plant records before building the rules and read them back after a
 * game ends.
 */
#include <gtest/gtest.h>

#include "board/PuzzleLevelData.h"
#include "board/PuzzleRules.h"
#include "board/RulesFixture.h"
#include "records/Progress.h"

namespace {

class PuzzleRulesTest : public RulesFixture {
protected:
    PuzzleRulesTest()
    {
        args.playerMode = PLAYER_SINGLE;
        args.gameMode = MODE_PUZZLE;
        args.difficulty = DIFF_MEDIUM;
        screen.gameType = GameType(PLAYER_SINGLE, MODE_PUZZLE, DIFF_MEDIUM);
        // Each test keys its progress with a checksum of its own.
        hash = 0x5EED0000u + unsigned(::testing::UnitTest::GetInstance()->random_seed()) +
               unsigned(std::hash<std::string>()(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    }

    // Five levels "L1" to "L5"; level i has i + 1 pieces of kind i + 1 in its top row.
    static std::unique_ptr<PuzzleLevelData> FiveLevels()
    {
        auto set = std::make_unique<PuzzleLevelData>(5);
        for (int i = 0; i < 5; ++i) {
            PuzzleLevel& level = set->GetLevel(i);
            level.name = SString("L") + SString(i + 1);
            level.rows = 8 + i;
            level.cols = 7;
            // Cells run row by row, so index col is the top row and the rest stay 0, which means
            // empty. Level index 2 has 10 x 7 = 70 cells, with kind 3 in the first three.
            level.cells.assign(size_t(level.rows * level.cols), 0);
            for (int col = 0; col <= i; ++col) {
                level.cells[size_t(col)] = static_cast<signed char>(i + 1);
            }
            level.dangerIncrements = 10 + i;
            level.glorpsAllowed = 50 + i;
        }
        return set;
    }

    // The rules take over a freshly built set on each call, so no test sees levels touched by
    // earlier rules. The saved record is looked up under hash, the same key Saved() uses.
    RefPtr<PuzzleRules> MakeRules(bool continueSaved)
    {
        args.continueSaved = continueSaved ? 1 : 0;
        return MakeRef<PuzzleRules>(&args, FiveLevels(), hash);
    }

    // The record the rules resume from and save to. Tests write through this pointer to plant
    // progress, which must happen before the rules and model are made.
    ProgressData* Saved() { return Progress::GetInstance()->GetProgress(screen.gameType, int(hash)); }

    unsigned int hash;
};

TEST_F(PuzzleRulesTest, EachLevelBuildsItsOwnBoardAndCaption)
{
    RefPtr<PuzzleRules> rules = MakeRules(false);
    // There is no caption until a model has been built from the rules.
    EXPECT_EQ(rules->GetCaption(), SString());
    for (int i = 0; i < 5; ++i) {
        MakeModel(rules.Get(), 1000 + i);
        GlorpBoard* board = model->GetBoard();
        EXPECT_EQ(board->GetRowCount(), 8 + i);
        EXPECT_EQ(board->GetColCount(), 7);
        EXPECT_EQ(model->GetDangerMax(), 10 + i);
        EXPECT_EQ(rules->GetGlorpsAllowed(), 50 + i);
        EXPECT_EQ(board->GetGlorpsLeft(), i + 1);  // cells of kind 0 stay empty
        EXPECT_EQ(board->GetGlorpsLeft(static_cast<signed char>(i + 1)), i + 1);
        EXPECT_EQ(rules->GetCaption(), SString(i + 1) + SString(":L") + SString(i + 1));
        EXPECT_EQ(rules->HasNextLevel(), i < 4);
        // Advancing comes after the checks and before the next MakeModel. On the last round there
        // is no level left, so the call must leave the index at 4.
        rules->AdvanceLevel();
    }
    EXPECT_EQ(rules->GetLevelIndex(), 4);  // never past the last level
}

TEST_F(PuzzleRulesTest, ContinuingResumesTheSavedLevelAndScoreOnce)
{
    // The saved level is an index from 0, while the caption counts from 1: index 3 shows as 4:L4.
    Saved()->level = 3;
    Saved()->score = 5200;
    RefPtr<PuzzleRules> rules = MakeRules(true);
    MakeModel(rules.Get(), 1);
    EXPECT_EQ(rules->GetCaption(), SString("4:L4"));
    EXPECT_EQ(model->GetScore(), 5200);
    model->SetScore(6000);
    rules->AdvanceLevel();
    // 5200, 6000 and 6100 all differ, so the final score shows which source the new model used:
    // the one passed in.
    MakeModel(rules.Get(), 2, 6100);
    EXPECT_EQ(rules->GetCaption(), SString("5:L5"));
    EXPECT_EQ(model->GetScore(), 6100);  // the running score, not the saved one again
}

// A planted record and the level index and score a continued game must start with.
struct SavedCase {
    int level;
    int score;
    int startIndex;
    int startScore;
};

TEST_F(PuzzleRulesTest, ADamagedSavedRecordIsIgnoredOrKeptInRange)
{
    // With five levels the valid indexes are 0 to 4. A level outside that range discards the whole
    // record, so {5, 300} starts at level 0 with score 0 and not 300. A negative score alone is
    // only raised to 0, and {2, -50} keeps level 2.
    const SavedCase cases[] = {
        {0, 300, 0, 300}, {4, 10, 4, 10}, {5, 300, 0, 0}, {-1, 300, 0, 0}, {1 << 30, 300, 0, 0}, {2, -50, 2, 0},
    };
    for (const SavedCase& c : cases) {
        Saved()->level = c.level;
        Saved()->score = c.score;
        RefPtr<PuzzleRules> rules = MakeRules(true);
        MakeModel(rules.Get(), 1);
        EXPECT_EQ(rules->GetLevelIndex(), c.startIndex) << c.level;
        EXPECT_EQ(model->GetScore(), c.startScore) << c.level << " " << c.score;
    }
}

TEST_F(PuzzleRulesTest, ANewGameIgnoresTheSavedProgress)
{
    Saved()->level = 3;
    Saved()->score = 5200;
    // The record planted above is valid, so only the continue flag can be what keeps it from being
    // used.
    RefPtr<PuzzleRules> rules = MakeRules(false);
    MakeModel(rules.Get(), 1);
    EXPECT_EQ(rules->GetLevelIndex(), 0);
    EXPECT_EQ(model->GetScore(), 0);
}

TEST_F(PuzzleRulesTest, LosingOrQuittingSavesProgressAndWinningTheSetKeepsIt)
{
    GlorpProfile* profile = ActivateProfile();
    screen.settings[SETTING_ONLINE_SUBMISSION] = 2;  // the entry only for a high score
    RefPtr<PuzzleRules> rules = MakeRules(false);
    // Four steps reach index 4, the last level, before the model is built for it.
    for (int i = 0; i < 4; ++i) {
        rules->AdvanceLevel();
    }
    MakeModel(rules.Get(), 1, 800);
    rules->OnGameComplete(&app, model.get(), &screen, &table, false);  // lost at the last level
    EXPECT_EQ(Saved()->level, 4);
    // The table holds 1000 in every place, so 800 is saved as progress but earns no score entry.
    EXPECT_EQ(Saved()->score, 800);
    EXPECT_EQ(profile->GetGamesPlayed(), 1);
    EXPECT_EQ(profile->GetGamesWon(), 0);

    model->SetScore(900);
    rules->OnGameAbort(&app, model.get(), &screen, &table);
    EXPECT_EQ(Saved()->score, 900);
    // Quitting counts as a game played, just as losing does, and replaces the saved score with the
    // current one.
    EXPECT_EQ(profile->GetGamesPlayed(), 2);

    model->SetScore(2500);
    rules->OnGameComplete(&app, model.get(), &screen, &table, true);  // the set won
    // Winning the set leaves the record of the last unfinished game in place: still level 4 with
    // 900, not 2500.
    EXPECT_EQ(Saved()->level, 4);
    EXPECT_EQ(Saved()->score, 900);
    EXPECT_EQ(profile->GetGamesWon(), 1);
    ASSERT_EQ(screen.scoreEntries.size(), 1u);  // only 2500 beats the table
    EXPECT_TRUE(screen.scoreEntries[0]);
    // Three games ended: one led to a score entry, and there were two returns to the menu.
    EXPECT_EQ(screen.returnedToMenu, 2);
}

TEST_F(PuzzleRulesTest, AClearedLevelAdvancesAndAFullMeterPushesDown)
{
    RefPtr<PuzzleRules> rules = MakeRules(false);
    MakeModel(rules.Get(), 1);
    // The hooks are called directly, without playing a shot, so each effect can be tied to one
    // call.
    rules->OnBonusTallied(&app, model.get(), &screen);
    EXPECT_EQ(screen.levelAdvances, 1);
    rules->OnDangerFull(&app, model.get(), model->GetBoard(), model->GetGameRandom());
    EXPECT_EQ(model->GetBoard()->GetPushLevel(), 1);
    EXPECT_EQ(screen.CountSounds(SOUND_DRILL_PRESS), 1);
}

}  // namespace
