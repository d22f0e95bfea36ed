// The two-player modes from the real main menu: a Spider game whose spider
// the second player moves with the keyboard.

#include <gtest/gtest.h>

#include "GameWindowFixture.h"

namespace {

const Points DESCRIPTION = Grid(20, 240, 175, 480, 7);
const Points BOARD = Grid(30, 40, 620, 480, 20);

class ModesWindowTest : public GameWindowFixture {
protected:
    // The menu's player picker from single to multiplayer, whose first
    // mode is Spider, then the start picture.
    void StartSpiderGame()
    {
        Pixels single = Now(DESCRIPTION);
        Click(523, 400);
        ASSERT_NE(WaitForPixelsChange(window, DESCRIPTION, single), single);
        Pixels menu = Now(BOARD);
        Click(400, 270);
        ASSERT_NE(WaitForPixelsChange(window, BOARD, menu), menu) << "no game started";
    }
};

TEST_F(ModesWindowTest, SpiderMovesWithTheKeyboard)
{
    Launch();
    StartSpiderGame();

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
