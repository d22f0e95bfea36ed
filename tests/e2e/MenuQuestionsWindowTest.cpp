// The real game's main menu when it asks something: the saved Journey game
// offered whatever difficulty the strip chose, the strip resting under the
// questions about the chosen game, and clearing the high scores only after
// a "Yes". Each leaves the player's scores, progress and choices as they were.

#include <cstdio>
#include <string>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "GameWindowFixture.h"
#include "records/HighScores.h"
#include "records/HighScoresFile.h"
#include "records/Progress.h"
#include "records/ProgressFile.h"

namespace {

// Strip titles and entries, in window pixels: entries are 22 apart from
// the first at 36, and a separator takes 9.
const int GAME_MENU_X = 35;
const int MODE_MENU_X = 96;
const int START_GAME_Y = 36;
const int CLEAR_HIGH_SCORES_Y = 133;
const int SINGLE_GAME_Y = 36;
const int PUZZLE_Y = 58;
const int JOURNEY_Y = 80;
const int TOURNAMENT_Y = 155;
const int EVIL_Y = 274;

// Game-area regions and buttons.
const Points DESCRIPTION = Grid(20, 240, 175, 480, 7);
const Points SCORES = Grid(630, 240, 780, 545, 8);
const Points MIDDLE = Grid(240, 200, 560, 420, 16);
const Points BOARD = Grid(30, 40, 620, 480, 20);
const std::pair<int, int> CONTINUE_GAME(400, 330);
const std::pair<int, int> TOURNEY_CANCEL(362, 343);
const std::pair<int, int> CLEAR_NO(426, 323);

// "Menu.dat": the magic, then player mode, game mode and difficulty.
std::string MenuChoices(int player, int mode, int difficulty)
{
    std::string bytes = "GMS0";
    for (int value : {player, mode, difficulty}) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes += static_cast<char>((value >> shift) & 0xFF);
        }
    }
    return bytes;
}

class MenuQuestionsWindowTest : public GameWindowFixture {
protected:
    std::string Folder() const { return Scratch() + "/Glorp/"; }

    void MakeFolder() { ASSERT_EQ(mkdir(Folder().c_str(), 0700), 0); }

    // A Journey game saved at Medium, the difficulty every Journey is
    // played at, in its third level.
    void WriteSavedJourney()
    {
        Progress progress;
        ProgressData* saved = progress.GetProgress(GameType(PLAYER_SINGLE, MODE_JOURNEY, DIFF_MEDIUM), 0);
        saved->level = 2;
        saved->score = 500;
        ASSERT_TRUE(WriteProgressData(&progress, Folder().c_str()));
    }

    void WriteFile(const std::string& name, const std::string& bytes)
    {
        FILE* file = std::fopen((Folder() + name).c_str(), "wb");
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
        std::fclose(file);
    }

    // Chooses from the strip and waits until `area` shows the choice.
    Pixels ChooseAndWait(int titleX, int entryY, const Points& area)
    {
        Pixels before = Now(area);
        ChooseFromStrip(titleX, entryY);
        Pixels after = WaitForPixelsChange(window, area, before);
        EXPECT_NE(after, before) << "the strip's entry at " << titleX << ", " << entryY << " showed nothing";
        return WaitForSteady(area);
    }

    // A click on a title of the strip and then where its entry would be,
    // while a question is up: the strip must not open, and the click on
    // the entry lands on the question, which swallows it. The pointer then
    // goes over `button` of the question, which lights up: the clicks
    // before have been handled by then.
    void TryTheStrip(int titleX, int entryY, const std::pair<int, int>& button)
    {
        const Points title = {{titleX, STRIP / 2}};
        Pixels closed = Now(title);
        ClickAt(geometry.x + titleX, geometry.y + STRIP / 2);
        ClickAt(geometry.x + titleX, geometry.y + entryY);
        const Points lit = Grid(button.first - 20, button.second - 4, button.first + 20, button.second + 4, 4);
        Pixels unlit = Now(lit);
        PointAt(geometry.x + button.first, geometry.y + STRIP + button.second);
        ASSERT_NE(WaitForPixelsChange(window, lit, unlit), unlit) << "the question's button did not light";
        EXPECT_EQ(Now(title), closed) << "the strip opened under the question";
    }
};

TEST_F(MenuQuestionsWindowTest, TheHiddenDifficultyKeepsTheSavedJourney)
{
    MakeFolder();
    WriteSavedJourney();
    std::string progress = DataFile("Progress.dat");

    // The question as Journey asks it.
    Launch();
    ChooseAndWait(MODE_MENU_X, JOURNEY_Y, DESCRIPTION);
    Pixels question = ChooseAndWait(GAME_MENU_X, START_GAME_Y, MIDDLE);
    Quit();
    EXPECT_EQ(DataFile("Menu.dat"), MenuChoices(0, 3, 2));

    // Journey with Evil, as an earlier run could leave the file, and Evil
    // chosen again from the strip: the saved game is still the one offered.
    WriteFile("Menu.dat", MenuChoices(0, 3, 4));
    Launch();
    Pixels journey = WaitForSteady(DESCRIPTION);
    ChooseFromStrip(MODE_MENU_X, EVIL_Y);
    ChooseFromStrip(GAME_MENU_X, START_GAME_Y);
    EXPECT_EQ(WaitForPixels(window, MIDDLE, question), question) << "the saved Journey game was not offered";
    EXPECT_EQ(Now(DESCRIPTION), journey);
    Quit();
    EXPECT_EQ(DataFile("Menu.dat"), MenuChoices(0, 3, 2)) << "Journey is kept at Medium";
    EXPECT_EQ(DataFile("Progress.dat"), progress);
}

TEST_F(MenuQuestionsWindowTest, TheStripRestsUnderTheQuestionsAboutTheChosenGame)
{
    MakeFolder();
    WriteSavedJourney();
    Launch();

    // The tournament setup: Mode > Single Game from under it changes
    // nothing, and Cancel leaves the menu on Tournament.
    Pixels tournament = ChooseAndWait(MODE_MENU_X, TOURNAMENT_Y, DESCRIPTION);
    Pixels menu = WaitForSteady(MIDDLE);
    ChooseAndWait(GAME_MENU_X, START_GAME_Y, MIDDLE);
    TryTheStrip(MODE_MENU_X, SINGLE_GAME_Y, TOURNEY_CANCEL);
    EXPECT_EQ(Now(DESCRIPTION), tournament);
    ClickOn(TOURNEY_CANCEL);
    EXPECT_EQ(WaitForPixels(window, MIDDLE, menu), menu) << "the tournament setup stayed";
    EXPECT_EQ(Now(DESCRIPTION), tournament);

    // The saved Journey game: Mode > Puzzle from under the question changes
    // nothing, and "Continue Game" continues the Journey.
    Pixels journey = ChooseAndWait(MODE_MENU_X, JOURNEY_Y, DESCRIPTION);
    ChooseAndWait(GAME_MENU_X, START_GAME_Y, MIDDLE);
    TryTheStrip(MODE_MENU_X, PUZZLE_Y, CONTINUE_GAME);
    EXPECT_EQ(Now(DESCRIPTION), journey);
    Pixels board = Now(BOARD);
    ClickOn(CONTINUE_GAME);
    ASSERT_NE(WaitForPixelsChange(window, BOARD, board), board) << "no game started";
    Quit();
    EXPECT_EQ(DataFile("Menu.dat"), MenuChoices(0, 3, 2)) << "the game played was not the Journey";
    Progress progress;
    ReadProgressData(&progress, Folder().c_str());
    EXPECT_EQ(progress.GetKeyCount(), 1) << "a game other than the Journey made a record";
}

TEST_F(MenuQuestionsWindowTest, ClearHighScoresAsksAndNoKeepsEveryScore)
{
    MakeFolder();
    HighScores scores;
    scores.GetScoreTable(GameType(PLAYER_SINGLE, MODE_SINGLE_GAME, DIFF_MEDIUM))->RecordScore("Ann", 5000, false, false);
    scores.GetScoreTable(GameType(PLAYER_MULTI, MODE_SPIDER, DIFF_EVIL))->RecordScore("Bob", 700, false, false);
    ASSERT_TRUE(WriteHighScores(&scores, Folder().c_str()));

    Launch();
    Pixels listed = WaitForSteady(SCORES);
    Pixels menu = WaitForSteady(MIDDLE);
    ChooseAndWait(GAME_MENU_X, CLEAR_HIGH_SCORES_Y, MIDDLE);
    EXPECT_EQ(Now(SCORES), listed) << "cleared before the answer";
    ClickOn(CLEAR_NO);
    EXPECT_EQ(WaitForPixels(window, MIDDLE, menu), menu) << "the question stayed";
    EXPECT_EQ(Now(SCORES), listed);
    Quit();
    std::string table = DataFile("HighScores.dat");
    EXPECT_NE(table.find("Ann"), std::string::npos);
    EXPECT_NE(table.find("Bob"), std::string::npos) << "every table is kept";
}

}  // namespace
