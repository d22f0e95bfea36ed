// The preferences window of the real game: opened from the main menu's
// Preferences and its menu strip, applied and read back after a restart,
// cancelled; and opened over a paused game from the pause menu and from the
// menu strip.

#include <gtest/gtest.h>

#include "GameWindowFixture.h"

namespace {

// Game-area points inside the controls the tests click.
const std::pair<int, int> MENU_PREFERENCES(400, 330);
const std::pair<int, int> GENERAL_TAB(89, 50);
const std::pair<int, int> SOUND_TAB(331, 50);
const std::pair<int, int> PUZZLE_TAB(573, 50);
const std::pair<int, int> PROFILE_BOX(116, 206);
const std::pair<int, int> GEAR_BOX(116, 286);
const std::pair<int, int> MUSIC_SLIDER(380, 206);
const std::pair<int, int> EFFECTS_SLIDER(380, 406);
const std::pair<int, int> MUSIC_TITLE(200, 290);
const std::pair<int, int> OK_BUTTON(640, 453);
const std::pair<int, int> CANCEL_BUTTON(640, 493);
// A place in the window away from every control, where the pointer rests
// before the tests compare what the controls show.
const std::pair<int, int> NOWHERE(420, 545);

const Points WINDOW = Grid(100, 150, 700, 560, 25);
const Points GEAR_BUTTON = Grid(70, 75, 126, 126, 6);
const Points MENU_MUSIC_LABEL = Grid(300, 572, 500, 592, 4);
const Points GEAR_CHECK = Grid(110, 280, 130, 298, 3);
const Points PROFILE_CHECK = Grid(110, 200, 130, 218, 3);
const Points MUSIC_PERCENT = Grid(545, 196, 620, 216, 3);
const Points TITLE_BOX = Grid(150, 282, 470, 302, 5);
const Points PAUSE_PANEL = Grid(220, 190, 580, 250, 6);
const Points BOARD = Grid(30, 40, 620, 480, 20);
// Where the Puzzle page lists the sets.
const Points SET_LIST = Grid(180, 205, 396, 396, 12);
// The strip's Game menu and its Start Game, window pixels.
const int GAME_MENU_X = 35;
const int START_GAME_Y = 36;

class PrefsFromMenuWindowTest : public GameWindowFixture {
protected:
    // What `area` shows with the pointer away from every control.
    Pixels Resting(const Points& area)
    {
        Move(NOWHERE.first, NOWHERE.second);
        return WaitForSteady(area);
    }
    // The settings file once `ready` holds for it, or as it is at the deadline.
    template <typename Ready>
    std::string WaitForSettings(Ready ready)
    {
        std::string bytes;
        PollUntil(CHANGE_DEADLINE, 50, [&] {
            bytes = DataFile("PrefSaver.dat");
            return ready(bytes);
        });
        return bytes;
    }
};

TEST_F(PrefsFromMenuWindowTest, OkFromTheMenuLastsAcrossARestartAndCancelChangesNothing)
{
    Launch();
    Pixels gearShown = WaitForSteady(GEAR_BUTTON);
    Pixels labelBefore = Now(MENU_MUSIC_LABEL);

    // The menu's Preferences opens the window on its General page.
    ClickAndWait(MENU_PREFERENCES, WINDOW);
    WaitForSteady(WINDOW);
    ClickAndWait(GEAR_BOX, GEAR_CHECK);
    Pixels gearUnchecked = Resting(GEAR_CHECK);

    // The Sound page: a lower music volume and the next music title.
    ClickAndWait(SOUND_TAB, WINDOW);
    ClickAndWait(MUSIC_SLIDER, MUSIC_PERCENT);
    ClickAndWait(MUSIC_TITLE, TITLE_BOX);
    Pixels percent = Now(MUSIC_PERCENT);
    Pixels title = Now(TITLE_BOX);

    // OK: the menu hides its gear button and names the new title at once,
    // and the file holds the settings.
    ClickOn(OK_BUTTON);
    Pixels gearHidden = WaitForPixelsChange(window, GEAR_BUTTON, gearShown);
    EXPECT_NE(gearHidden, gearShown) << "the gear button stayed";
    Pixels label = WaitForPixelsChange(window, MENU_MUSIC_LABEL, labelBefore);
    EXPECT_NE(label, labelBefore) << "the menu's music label kept the old title";
    std::string written = WaitForSettings([](const std::string& bytes) { return StoredSetting(bytes, 4) == 0; });
    EXPECT_EQ(written.substr(0, 5), "PRF17");
    EXPECT_EQ(StoredSetting(written, 4), 0);
    int volume = StoredSetting(written, 12);
    EXPECT_GT(volume, 0);
    EXPECT_LT(volume, 100);
    Quit();
    written = DataFile("PrefSaver.dat");

    // Started again: the menu comes up without its gear and with the new
    // title (centred now, where OK left the label in its place), and the
    // window, opened from the strip's Preferences > General... this time,
    // shows the stored settings.
    Launch();
    EXPECT_EQ(WaitForSteady(GEAR_BUTTON), gearHidden);
    label = Now(MENU_MUSIC_LABEL);
    EXPECT_NE(label, labelBefore);
    Pixels menu = Now(WINDOW);
    ChooseFromStrip(178, 36);
    ASSERT_NE(WaitForPixelsChange(window, WINDOW, menu), menu) << "no preferences window from the strip";
    EXPECT_EQ(Resting(GEAR_CHECK), gearUnchecked);
    // A change that Cancel is to forget.
    ClickAndWait(GEAR_BOX, GEAR_CHECK);
    ClickAndWait(SOUND_TAB, WINDOW);
    EXPECT_EQ(Now(MUSIC_PERCENT), percent);
    EXPECT_EQ(Now(TITLE_BOX), title);

    // Cancel leaves the file and the menu as they were.
    Pixels open = Now(WINDOW);
    ClickOn(CANCEL_BUTTON);
    EXPECT_NE(WaitForPixelsChange(window, WINDOW, open), open) << "the window stayed";
    EXPECT_EQ(WaitForSteady(GEAR_BUTTON), gearHidden);
    EXPECT_EQ(Now(MENU_MUSIC_LABEL), label);
    EXPECT_EQ(DataFile("PrefSaver.dat"), written);
    Quit();
    EXPECT_EQ(DataFile("PrefSaver.dat"), written);
}

TEST_F(PrefsFromMenuWindowTest, OpensOverAPausedGameFromThePauseMenuAndTheStrip)
{
    Launch();
    const Points board = Grid(30, 40, 620, 480, 20);
    Pixels menu = Now(board);
    Click(400, 270);
    ASSERT_NE(WaitForPixelsChange(window, board, menu), menu) << "no game started";
    Pixels playing = WaitForSteady(PAUSE_PANEL);
    PressKeys(window, "Escape");
    WaitForPixelsChange(window, PAUSE_PANEL, playing);
    Pixels paused = WaitForSteady(PAUSE_PANEL);
    ASSERT_NE(paused, playing) << "no pause menu";
    std::string before = DataFile("PrefSaver.dat");

    // The pause menu's Preferences: the General page; Cancel goes back to
    // the pause menu and writes nothing.
    ClickAndWait({400, 305}, WINDOW);
    Pixels general = WaitForSteady(WINDOW);
    ClickAndWait(PROFILE_BOX, PROFILE_CHECK);
    ClickOn(CANCEL_BUTTON);
    EXPECT_EQ(WaitForPixels(window, PAUSE_PANEL, paused), paused) << "not back on the pause menu";
    EXPECT_EQ(DataFile("PrefSaver.dat"), before);

    // The strip's Preferences > Sound... opens the window on its Sound
    // page; OK keeps a lower effects volume and the game stays paused.
    Pixels pausedGame = Now(WINDOW);
    ChooseFromStrip(120, 80);
    WaitForPixelsChange(window, WINDOW, pausedGame);
    Pixels sound = WaitForSteady(WINDOW);
    EXPECT_NE(sound, pausedGame) << "no window";
    EXPECT_NE(sound, general) << "not the Sound page";
    ClickAndWait(EFFECTS_SLIDER, WINDOW);
    ClickOn(OK_BUTTON);
    EXPECT_EQ(WaitForPixels(window, PAUSE_PANEL, paused), paused) << "not back on the pause menu";
    std::string written = WaitForSettings([](const std::string& bytes) {
        int volume = StoredSetting(bytes, 13);
        return volume > 0 && volume < 100;
    });
    EXPECT_EQ(StoredSetting(written, 0), 0) << "the cancelled profile warning";
    int volume = StoredSetting(written, 13);
    EXPECT_GT(volume, 0);
    EXPECT_LT(volume, 100);
    Quit();
}

// A game started from the strip under the window takes the window away: it
// belongs to the screen that was left, and nothing of it is drawn over the
// next one or outlives the art it draws with.
TEST_F(PrefsFromMenuWindowTest, AGameStartedFromTheStripClosesTheWindow)
{
    Launch();
    Pixels menu = WaitForSteady(SET_LIST);
    ClickAndWait(MENU_PREFERENCES, WINDOW);
    ClickAndWait(PUZZLE_TAB, WINDOW);
    ASSERT_NE(WaitForSteady(SET_LIST), menu) << "no Puzzle page";

    for (int game = 0; game < 2; ++game) {
        SCOPED_TRACE(game);
        Pixels before = Now(BOARD);
        ChooseFromStrip(GAME_MENU_X, START_GAME_Y);
        ASSERT_NE(WaitForPixelsChange(window, BOARD, before), before) << "no game started";
        // Paused and ended at once: no score, straight back to the menu.
        Pixels playing = WaitForSteady(PAUSE_PANEL);
        PressKeys(window, "Escape");
        ASSERT_NE(WaitForPixelsChange(window, PAUSE_PANEL, playing), playing) << "no pause menu";
        WaitForSteady(PAUSE_PANEL);
        PressKeys(window, "e");
        EXPECT_EQ(WaitForPixels(window, SET_LIST, menu), menu) << "something of the window is still drawn";
        WaitForTheMenu();
    }
    Quit();
}

}  // namespace
