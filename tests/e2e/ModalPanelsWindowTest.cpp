// The panels that fill most of the screen (the preferences window and the
// About screen, over the main menu and over a game) hide the screen beneath
// whole: the margins they leave show the veil and nothing of what lay across
// their edges.

#include <gtest/gtest.h>

#include "GameWindowFixture.h"

namespace {

const std::pair<int, int> MENU_START(400, 270);
const std::pair<int, int> MENU_PREFERENCES(400, 330);
const std::pair<int, int> CANCEL_BUTTON(640, 493);
const char* const HELP_ABOUT = "F10 Left Return";
const std::string VEIL = "14,20,48";

// Outside every such panel: the left and top margins. Beside the
// preferences window's tabs, where the HUD's pieces count was cut off, and
// below it, where the menu's music label was; right of the About screen,
// where the HUD's titles were.
const Points LEFT_MARGIN = Grid(2, 60, 44, 560, 12);
const Points TOP_MARGIN = Grid(60, 2, 760, 38, 12);
const Points BESIDE_THE_TABS = Grid(690, 44, 796, 64, 4);
const Points BELOW_THE_PREFERENCES = Grid(260, 582, 540, 598, 4);
const Points RIGHT_OF_ABOUT = Grid(774, 60, 798, 540, 6);
const Points BOARD = Grid(30, 40, 620, 480, 20);
// The menu's description box, which nothing animates.
const Points DESCRIPTION = Grid(20, 240, 180, 560, 16);
const Points PAUSE_PANEL = Grid(220, 190, 580, 250, 6);

class ModalPanelsWindowTest : public GameWindowFixture {
protected:
    // Waits for the veil over every point of the areas and checks it.
    void ExpectVeiled(std::initializer_list<const Points*> areas)
    {
        for (const Points* area : areas) {
            const Pixels shown = WaitForPixels(window, *area, Pixels(area->size(), VEIL));
            EXPECT_EQ(shown, Pixels(area->size(), VEIL));
        }
    }
};

TEST_F(ModalPanelsWindowTest, NothingOfTheScreenBeneathShowsAroundThem)
{
    Launch();
    Pixels menu = WaitForSteady(DESCRIPTION);
    ClickOn(MENU_PREFERENCES);
    ExpectVeiled({&LEFT_MARGIN, &TOP_MARGIN, &BESIDE_THE_TABS, &BELOW_THE_PREFERENCES});
    ClickOn(CANCEL_BUTTON);
    EXPECT_EQ(WaitForPixels(window, DESCRIPTION, menu), menu) << "the menu did not come back whole";

    PressKeys(window, HELP_ABOUT);
    ExpectVeiled({&LEFT_MARGIN, &TOP_MARGIN, &RIGHT_OF_ABOUT});
    PressKeys(window, "space");
    EXPECT_EQ(WaitForPixels(window, DESCRIPTION, menu), menu) << "the About screen stayed";

    // Over a paused game: the preferences from the pause menu's R key.
    menu = Now(BOARD);
    ClickOn(MENU_START);
    ASSERT_NE(WaitForPixelsChange(window, BOARD, menu), menu) << "no game started";
    const Pixels playing = WaitForSteady(PAUSE_PANEL);
    PressKeys(window, "Escape");
    ASSERT_NE(WaitForPixelsChange(window, PAUSE_PANEL, playing), playing) << "no pause menu";
    PressKeys(window, "r");
    ExpectVeiled({&LEFT_MARGIN, &BESIDE_THE_TABS});
    Quit();
}

}  // namespace
