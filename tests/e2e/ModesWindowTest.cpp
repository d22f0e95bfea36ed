// The two-player modes from the real main menu: a tournament set up, aborted
// and its results shown; a Spider game whose spider the second player
// moves with the keyboard.

#include <cstdio>

#include <gtest/gtest.h>

#include "GameWindowFixture.h"

namespace {

const Points DESCRIPTION = Grid(20, 240, 175, 480, 7);
const Points BOARD = Grid(30, 40, 620, 480, 20);
const Points SETUP_DIALOG = Grid(320, 240, 480, 380, 8);
const Points PAUSE_PANEL = Grid(220, 190, 580, 250, 6);

// The table's rows are white text on its blue.
bool HasWhiteText(const Pixels& pixels)
{
    for (const std::string& pixel : pixels) {
        int r = 0;
        int g = 0;
        int b = 0;
        if (std::sscanf(pixel.c_str(), "%d,%d,%d", &r, &g, &b) == 3 && r > 200 && g > 200 && b > 200) {
            return true;
        }
    }
    return false;
}

class ModesWindowTest : public GameWindowFixture {
protected:
    // The player picker from single to multiplayer, whose first mode is
    // Spider; the description box then.
    Pixels ChooseMultiplayer()
    {
        Pixels single = Now(DESCRIPTION);
        Click(523, 400);
        Pixels multi = WaitForPixelsChange(window, DESCRIPTION, single);
        EXPECT_NE(multi, single);
        return multi;
    }
    // A click that starts a game: the board is drawn.
    void StartGameWith(int x, int y)
    {
        Pixels before = Now(BOARD);
        Click(x, y);
        ASSERT_NE(WaitForPixelsChange(window, BOARD, before), before) << "no game started";
    }
};

TEST_F(ModesWindowTest, AbortedTournamentShowsItsResultsAndGoesBackToTheMenu)
{
    Launch();
    // Multiplayer, then the mode picker from Spider to Tournament.
    Pixels spider = ChooseMultiplayer();
    Click(523, 460);
    Pixels tournament = WaitForPixelsChange(window, DESCRIPTION, spider);
    ASSERT_NE(tournament, spider);

    // Start asks for the setup: two players and three rounds as offered.
    Pixels menu = Now(SETUP_DIALOG);
    Click(400, 270);
    ASSERT_NE(WaitForPixelsChange(window, SETUP_DIALOG, menu), menu) << "no setup dialog";
    StartGameWith(434, 343);  // "Play"

    Pixels playing = WaitForSteady(PAUSE_PANEL);
    PressKeys(window, "Escape");
    WaitForPixelsChange(window, PAUSE_PANEL, playing);
    Pixels paused = WaitForSteady(PAUSE_PANEL);
    ASSERT_NE(paused, playing) << "no pause menu";
    // Aborted from the pause menu: the results table, one row per player
    // and none more, and "Back To Menu".
    const Points backButton = Grid(525, 455, 650, 475, 5);
    Pixels pausedButton = Now(backButton);
    PressKeys(window, "e");
    Pixels button = WaitForPixelsChange(window, backButton, pausedButton);
    ASSERT_NE(button, pausedButton) << "no results table";
    WaitForSteady(backButton);
    EXPECT_TRUE(HasWhiteText(Now(Grid(70, 165, 160, 180, 2)))) << "no Player 1 row";
    EXPECT_TRUE(HasWhiteText(Now(Grid(70, 200, 160, 215, 2)))) << "no Player 2 row";
    EXPECT_FALSE(HasWhiteText(Now(Grid(70, 235, 160, 250, 2)))) << "a third row";

    // Back on the menu, still in Tournament mode.
    Click(587, 464);
    EXPECT_EQ(WaitForPixels(window, DESCRIPTION, tournament), tournament) << "not back on the menu";
    Quit();
}

TEST_F(ModesWindowTest, SpiderMovesWithTheKeyboard)
{
    Launch();
    ChooseMultiplayer();
    StartGameWith(400, 270);

    // The spider starts below the pieces at the left end of their first
    // empty row; the cell to its right is plain web.
    const Points spider = Grid(24, 288, 50, 310, 3);
    const Points right = Grid(58, 288, 88, 310, 3);
    Pixels web = WaitForSteady(right);
    Pixels standing = Now(spider);

    // The cursor steps right: the spider spins its strand towards it.
    PressKeys(window, "Right");
    Pixels strand = WaitForPixelsChange(window, right, web);
    EXPECT_NE(strand, web) << "no strand towards the cursor";

    // Space sends the spider there: it leaves its cell and stands in the
    // next one.
    PressKeys(window, "space");
    EXPECT_NE(WaitForPixelsChange(window, spider, standing), standing) << "the spider stayed";
    Pixels arrived = WaitForSteady(right);
    EXPECT_NE(arrived, web);
    EXPECT_NE(arrived, strand);

    Quit();
}

}  // namespace
