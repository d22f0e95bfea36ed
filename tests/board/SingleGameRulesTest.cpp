/*
 * Checks how SingleGameRules turns the chosen arguments into board parameters and what it does
 * when a level or a game ends. The tests set args first and then build the rules from them; a
 * model made with those rules shows the board that results. The tests of endings call the rules'
 * callbacks directly, without playing, and read the effects from the fake screen, the profile and
 * the model.
 */
#include <gtest/gtest.h>

#include "board/GlorpBoard.h"
#include "board/RandomBoard.h"
#include "board/RulesFixture.h"
#include "board/SingleGameRules.h"
#include "util/Random.h"

namespace {

using SingleGameRulesTest = RulesFixture;

struct ParameterCase {
    int difficulty;
    BoardParameters expected;  // danger, cols, rows, start rows, skulls, allowed
};

TEST_F(SingleGameRulesTest, TheDifficultyPicksItsRowAndUnknownValuesPlayMedium)
{
    // The values -1, 6 and 1 << 30 match no difficulty and must give the same numbers as
    // DIFF_MEDIUM, so that a bad setting still yields a playable board.
    const ParameterCase cases[] = {
        {DIFF_CHILD, {16, 8, 10, 4, 0, 75}}, {DIFF_EASY, {12, 13, 10, 5, 0, 100}},
        {DIFF_MEDIUM, {8, 17, 14, 8, 0, 150}}, {DIFF_HARD, {7, 14, 14, 8, 6, 200}},
        {DIFF_EVIL, {6, 17, 14, 9, 9, 300}}, {-1, {8, 17, 14, 8, 0, 150}},
        {6, {8, 17, 14, 8, 0, 150}}, {1 << 30, {8, 17, 14, 8, 0, 150}},
    };
    for (const ParameterCase& c : cases) {
        args.difficulty = c.difficulty;
        RefPtr<SingleGameRules> rules = MakeRef<SingleGameRules>(&args);
        EXPECT_EQ(rules->GetDangerIncrements(), c.expected.dangerMax) << c.difficulty;
        EXPECT_EQ(rules->GetBoardCols(), c.expected.cols) << c.difficulty;
        EXPECT_EQ(rules->GetBoardRows(), c.expected.rows) << c.difficulty;
        EXPECT_EQ(rules->GetParameters().startRows, c.expected.startRows) << c.difficulty;
        EXPECT_EQ(rules->GetParameters().skulls, c.expected.skulls) << c.difficulty;
        EXPECT_EQ(rules->GetGlorpsAllowed(), c.expected.glorpsAllowed) << c.difficulty;
    }
}

TEST_F(SingleGameRulesTest, TheHardBoardHoldsItsRowsAndSkulls)
{
    args.difficulty = DIFF_HARD;
    RefPtr<SingleGameRules> rules = MakeRef<SingleGameRules>(&args);
    MakeModel(rules.Get(), args.gameNumber);
    GlorpBoard* board = model->GetBoard();
    EXPECT_EQ(board->GetRowCount(), 14);
    EXPECT_EQ(board->GetColCount(), 14);
    // Rows count from 0, so 8 start rows end at row 7.
    EXPECT_EQ(board->GetLowestRow(), 7);
    // The skull count is checked as a range, with the parameter's 6 as the upper limit. Skulls
    // take the place of other pieces instead of adding to them, so the total below stays at 8 full
    // rows of 14.
    EXPECT_GE(board->GetGlorpsLeft(GLORP_SKULL), 1);
    EXPECT_LE(board->GetGlorpsLeft(GLORP_SKULL), 6);
    EXPECT_EQ(board->GetGlorpsLeft(), 8 * 14);
    EXPECT_EQ(model->GetDangerMax(), 7);
    EXPECT_EQ(rules->GetCaption(), SString("#42"));
}

// The inputs begin with rows, then cols, while BoardParameters begins with danger, then cols, then
// rows. Mind the different order when adding a case.
struct CustomCase {
    int rows, cols, startRows, skulls, dangerSteps;
    BoardParameters expected;
};

TEST_F(SingleGameRulesTest, CustomValuesAreBroughtIntoRange)
{
    const CustomCase cases[] = {
        {10, 9, 12, 3, 5, {5, 9, 10, 10, 3, 200}},       // more start rows than rows
        {14, 10, 7, 0, 10, {10, 10, 14, 7, 0, 200}},     // the setup dialog's defaults
        {0, 0, 0, 0, 0, {1, 1, 1, 0, 0, 200}},
        {-5, -5, -5, -5, -5, {1, 1, 1, 0, 0, 200}},
        {1000000, 1 << 30, 1 << 30, 1 << 30, 1 << 30, {1 << 30, 32, 32, 32, 1024, 200}},
        {5, 3, 4, 50, 25, {25, 3, 5, 4, 12, 200}},       // more skulls than cells
    };
    // The limits build on each other: rows and cols go into 1 to 32, start rows into 0 to the
    // limited rows, and skulls into 0 to start rows times cols. With 3 cols, 4 start rows and 50
    // skulls, 4 * 3 = 12 skulls remain. Danger steps are raised to at least 1, but 1 << 30 passes
    // unchanged.
    for (const CustomCase& c : cases) {
        args.difficulty = DIFF_CUSTOM;
        args.rows = c.rows;
        args.cols = c.cols;
        args.startRows = c.startRows;
        args.skulls = c.skulls;
        args.dangerSteps = c.dangerSteps;
        RefPtr<SingleGameRules> rules = MakeRef<SingleGameRules>(&args);
        const BoardParameters& got = rules->GetParameters();
        EXPECT_EQ(got.dangerMax, c.expected.dangerMax) << c.rows << "x" << c.cols;
        EXPECT_EQ(got.cols, c.expected.cols) << c.rows << "x" << c.cols;
        EXPECT_EQ(got.rows, c.expected.rows) << c.rows << "x" << c.cols;
        EXPECT_EQ(got.startRows, c.expected.startRows) << c.rows << "x" << c.cols;
        EXPECT_EQ(got.skulls, c.expected.skulls) << c.rows << "x" << c.cols;
        EXPECT_EQ(got.glorpsAllowed, 200);
        // Any of them builds a board and a model without trouble.
        MakeModel(rules.Get(), 3);
        // With 0 start rows this bound is 0, so the board must be empty.
        EXPECT_LE(model->GetBoard()->GetGlorpsLeft(), got.startRows * got.cols);
    }
}

TEST_F(SingleGameRulesTest, ValidCustomValuesKeepTheirDraws)
{
    args.difficulty = DIFF_CUSTOM;
    args.rows = 12;
    args.cols = 11;
    args.startRows = 6;
    args.skulls = 7;
    args.dangerSteps = 9;
    RefPtr<SingleGameRules> rules = MakeRef<SingleGameRules>(&args);
    MakeModel(rules.Get(), 1234);
    // Builds the same board by hand, with 12 rows, 11 columns and a generator started from the
    // model's seed. An extra draw from the model's generator before the board is filled would
    // shift the later draws and make the two boards differ.
    GlorpBoard expected(&app, 12, 11);
    Random random(1234);
    GenerateRandomBoard(&expected, &random, 6, 7);
    EXPECT_EQ(BoardKinds(model->GetBoard()), BoardKinds(&expected));
}

// The abort flag picks the callback, and completed is passed on to OnGameComplete alone. The
// submission value is what the online submission setting holds when the game ends.
struct EndCase {
    bool abort;
    bool completed;
    int score;
    int submission;
    bool entryShown;
};

TEST_F(SingleGameRulesTest, TheGameEndsWithTheScoreEntryOrTheMenuAndIsCounted)
{
    // A score of 2000 brings up the entry in each of its rows, even after an abort. A score of 500
    // does so only when the game ran to its end and the setting is 0 or 1.
    const EndCase cases[] = {
        {false, true, 2000, 2, true},  {false, false, 2000, 2, true}, {false, true, 500, 2, false},
        {false, false, 500, 0, true},  {false, true, 500, 1, true},   {true, false, 500, 0, false},
        {true, false, 500, 1, false},  {true, false, 2000, 2, true},
    };
    RefPtr<SingleGameRules> rules = MakeRef<SingleGameRules>(&args);
    MakeModel(rules.Get(), 1);
    for (const EndCase& c : cases) {
        // Activated again in each round because the counts below are expected to be 1 every time,
        // while the model and the rules are shared by the rounds.
        GlorpProfile* profile = ActivateProfile();
        screen.scoreEntries.clear();
        screen.returnedToMenu = 0;
        screen.settings[SETTING_ONLINE_SUBMISSION] = c.submission;
        model->SetScore(c.score);
        if (c.abort) {
            rules->OnGameAbort(&app, model.get(), &screen, &table);
        } else {
            rules->OnGameComplete(&app, model.get(), &screen, &table, c.completed);
        }
        EXPECT_EQ(screen.scoreEntries.size(), c.entryShown ? 1u : 0u) << c.abort << c.completed << c.score;
        // The entry and the menu exclude each other: one of the two must follow, so that the
        // player is not left on a finished game.
        EXPECT_EQ(screen.returnedToMenu, c.entryShown ? 0 : 1);
        if (c.entryShown) {
            EXPECT_EQ(screen.scoreEntries[0], c.completed);
        }
        // An aborted game counts as played but not as won.
        EXPECT_EQ(profile->GetGamesPlayed(), 1);
        EXPECT_EQ(profile->GetGamesWon(), c.completed ? 1 : 0);
    }
}

TEST_F(SingleGameRulesTest, AClearedBoardAdvancesAndAFullMeterPushesDown)
{
    RefPtr<SingleGameRules> rules = MakeRef<SingleGameRules>(&args);
    MakeModel(rules.Get(), 1);
    // The rules report no next level, yet the tallied bonus must still ask the screen to advance.
    EXPECT_FALSE(rules->HasNextLevel());
    rules->OnBonusTallied(&app, model.get(), &screen);
    EXPECT_EQ(screen.levelAdvances, 1);
    rules->OnDangerFull(&app, model.get(), model->GetBoard(), model->GetGameRandom());
    EXPECT_EQ(model->GetBoard()->GetPushLevel(), 1);
    EXPECT_EQ(screen.CountSounds(SOUND_DRILL_PRESS), 1);
}

}  // namespace
