/*
 * Drives the pause menu through a real gameplay state: each test starts in a running single game,
 * and most pause it with P and then send keys or clicks. Results are read from the state and from
 * the fakes, which record opened windows, stop requests and captures. One test shows a menu of its
 * own to check what its destructor removes.
 */
#include <gtest/gtest.h>

#include "app/InputValues.h"
#include "board/GameModel.h"
#include "game/GameplayFixture.h"
#include "game/PauseMenu.h"
#include "gw/GWButton.h"
#include "gw/GWPanel.h"

namespace {

class PauseMenuTest : public GameplayFixture {
protected:
    PauseMenuTest()
    {
        Enter(MODE_SINGLE_GAME);
        RunFrames(600);
    }

    // Pauses as the player does: P released during play.
    void PauseByKey()
    {
        KeyRelease(KEY_P);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's
        // later checks still run.
        ASSERT_TRUE(state->IsPaused());
    }
};

}  // namespace

TEST_F(PauseMenuTest, KeysActOnReleaseAndNeverReachTheGame)
{
    struct Case {
        KeyCode key;
        bool paused;     // after the release
        bool ended;
        int windows;     // preferences windows opened (on their first tab)
        int stops;
    };
    // Q has no button: its release must still count as handled and change nothing.
    const Case cases[] = {
        {KEY_ESCAPE, false, false, 0, 0},
        {KEY_P, false, false, 0, 0},
        {KEY_R, true, false, 1, 0},
        {KEY_E, false, true, 0, 0},
        {KEY_X, true, false, 0, 1},
        {KEY_Q, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Each key gets a new game, since E ends the one it is pressed in. The stop count cannot
        // be cleared like the window calls, so it is compared with its value at the start of the
        // case.
        state->Deactivate(&app);
        Enter(MODE_SINGLE_GAME);
        RunFrames(600);
        services.windowCalls.clear();
        int stops = app.GetStopCount();
        PauseByKey();
        app.GetStacks().DispatchKeyPressed(&app, c.key, 0, KEYMOD_NONE);
        EXPECT_TRUE(state->IsPaused());  // presses do nothing
        // The release that resumes is swallowed by the menu's panel even
        // though it leaves the stack: the game does not pause again.
        EXPECT_TRUE(KeyRelease(c.key));
        EXPECT_EQ(state->IsPaused(), c.paused);
        EXPECT_EQ(state->IsGameEnded(), c.ended);
        EXPECT_EQ(state->GetPauseMenu()->IsShown(), c.paused);
        EXPECT_EQ(services.windowCalls.size(), static_cast<size_t>(c.windows));
        EXPECT_EQ(app.GetStopCount() - stops, c.stops);
        EXPECT_EQ(app.GetCaptureCount(), c.paused ? 0 : 1);
    }
}

TEST_F(PauseMenuTest, FourButtonsInAColumnAtTheScreensCentre)
{
    PauseByKey();
    GWPanel* panel = state->GetPauseMenu()->GetPanel();
    EXPECT_TRUE(panel->IsExclusive());
    const char* const texts[] = {"Resume Game (Esc)", "Preferences (R)", "End Game (E)", "Exit Program (X)"};
    // The first button is centred on this line, about 266.7, and the others follow below it, one
    // height plus the spacing apart.
    float y = 600 / 2.25f;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(texts[i]);
        // The fake font is 7 pixels a character; each bar adds two caps.
        float width = 7.0f * static_cast<float>(std::string(texts[i]).size()) + 2 * FakeTheme::BUTTON_CAP_WIDTH;
        float height = FakeTheme::BUTTON_HEIGHT;
        if (i == 0) {
            y -= 0.5f * height;
        }
        // Probes 2 pixels below the expected top, so that cutting y to a whole number cannot miss
        // the button.
        GWButton* button = dynamic_cast<GWButton*>(panel->FindControlAt(400, static_cast<int>(y) + 2));
        ASSERT_NE(button, nullptr);
        EXPECT_STREQ(button->GetText().GetText(), texts[i]);
        EXPECT_EQ(button->GetSize(), Size(width, height));
        EXPECT_EQ(button->GetPosition(), Vec3(400 - 0.5f * width, y, 0));
        y += height + PauseMenu::BUTTON_SPACING;
    }
    graphics.Clear();
    app.GetStacks().DispatchRepaint(&app, &graphics);
    std::vector<DrawRecord> picture = DrawsOf(IMAGE_GAME_PAUSED);
    ASSERT_EQ(picture.size(), 1u);
    EXPECT_EQ(picture[0].anchor, Vec3(-250, -250, 0));
}

TEST_F(PauseMenuTest, ButtonsActLikeTheirKeys)
{
    PauseByKey();
    GWPanel* panel = state->GetPauseMenu()->GetPanel();
    // Scans down the middle column for the button with this text and returns a point 5 pixels
    // below its top edge. If there is none, the point is off the screen and the check after the
    // click fails.
    auto centreOf = [&](const char* text) {
        for (int y = 0; y < 600; ++y) {
            GWButton* button = dynamic_cast<GWButton*>(panel->FindControlAt(400, y));
            if (button != nullptr && button->GetText() == text) {
                return Vec3(400, button->GetPosition().y + 5, 0);
            }
        }
        return Vec3(-1, -1, 0);
    };
    // Preferences and Exit leave the menu up, so they can be clicked in a row. Resume closes it,
    // so the game is paused again for End Game.
    Vec3 prefs = centreOf("Preferences (R)");
    Click(static_cast<int>(prefs.x), static_cast<int>(prefs.y));
    EXPECT_EQ(services.windowCalls, std::vector<std::string>{"Show"});
    Vec3 exit = centreOf("Exit Program (X)");
    Click(static_cast<int>(exit.x), static_cast<int>(exit.y));
    EXPECT_EQ(app.GetStopCount(), 1);
    Vec3 resume = centreOf("Resume Game (Esc)");
    Click(static_cast<int>(resume.x), static_cast<int>(resume.y));
    EXPECT_FALSE(state->IsPaused());

    PauseByKey();
    Vec3 end = centreOf("End Game (E)");
    Click(static_cast<int>(end.x), static_cast<int>(end.y));
    EXPECT_FALSE(state->IsPaused());
    EXPECT_TRUE(state->IsGameEnded());
}

TEST_F(PauseMenuTest, AClickBesideTheButtonsReachesNothing)
{
    PauseByKey();
    // The exclusive panel takes the click even where it has no control; otherwise it would reach
    // the game below and load the barrel.
    EXPECT_TRUE(Click(20, 20));
    EXPECT_TRUE(state->IsPaused());
    EXPECT_FALSE(state->GetModel()->IsBarrelLoaded());
    EXPECT_TRUE(services.windowCalls.empty());
    EXPECT_EQ(app.GetStopCount(), 0);
}

TEST_F(PauseMenuTest, DestroyingAShownMenuTakesItsHandlersOff)
{
    size_t draws = app.GetStacks().GetDrawHandlers().size();
    size_t inputs = app.GetStacks().GetInputHandlers().size();
    {
        // Destroyed while still shown, with no call to hide it. Handlers left on the stacks would
        // belong to a menu that no longer exists.
        PauseMenu menu(&app, state.get());
        menu.Show();
        EXPECT_EQ(app.GetStacks().GetDrawHandlers().size(), draws + 2);
        EXPECT_EQ(app.GetStacks().GetInputHandlers().size(), inputs + 2);
    }
    EXPECT_EQ(app.GetStacks().GetDrawHandlers().size(), draws);
    EXPECT_EQ(app.GetStacks().GetInputHandlers().size(), inputs);
}
