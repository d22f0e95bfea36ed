// The real game from its main menu: the pickers, wheel ticks that click
// nothing, and one Single Game
// (start, aim, fire, pause, resume, end it from the pause menu, quit), with a
// per-user folder of its own.
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "GameWindowFixture.h"
#include "records/HighScores.h"
#include "records/HighScoresFile.h"

namespace {

class MainMenuWindowTest : public GameWindowFixture {
protected:
    void SetUp() override
    {
        GameWindowFixture::SetUp();
        WriteUnbeatableScores();
        Launch();
    }

    // Single-player tables full of scores no first shot reaches: a game
    // ended after a lucky shot would otherwise ask for a name before the menu.
    void WriteUnbeatableScores()
    {
        HighScores scores;
        for (GameMode mode : {MODE_SINGLE_GAME, MODE_ARMAGEDDON}) {
            for (DifficultyMode difficulty : {DIFF_CHILD, DIFF_EASY, DIFF_MEDIUM, DIFF_HARD, DIFF_EVIL}) {
                ScoreTable* table = scores.GetScoreTable(GameType(PLAYER_SINGLE, mode, difficulty));
                for (int i = 0; i < ScoreTable::ENTRY_COUNT; ++i) {
                    table->RecordScore("Best", 1000000, false, false);
                }
            }
        }
        ASSERT_EQ(mkdir(Folder().c_str(), 0700), 0);
        ASSERT_TRUE(WriteHighScores(&scores, Folder().c_str()));
    }

    std::string Folder() const { return Scratch() + "/Glorp/"; }
};

// The description box on the left, the high-score box on the right.
const Points DESCRIPTION = Grid(20, 240, 175, 480, 7);
const Points SCORES = Grid(630, 240, 780, 545, 8);

TEST_F(MainMenuWindowTest, PickersChangeWhatTheMenuShows)
{
    std::vector<std::string> description = Now(DESCRIPTION);
    std::vector<std::string> scores = PixelsOf(window, SCORES);
    EXPECT_FALSE(AllAlike(description)) << "the description box has its texts";
    EXPECT_FALSE(AllAlike(scores)) << "single player: the table's rows";

    // The mode picker's right arrow: Armageddon's texts.
    Click(523, 460);
    std::vector<std::string> armageddon = WaitForPixelsChange(window, DESCRIPTION, description);
    EXPECT_NE(armageddon, description);

    // The player picker's right arrow: multiplayer has no table.
    Click(523, 400);
    std::vector<std::string> multi = WaitForPixelsChange(window, SCORES, scores);
    EXPECT_NE(multi, scores);
    EXPECT_NE(PixelsOf(window, DESCRIPTION), armageddon) << "now Spider's texts";

    // And back: single player brings Armageddon back, with its table.
    Click(523, 400);
    EXPECT_EQ(WaitForPixels(window, DESCRIPTION, armageddon), armageddon);
    EXPECT_EQ(WaitForPixels(window, SCORES, scores), scores);

    Quit();
}

// A wheel tick over a button or a picker clicks nothing: the next click
// finds the menu as it was.
TEST_F(MainMenuWindowTest, WheelTicksClickNothing)
{
    Pixels single = WaitForSteady(DESCRIPTION);
    Click(523, 460);  // the mode picker's right arrow: Armageddon
    WaitForPixelsChange(window, DESCRIPTION, single);
    Pixels armageddon = WaitForSteady(DESCRIPTION);
    ASSERT_NE(armageddon, single);
    Click(277, 460);  // and its left arrow: back
    ASSERT_EQ(WaitForPixels(window, DESCRIPTION, single), single);

    // Start Game, Preferences, the difficulty picker and its right arrow.
    const struct {
        int x;
        int y;
        const char* tick;
    } ticks[] = {{400, 270, "click 4"}, {400, 330, "click 5"}, {400, 520, "click 5"}, {523, 520, "click 4"}};
    for (const auto& t : ticks) {
        PointAt(geometry.x + t.x, geometry.y + STRIP + t.y, t.tick);
    }
    // No game, no preferences window, the same difficulty.
    Click(523, 460);
    EXPECT_EQ(WaitForPixels(window, DESCRIPTION, armageddon), armageddon);
    Quit();
}

TEST_F(MainMenuWindowTest, OneWholeSingleGameFromTheMenu)
{
    std::vector<std::string> menu = Now(DESCRIPTION);

    // The start picture begins a Single Game: the heads-up strip on the
    // right, the board on the left, the cannon at the bottom.
    const Points hud = Grid(655, 30, 795, 590, 10);
    const Points board = Grid(30, 40, 620, 480, 20);
    const Points cannon = Grid(240, 470, 410, 560, 6);
    std::vector<std::string> menuHud = PixelsOf(window, hud);
    std::vector<std::string> menuBoard = PixelsOf(window, board);
    Click(400, 270);
    // The loading panel comes first, over the menu, and swallows input; the
    // game takes the pointer to the window's centre once it has begun.
    ASSERT_TRUE(WaitForPointerAt(geometry.x + geometry.width / 2, geometry.y + geometry.height / 2))
        << "the game did not take the pointer";
    std::vector<std::string> gameHud = WaitForPixelsChange(window, hud, menuHud);
    EXPECT_NE(gameHud, menuHud);
    EXPECT_NE(PixelsOf(window, board), menuBoard);
    EXPECT_FALSE(AllAlike(PixelsOf(window, cannon)));

    // Aiming: the barrel follows the mouse.
    Move(100, 300);
    std::vector<std::string> left = WaitForPixelsChange(window, cannon, PixelsOf(window, cannon));
    Move(600, 300);
    std::vector<std::string> right = WaitForPixelsChange(window, cannon, left);
    EXPECT_NE(left, right);

    // A click fires: the piece flies up and sticks, and the count of pieces
    // used in the strip goes up. Until the robot has brought the first piece
    // to the cannon a click fires nothing, so it is given again until one does.
    const Points used = Grid(655, 56, 795, 74, 3);
    std::vector<std::string> usedBefore = PixelsOf(window, used);
    std::vector<std::string> boardBefore = PixelsOf(window, board);
    for (int attempt = 0; attempt < 20 && PixelsOf(window, used) == usedBefore; ++attempt) {
        Shell("xdotool click 1");
        WaitForPixelsChange(window, used, usedBefore, 1500);
    }
    EXPECT_NE(PixelsOf(window, used), usedBefore) << "the cannon never fired";
    EXPECT_NE(WaitForPixelsChange(window, board, boardBefore), boardBefore);

    // Escape pauses under the pause menu and Escape resumes.
    const Points panel = Grid(220, 190, 580, 250, 6);
    std::vector<std::string> playing = WaitForSteady(panel);
    PressKeys(window, "Escape");
    WaitForPixelsChange(window, panel, playing);
    std::vector<std::string> paused = WaitForSteady(panel);
    EXPECT_NE(paused, playing);
    PressKeys(window, "Escape");
    WaitForPixelsChange(window, panel, paused);
    std::vector<std::string> resumed = WaitForSteady(panel);
    EXPECT_NE(resumed, paused);

    // "End Game" from the pause menu ends it and the main menu comes back
    // as it was (no high score to enter).
    PressKeys(window, "Escape");
    WaitForPixelsChange(window, panel, resumed);
    EXPECT_EQ(WaitForSteady(panel), paused);
    Click(400, 343);
    EXPECT_EQ(WaitForPixels(window, DESCRIPTION, menu), menu);

    // Quitting from the menu: status 0 and every data file written.
    Quit();
    const std::pair<const char*, const char*> files[] = {
        {"HighScores.dat", "GHS0"}, {"Profiles.dat", "GPR0"}, {"Progress.dat", "GPG0"}, {"WindowState.dat", "GWS0"}};
    for (const auto& file : files) {
        std::ifstream in(Folder() + file.first, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.substr(0, 4), file.second) << file.first;
    }
}

}  // namespace
