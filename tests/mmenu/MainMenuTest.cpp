// The main menu's model: defaults, game numbers and the texts of every choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "mmenu/MainMenu.h"
#include "records/HighScores.h"
#include "records/ScoreTable.h"
#include "util/Random.h"

namespace {

// Counts newline characters and adds one, so an empty text counts as one line and a newline at the
// very end would add another.
int Lines(const SString& text)
{
    std::string s = text.GetText();
    return 1 + static_cast<int>(std::count(s.begin(), s.end(), '\n'));
}

TEST(MainMenuTest, StartsAtSinglePlayerSingleGameMediumWithoutANumber)
{
    Random random(1);
    MainMenu menu(&random);
    EXPECT_EQ(menu.GetGameType(), GameType(PLAYER_SINGLE, MODE_SINGLE_GAME, DIFF_MEDIUM));
    EXPECT_FALSE(menu.IsGameNumberSet());
    EXPECT_EQ(menu.GetHighScores(), nullptr);
}

TEST(MainMenuTest, ChosenNumbersAreStoredNonNegativeAndUsedUntilUnset)
{
    struct Case {
        int given;
        // A negative number is stored as its bitwise complement, not its negation: ~(-1) is 0,
        // ~(-2) is 1, and ~INT_MIN is INT_MAX, where negating INT_MIN would overflow.
        int stored;
    } const cases[] = {{0, 0}, {7, 7}, {INT_MAX, INT_MAX}, {-1, 0}, {-2, 1}, {INT_MIN, INT_MAX}};
    Random random(1);
    MainMenu menu(&random);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        menu.SetGameNumber(c.given);
        EXPECT_TRUE(menu.IsGameNumberSet());
        EXPECT_EQ(menu.GetGameNumber(), c.stored);
        EXPECT_EQ(menu.GetGameNumber(), c.stored) << "a chosen number is not drawn again";
    }
    menu.UnsetGameNumber();
    EXPECT_FALSE(menu.IsGameNumberSet());
}

TEST(MainMenuTest, WithoutANumberEachAskDrawsAFreshOneInTheNonNegativeRange)
{
    // The generator's own draws, folded as the menu folds them.
    Random expected(99);
    // Two generators with one seed give the same sequence, so the menu's numbers can be worked out
    // beside it. Setting and unsetting the number below must use up no draw, or the two would fall
    // out of step.
    Random random(99);
    MainMenu menu(&random);
    menu.SetGameNumber(5);
    menu.UnsetGameNumber();
    int previous = -1;
    for (int i = 0; i < 200; ++i) {
        // Draws from 2147483648 up turn negative in the cast: 4294967294 becomes -2 and folds to
        // 1.
        int r = static_cast<int>(expected.GetUInt(4294967295u));
        int number = menu.GetGameNumber();
        EXPECT_EQ(number, r < 0 ? ~r : r);
        EXPECT_GE(number, 0);
        // Holds for seed 99, which makes the run repeatable; the starting -1 cannot equal a folded
        // number, so the first pass compares cleanly.
        EXPECT_NE(number, previous);
        previous = number;
    }
    // Drawing a number does not count as choosing one, so 200 asks leave it unset.
    EXPECT_FALSE(menu.IsGameNumberSet());
}

TEST(MainMenuTest, ActiveScoreTableIsMadeWithDefaultEntriesOnFirstUse)
{
    Random random(1);
    MainMenu menu(&random);
    HighScores scores;
    menu.SetHighScores(&scores);
    menu.SetPlayerMode(PLAYER_MULTI);
    menu.SetGameMode(MODE_TOURNAMENT);
    menu.SetDifficulty(DIFF_EVIL);
    // Nothing was recorded for this type before, so the ask itself has to make the table. The
    // checks at the end find the type among the valid ones and the same object stored under it.
    const ScoreTable* table = menu.GetActiveScoreTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetEntryCount(), 10);
    for (const ScoreEntry* e = table->Begin(); e != table->End(); ++e) {
        EXPECT_STREQ(e->name.GetText(), "Glorp");
        EXPECT_EQ(e->score, 0u);
    }
    GameType type(PLAYER_MULTI, MODE_TOURNAMENT, DIFF_EVIL);
    EXPECT_NE(std::find(scores.ValidTableBegin(), scores.ValidTableEnd(), type), scores.ValidTableEnd());
    EXPECT_EQ(scores.GetScoreTable(type), table);
}

TEST(MainMenuTest, TextsFollowEachChoice)
{
    Random random(1);
    MainMenu menu(&random);
    struct Case {
        PlayerMode player;
        GameMode mode;
        DifficultyMode difficulty;
        const char* titles[3];
        // Line counts of the player, game and difficulty descriptions, in the order of the titles.
        int descLines[3];
    } const cases[] = {
        {PLAYER_SINGLE, MODE_SINGLE_GAME, DIFF_CHILD, {"Single Player", "Single Game", "Child"}, {1, 3, 2}},
        {PLAYER_SINGLE, MODE_ARMAGEDDON, DIFF_EASY, {"Single Player", "Armageddon", "Easy"}, {1, 2, 2}},
        {PLAYER_SINGLE, MODE_PUZZLE, DIFF_MEDIUM, {"Single Player", "Puzzle", "Medium"}, {1, 2, 2}},
        {PLAYER_SINGLE, MODE_JOURNEY, DIFF_HARD, {"Single Player", "Journey", "Hard"}, {1, 2, 2}},
        {PLAYER_MULTI, MODE_SPIDER, DIFF_EVIL, {"Multiplayer", "Spider", "Evil"}, {1, 4, 1}},
        {PLAYER_MULTI, MODE_TOURNAMENT, DIFF_CUSTOM, {"Multiplayer", "Tournament", "Custom"}, {1, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.titles[1]);
        menu.SetPlayerMode(c.player);
        menu.SetGameMode(c.mode);
        menu.SetDifficulty(c.difficulty);
        EXPECT_STREQ(menu.GetPlayerTitle().GetText(), c.titles[0]);
        EXPECT_STREQ(menu.GetGameTitle().GetText(), c.titles[1]);
        EXPECT_STREQ(menu.GetDifficultyTitle().GetText(), c.titles[2]);
        EXPECT_EQ(Lines(menu.GetPlayerDesc()), c.descLines[0]);
        EXPECT_EQ(Lines(menu.GetGameDesc()), c.descLines[1]);
        EXPECT_EQ(Lines(menu.GetDifficultyDesc()), c.descLines[2]);
    }
    // Two descriptions are also checked word for word. The spider text holds three newlines, which
    // Lines counts as the 4 in its row above.
    menu.SetGameMode(MODE_SPIDER);
    EXPECT_STREQ(menu.GetGameDesc().GetText(),
                 "You control the cannon,\nyour friend controls the\nspider. Work together\nto save the Glorps!");
    menu.SetDifficulty(DIFF_EVIL);
    EXPECT_STREQ(menu.GetDifficultyDesc().GetText(), "Glorp Masters Only.");
}

}  // namespace
