#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InputValues.h"
#include "game/GameplayFixture.h"
#include "game/PauseMenu.h"
#include "gw/GWButton.h"
#include "gw/GWLabel.h"
#include "prefs/GamePreferenceServices.h"
#include "prefs/PreferenceWindow.h"
#include "prefs/SoundPref.h"

namespace {

// The window over a paused game, opened as the player opens it there.
class PausedGamePrefsTest : public GameplayFixture {
protected:
    PausedGamePrefsTest()
    {
        store->SetServices(&prefs);
        Enter(MODE_SINGLE_GAME);
        // As the switch into the game tells the store.
        store->SetGameState(state.get());
        RunFrames(600);
        KeyRelease(KEY_P);
    }
    ~PausedGamePrefsTest() override
    {
        prefs.GetWindow()->Hide();
        store->SetServices(&services);
    }
    void ClickButton(GWButton* button)
    {
        Click(static_cast<int>(button->GetPosition().x + 5), static_cast<int>(button->GetPosition().y + 5));
    }

    GamePreferenceServices prefs{&app};
};

TEST_F(PausedGamePrefsTest, ThePauseMenusKeyOpensTheWindowAndOkLeavesTheChosenMusicPausedUnderTheMenu)
{
    ASSERT_TRUE(state->IsPaused());
    KeyRelease(KEY_R);
    PreferenceWindow* window = prefs.GetWindow();
    ASSERT_TRUE(window->IsShown());
    // Keys reach neither the game nor its pause menu while the window shows.
    EXPECT_TRUE(KeyRelease(KEY_ESCAPE));
    EXPECT_TRUE(state->IsPaused());
    EXPECT_TRUE(window->IsShown());

    store->Show(PREFERENCE_TAB_PUZZLE);
    graphics.Clear();
    app.GetStacks().DispatchRepaint(&app, &graphics);
    EXPECT_NE(graphics.FindText(IN_GAME_PREF_MSG), nullptr);

    // The next title after "Random".
    store->Show(PREFERENCE_TAB_SOUND);
    GWLabel* title = window->GetSoundPref()->GetMusicLabel();
    Click(static_cast<int>(title->GetPosition().x + 5), static_cast<int>(title->GetPosition().y + 5));
    store->ChangePreferenceVar(PREF_DANGER_FLASH, 0);
    music.calls.clear();
    ClickButton(window->GetOkButton());
    Frame();
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(store->GetPreferenceVar(PREF_DANGER_FLASH), 0);
    EXPECT_EQ(music.calls,
              (std::vector<std::string>{"StopStream", "PlayStream BGM/Rumo's Glide.ogg loop", "PauseStream"}));
    // Back under the pause menu, which still takes its keys.
    EXPECT_TRUE(state->IsPaused());
    EXPECT_TRUE(state->GetPauseMenu()->IsShown());
    KeyRelease(KEY_ESCAPE);
    EXPECT_FALSE(state->IsPaused());
}

}  // namespace
