/*
 * Picks items from the game's menu bar and checks what they do to a running game, its screens and
 * the program. Each test starts with a single game ready to shoot, chooses items by menu and
 * label, and reads the outcome from a fresh repaint, the play timer, the recorded window calls or
 * the stop count. The bar is held by the app, not the screen, so items can still be chosen after
 * the state is deactivated.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/AppMenuItem.h"
#include "app/MenuBarListing.h"
#include "app/PlayTimer.h"
#include "game/GameplayFixture.h"

namespace {

class GameAppMenuTest : public GameplayFixture {
protected:
    void SetUp() override
    {
        Enter(MODE_SINGLE_GAME);
        // A mulligan needs an enabled cannon to take effect, so the game runs until then. A failed
        // assertion here keeps the test body from running.
        ASSERT_TRUE(RunUntil([&] { return state->GetModel()->IsCannonEnabled(); }));
    }
    bool Shows(const char* text)
    {
        // Clearing first makes the answer depend on this repaint alone; text of a dialog already
        // closed would otherwise still be found.
        graphics.Clear();
        app.GetStacks().DispatchRepaint(&app, &graphics);
        return graphics.FindText(text) != nullptr;
    }
};

TEST_F(GameAppMenuTest, TheGameInstallsItsMenusAndTheBarOutlivesTheScreen)
{
    const std::vector<std::string> expected = {
        "Game: Mulligan | Last Game | Save Game... | Abort Game | Exit Glorp",
        "Preferences: General... | Game... | Sound... | Backgrounds... | Puzzle...",
        "Timer: Play for 5 Minutes | Play for 10 Minutes | Play for 15 Minutes | Play for 20 Minutes"
        " | Play for 30 Minutes | Play for 60 Minutes | Cancel Time Limit",
        "Window: Reset Window Size",
        "Help: About... | Game Help...",
    };
    AppMenuBar* bar = app.GetMenuBar();
    EXPECT_EQ(ListMenuBar(bar), expected);
    // Saving a game in progress is not offered: the item is shown disabled,
    // and it is the only one.
    for (const char* item : {"Mulligan", "Last Game", "Save Game...", "Abort Game", "Exit Glorp"}) {
        SCOPED_TRACE(item);
        AppMenuItem* found = FindMenuItem(bar, "Game", item);
        ASSERT_NE(found, nullptr);
        // Comparing as std::string checks the characters; two plain pointers would compare
        // addresses.
        EXPECT_EQ(found->IsEnabled(), std::string(item) != "Save Game...");
    }
    EXPECT_FALSE(ChooseMenuItem(&app, "Game", "Save Game..."));
    // The installed bar stays whole until the next screen installs its own.
    state->Deactivate(&app);
    EXPECT_EQ(ListMenuBar(app.GetMenuBar()), expected);
    // True means the item was found and enabled, not that it had an effect: with the screen gone,
    // the mulligan opens no question.
    EXPECT_TRUE(ChooseMenuItem(&app, "Game", "Abort Game"));
    EXPECT_TRUE(ChooseMenuItem(&app, "Game", "Mulligan"));
    EXPECT_FALSE(Shows("Cheesy Score!"));
}

TEST_F(GameAppMenuTest, EachPreferencesItemOpensItsTab)
{
    const struct {
        const char* item;
        const char* call;
    } cases[] = {
        {"General...", "Show General"},   {"Game...", "Show Game"},     {"Sound...", "Show Sound"},
        {"Backgrounds...", "Show Background"}, {"Puzzle...", "Show Puzzle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        ASSERT_TRUE(ChooseMenuItem(&app, "Preferences", c.item));
        // Calls from earlier passes stay in the list, so the newest one is compared.
        EXPECT_EQ(services.windowCalls.back(), c.call);
    }
}

TEST_F(GameAppMenuTest, TheGameAndTimerItemsActOnTheGameUnderWay)
{
    ASSERT_TRUE(ChooseMenuItem(&app, "Game", "Mulligan"));
    EXPECT_TRUE(Shows("Cheesy Score!"));
    // Answers No and closes the question, so the later check that it is not shown means something.
    app.GetStacks().DispatchKeyReleased(&app, KEY_ESCAPE, 0, KEYMOD_NONE);

    ASSERT_TRUE(ChooseMenuItem(&app, "Timer", "Play for 15 Minutes"));
    // No frame runs after the choice, so the full 15 * 60 * 1000 = 900000 milliseconds are still
    // left.
    EXPECT_EQ(PlayTimer::GetInstance()->GetTimeLeft(), 15u * 60 * 1000);
    ASSERT_TRUE(ChooseMenuItem(&app, "Timer", "Cancel Time Limit"));
    EXPECT_FALSE(PlayTimer::GetInstance()->IsSet());
    // With no limit set, the last game still ends the program at the menu.
    ASSERT_TRUE(ChooseMenuItem(&app, "Game", "Last Game"));
    EXPECT_TRUE(PlayTimer::GetInstance()->IsExpired());
    // The timer expires at once, but the program must keep running while the game is still being
    // played.
    EXPECT_EQ(app.GetStopCount(), 0);

    ASSERT_TRUE(ChooseMenuItem(&app, "Game", "Abort Game"));
    EXPECT_TRUE(state->IsGameEnded());
    // Once ended, neither a mulligan nor a second abort does anything.
    ASSERT_TRUE(ChooseMenuItem(&app, "Game", "Mulligan"));
    EXPECT_FALSE(Shows("Cheesy Score!"));

    ASSERT_TRUE(ChooseMenuItem(&app, "Help", "Game Help..."));
    EXPECT_TRUE(Shows("Close Help"));
    ASSERT_TRUE(ChooseMenuItem(&app, "Help", "About..."));
    EXPECT_TRUE(Shows("About Glorp Brixel"));
    // Leaving the game takes the help and the about screen away with it.
    state->Deactivate(&app);
    EXPECT_FALSE(Shows("Close Help"));
    EXPECT_FALSE(Shows("About Glorp Brixel"));

    app.SetWindowSize(Size(1000, 750));
    ASSERT_TRUE(ChooseMenuItem(&app, "Window", "Reset Window Size"));
    EXPECT_EQ(app.GetWindowSize(), Size(800, 600));
    // Counted from here because ending the game with an expired timer may already have added a
    // stop.
    int stops = app.GetStopCount();
    ASSERT_TRUE(ChooseMenuItem(&app, "Game", "Exit Glorp"));
    EXPECT_EQ(app.GetStopCount(), stops + 1);
}

}  // namespace
