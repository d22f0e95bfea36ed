// The main menu's menu bar: its exact menus, installed on every visit, and
// what each item does to the menu, its dialogs and the records.
#include <gtest/gtest.h>

#include "app/AppMenuBar.h"
#include "app/MenuBarListing.h"
#include "app/PlayTimer.h"
#include "gw/GWButton.h"
#include "gw/GWComboMenuOption.h"
#include "mmenu/CustomSetupDialog.h"
#include "mmenu/GameNumDialog.h"
#include "mmenu/MainMenuFixture.h"
#include "mmenu/TourneySetupDialog.h"
#include "records/GlorpProfile.h"
#include "records/ProfileManager.h"

namespace {

// Written in the listing's form: the menu's title, a colon, then the items in order with " | "
// between them and "-" for a separator. The comparison is exact, so a reworded or moved item
// fails.
const char* const GAME_MENU =
    "Game: Start Game | Just One More Game | Replay Last Game | Select Game Number... | - | Clear High Scores"
    " | Clear Cheesy Scores";
const char* const MODE_MENU =
    "Mode: Single Game | Puzzle | Journey | Armageddon | - | Spider | Tournament | - | Child | Easy | Medium | Hard"
    " | Evil | Custom | - | Custom Setup...";
const char* const PREFERENCES_MENU = "Preferences: General... | Puzzle... | Game... | Sound... | Background...";
const char* const TIMER_MENU =
    "Timer: Play for 5 Minutes | Play for 10 Minutes | Play for 15 Minutes | Play for 20 Minutes"
    " | Play for 30 Minutes | Play for 60 Minutes | - | Cancel Time Limit";
const char* const WINDOW_MENU = "Window: Reset Window Size";
const char* const HELP_MENU = "Help: About... | Game Help...";

// The profile manager and the play timer are single instances that outlive a test, so they are put
// back around it; otherwise a profile or an expired timer would leak into the next one.
class MainMenuAppMenuTest : public MainMenuFixture {
protected:
    MainMenuAppMenuTest() { profiles->ClearProfiles(); }
    ~MainMenuAppMenuTest() override
    {
        profiles->ClearProfiles();
        PlayTimer::GetInstance()->Reset();
    }

    // Initialised before the constructor's body runs, which already uses it.
    ProfileManager* profiles = ProfileManager::GetInstance();

    // The Player menu is the one part that depends on state; the other six are fixed. The order is
    // that of the bar.
    std::vector<std::string> Expected(const std::string& playerMenu)
    {
        return {GAME_MENU, MODE_MENU, PREFERENCES_MENU, playerMenu, TIMER_MENU, WINDOW_MENU, HELP_MENU};
    }
    // True means that the item was found and chosen, not that it had an effect: the last test
    // chooses items that do nothing.
    bool Choose(const char* menu, const char* item) { return ChooseMenuItem(&app, menu, item); }
    // Clears the record and repaints the whole stack, so the answer is about what is on screen now
    // and not about an earlier drawing. It finds text, and thus tells whether a dialog is up.
    bool Shows(const char* text)
    {
        graphics.Clear();
        app.GetStacks().DispatchRepaint(&app, &graphics);
        return graphics.FindText(text) != nullptr;
    }
    // Choosing a start item does not enter the game at once. The pending work has to run until the
    // game is active before the return to the menu can be played.
    void StartAndReturn()
    {
        FinalizeUntil([this] { return game->IsActive(); });
        ReturnFromGame();
    }
};

TEST_F(MainMenuAppMenuTest, EveryVisitInstallsTheBarWithTheProfilesOfThatMoment)
{
    EnterMenu();
    // With no profiles the two separators stand side by side, since nothing is listed between
    // them.
    EXPECT_EQ(ListMenuBar(app.GetMenuBar()), Expected("Player: None | - | - | Show Profile Statistics"));

    // A profile added while the menu is up waits for the next visit; the
    // screen in between had a bar of its own.
    profiles->AddProfile(new GlorpProfile("Amy", 'a', 0, 0));
    profiles->AddProfile(new GlorpProfile("Bo", 'b', 0, 0));
    // The bar was built on entering the menu and does not follow the manager.
    EXPECT_EQ(FindMenuItem(app.GetMenuBar(), "Player", "Amy"), nullptr);
    ASSERT_TRUE(Choose("Game", "Start Game"));
    FinalizeUntil([this] { return game->IsActive(); });
    RefPtr<AppMenuBar> gameBar;
    gameBar.Own(app.CreateMenuBar());
    // Replaces the menu's bar, so the listing after the return can match only if the menu installs
    // its own again.
    app.SetMenuBar(gameBar.Get());
    ReturnFromGame();
    EXPECT_EQ(ListMenuBar(app.GetMenuBar()), Expected("Player: None | - | Amy | Bo | - | Show Profile Statistics"));
}

TEST_F(MainMenuAppMenuTest, GameItemsStartReplayAndNumberGames)
{
    EnterMenu();
    // Before any game the last number is -1, so the replay plays game 0.
    ASSERT_TRUE(Choose("Game", "Replay Last Game"));
    StartAndReturn();
    ASSERT_EQ(game->entries.size(), 1u);
    EXPECT_EQ(game->entries[0].gameNumber, 0);

    ASSERT_TRUE(Choose("Game", "Start Game"));
    StartAndReturn();
    ASSERT_TRUE(Choose("Game", "Replay Last Game"));
    StartAndReturn();
    ASSERT_EQ(game->entries.size(), 3u);
    // The number of the started game is not known beforehand, so the replay is compared with the
    // entry before it. Entry 0 is the replay made before any game.
    EXPECT_EQ(game->entries[2].gameNumber, game->entries[1].gameNumber);
    EXPECT_EQ(game->entries[2].gameMode, MODE_SINGLE_GAME);

    int repaints = app.GetRepaintCount();
    ASSERT_TRUE(Choose("Game", "Select Game Number..."));
    EXPECT_TRUE(state->GetGameNumDialog()->IsShown());
    EXPECT_GT(app.GetRepaintCount(), repaints);
}

TEST_F(MainMenuAppMenuTest, JustOneMoreGameExpiresThePlayTimeEvenWhenTheTournamentIsCancelled)
{
    EnterMenu();
    // Starts from an unset timer, so the expiry must come from the menu item.
    ASSERT_FALSE(PlayTimer::GetInstance()->IsSet());
    ASSERT_TRUE(Choose("Game", "Just One More Game"));
    // Expired as soon as the item is chosen, before the game is active.
    EXPECT_TRUE(PlayTimer::GetInstance()->IsExpired());
    FinalizeUntil([this] { return game->IsActive(); });
    ASSERT_EQ(game->entries.size(), 1u);

    // Cleared so that the second expiry can be told from the first.
    PlayTimer::GetInstance()->Reset();
    ReturnFromGame();
    // In this mode the item opens the tournament setup instead of starting a game, which gives the
    // player a chance to cancel.
    state->SetMode(MODE_TOURNAMENT);
    ASSERT_TRUE(Choose("Game", "Just One More Game"));
    TourneySetupDialog* tourney = state->GetTourneySetupDialog();
    EXPECT_TRUE(tourney->IsShown());
    tourney->GetCancelButton()->Click(&app, MOUSE_LEFT);
    EXPECT_FALSE(tourney->IsShown());
    EXPECT_TRUE(PlayTimer::GetInstance()->IsExpired());
    // Still the one game from the first half: cancelling starts nothing, yet the time limit stays
    // expired.
    EXPECT_EQ(game->entries.size(), 1u);
}

TEST_F(MainMenuAppMenuTest, ClearingAsksFirstThenEmptiesEveryTableOrOnlyTheCheesyEntries)
{
    EnterMenu();
    ScoreTable* table = state->GetMenu()->GetActiveScoreTable();
    // Cy's 900, entered with true as the third argument, is the cheesy score; Dee's 800 is an
    // ordinary one.
    table->RecordScore("Cy", 900, true, false);
    table->RecordScore("Dee", 800, false, false);
    // Goes into the table of another game type, which is not on screen, to show later that
    // clearing reaches beyond the visible table.
    highScores.GetScoreTable(GameType(PLAYER_MULTI, MODE_SPIDER, DIFF_HARD))->RecordScore("Eve", 700, false, false);
    // Seen by their scores: the test package's score box is a few pixels wide.
    ASSERT_TRUE(Shows("900") && Shows("800"));

    // Each item asks; "No" (Escape) keeps every score, "Yes" (Return) clears.
    for (const char* item : {"Clear Cheesy Scores", "Clear High Scores"}) {
        // The cheesy item has to come first: it removes 900 and leaves 800 for the second round.
        // The other way round, nothing would be left for it to clear.
        SCOPED_TRACE(item);
        ASSERT_TRUE(Choose("Game", item));
        EXPECT_TRUE(Shows("Yes") && Shows("No"));
        EXPECT_TRUE(app.IsMenuBarHeld()) << "the bar rests under the question";
        // The question is answered by the release of the key; no press is sent.
        app.GetStacks().DispatchKeyReleased(&app, KEY_ESCAPE, 27, KEYMOD_NONE);
        EXPECT_FALSE(Shows("Yes"));
        EXPECT_FALSE(app.IsMenuBarHeld());
        EXPECT_TRUE(Shows("800"));
        // In the first round 900 survives the refusal. In the second it is already gone, cleared
        // by the first round's "Yes".
        EXPECT_EQ(Shows("900"), std::string(item) == "Clear Cheesy Scores") << "the cheesy one went before";

        ASSERT_TRUE(Choose("Game", item));
        // Taken with the question already open, so the rise must come from the answer.
        int repaints = app.GetRepaintCount();
        app.GetStacks().DispatchKeyReleased(&app, KEY_RETURN, '\r', KEYMOD_NONE);
        EXPECT_GT(app.GetRepaintCount(), repaints);
        EXPECT_FALSE(Shows("900"));
    }
    EXPECT_FALSE(Shows("800"));
    const ScoreTable* spider = highScores.GetScoreTable(GameType(PLAYER_MULTI, MODE_SPIDER, DIFF_HARD));
    // A cleared table is not empty but filled with default entries: "Glorp" with a score of 0
    // stands where Eve's 700 was.
    EXPECT_STREQ(spider->Begin()->name.GetText(), "Glorp") << "every table went";
    EXPECT_EQ(spider->Begin()->score, 0u);
}

TEST_F(MainMenuAppMenuTest, ModeItemsFollowTheSettersRules)
{
    EnterMenu();
    // The rows build on one another, as nothing is reset between them. "Hard" lasts through
    // Spider, Armageddon and Tournament, then Puzzle brings it to Medium. "Evil" during Puzzle is
    // ignored, and after the return to Single Game the difficulty items work again. Spider and
    // Tournament switch to multiplayer, while the next single mode switches back.
    const struct {
        const char* item;
        PlayerMode player;
        GameMode mode;
        DifficultyMode difficulty;
    } steps[] = {
        {"Hard", PLAYER_SINGLE, MODE_SINGLE_GAME, DIFF_HARD},
        {"Spider", PLAYER_MULTI, MODE_SPIDER, DIFF_HARD},
        {"Armageddon", PLAYER_SINGLE, MODE_ARMAGEDDON, DIFF_HARD},
        {"Tournament", PLAYER_MULTI, MODE_TOURNAMENT, DIFF_HARD},
        {"Puzzle", PLAYER_SINGLE, MODE_PUZZLE, DIFF_MEDIUM},
        {"Evil", PLAYER_SINGLE, MODE_PUZZLE, DIFF_MEDIUM},
        {"Journey", PLAYER_SINGLE, MODE_JOURNEY, DIFF_MEDIUM},
        {"Single Game", PLAYER_SINGLE, MODE_SINGLE_GAME, DIFF_MEDIUM},
        {"Child", PLAYER_SINGLE, MODE_SINGLE_GAME, DIFF_CHILD},
        {"Easy", PLAYER_SINGLE, MODE_SINGLE_GAME, DIFF_EASY},
        {"Custom", PLAYER_SINGLE, MODE_SINGLE_GAME, DIFF_CUSTOM},
        {"Medium", PLAYER_SINGLE, MODE_SINGLE_GAME, DIFF_MEDIUM},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.item);
        int repaints = app.GetRepaintCount();
        ASSERT_TRUE(Choose("Mode", step.item));
        EXPECT_GT(app.GetRepaintCount(), repaints);
        EXPECT_EQ(state->GetPlayerMode(), step.player);
        EXPECT_EQ(state->GetMode(), step.mode);
        EXPECT_EQ(state->GetDifficulty(), step.difficulty);
        // The picker on screen must agree with the state, although the change came from the menu
        // and not from the picker.
        EXPECT_EQ(state->GetPlayerCombo()->GetValue(), step.player) << "the pickers follow";
    }
    ASSERT_TRUE(Choose("Mode", "Custom Setup..."));
    EXPECT_TRUE(state->GetCustomSetupDialog()->IsShown());
    // Neither choosing a mode nor opening the custom setup starts a game.
    EXPECT_TRUE(game->entries.empty());
}

TEST_F(MainMenuAppMenuTest, PreferencesItemsOpenTheirTabs)
{
    EnterMenu();
    const struct {
        const char* item;
        const char* call;
    } cases[] = {
        {"General...", "Show General"}, {"Puzzle...", "Show Puzzle"},          {"Game...", "Show Game"},
        {"Sound...", "Show Sound"},     {"Background...", "Show Background"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        ASSERT_TRUE(Choose("Preferences", c.item));
        // The last call recorded must name the tab that belongs to the item just chosen.
        EXPECT_EQ(services.windowCalls.back(), c.call);
    }
}

TEST_F(MainMenuAppMenuTest, PlayerItemsChooseTheProfileAndShowItsStatistics)
{
    // The two numbers are games played and games won: Amy's 1 of 4 gives the 25% expected below,
    // and Bo's 2 of 2 gives 100%.
    profiles->AddProfile(new GlorpProfile("Amy", 'a', 4, 1));
    profiles->AddProfile(new GlorpProfile("Bo", 'b', 2, 2));
    EnterMenu();
    ASSERT_TRUE(Choose("Player", "Show Profile Statistics"));
    EXPECT_TRUE(Shows("No Profile Selected."));
    EXPECT_TRUE(Shows("Error"));
    // With no active profile an error box comes up instead, and no statistics window is counted.
    EXPECT_EQ(state->GetProfileStatCount(), 0u);
    app.GetStacks().DispatchKeyReleased(&app, KEY_RETURN, '\r', KEYMOD_NONE);
    EXPECT_FALSE(Shows("No Profile Selected."));

    ASSERT_TRUE(Choose("Player", "Bo"));
    // Index 1 is the second profile added.
    EXPECT_EQ(profiles->GetActiveProfile(), profiles->GetProfileByIndex(1));
    ASSERT_TRUE(Choose("Player", "Show Profile Statistics"));
    EXPECT_TRUE(Shows("Bo"));
    EXPECT_TRUE(Shows("Win Percentage: 100%"));
    ASSERT_TRUE(Choose("Player", "Amy"));
    ASSERT_TRUE(Choose("Player", "Show Profile Statistics"));
    EXPECT_TRUE(Shows("Win Percentage: 25%"));
    // Choosing another profile leaves Bo's window open beneath Amy's.
    EXPECT_EQ(state->GetProfileStatCount(), 2u);
    // Close deletes the top one; the rest go when the menu is left.
    Click(402, 400);  // the top one's Close (the package's bar images are 1 high)
    // Amy's window, opened last, is the one removed; Bo's text is still drawn.
    EXPECT_EQ(state->GetProfileStatCount(), 1u);
    EXPECT_FALSE(Shows("Win Percentage: 25%"));
    EXPECT_TRUE(Shows("Win Percentage: 100%"));
    ASSERT_TRUE(Choose("Player", "None"));
    EXPECT_EQ(profiles->GetActiveProfile(), nullptr);
    // Bo's window is left open on purpose, to see it go when the menu is left.
    state->StartGame(false);
    FinalizeUntil([this] { return game->IsActive(); });
    EXPECT_EQ(state->GetProfileStatCount(), 0u);
    EXPECT_TRUE(app.GetStacks().GetDrawHandlers().empty());
}

TEST_F(MainMenuAppMenuTest, TimerWindowAndHelpItemsAndTheirScreensGoWithTheVisit)
{
    EnterMenu();
    ASSERT_TRUE(Choose("Timer", "Play for 20 Minutes"));
    // The timer counts in milliseconds: 20 minutes are 1200000.
    EXPECT_EQ(PlayTimer::GetInstance()->GetTimeLeft(), 20u * 60 * 1000);
    ASSERT_TRUE(Choose("Timer", "Cancel Time Limit"));
    EXPECT_FALSE(PlayTimer::GetInstance()->IsSet());
    // Moved away from 800 by 600 first, so the reset has something to undo.
    app.SetWindowSize(Size(1000, 750));
    ASSERT_TRUE(Choose("Window", "Reset Window Size"));
    EXPECT_EQ(app.GetWindowSize(), Size(800, 600));

    ASSERT_TRUE(Choose("Help", "Game Help..."));
    EXPECT_TRUE(Shows("Close Help"));
    ASSERT_TRUE(Choose("Help", "About..."));
    EXPECT_TRUE(Shows("About Glorp Brixel"));
    // The game starts with both the help and the about screens still open, so leaving the menu has
    // to take them down.
    state->StartGame(false);
    FinalizeUntil([this] { return game->IsActive(); });
    EXPECT_FALSE(Shows("Close Help"));
    EXPECT_FALSE(Shows("About Glorp Brixel"));
}

TEST_F(MainMenuAppMenuTest, ABarLeftInstalledAfterTheMenuHasGoneDoesNothing)
{
    EnterMenu();
    // In tournament mode a start item that still worked would open the setup dialog, which the
    // empty draw stack at the end would reveal.
    state->SetMode(MODE_TOURNAMENT);
    state->StartGame(false);
    FinalizeUntil([this] { return game->IsActive(); });
    // The stand-in game installs no bar of its own.
    for (const char* item : {"Start Game", "Just One More Game", "Replay Last Game", "Select Game Number..."}) {
        SCOPED_TRACE(item);
        // The items are still on the bar and can be chosen; what counts is that nothing follows.
        ASSERT_TRUE(Choose("Game", item));
    }
    ASSERT_TRUE(Choose("Mode", "Custom Setup..."));
    ASSERT_TRUE(Choose("Player", "Show Profile Statistics"));
    // The single entry is the game started above, so none of the start items added one.
    EXPECT_EQ(game->entries.size(), 1u);
    // "Just One More Game" would have expired the timer had it still worked.
    EXPECT_FALSE(PlayTimer::GetInstance()->IsExpired());
    EXPECT_TRUE(app.GetStacks().GetDrawHandlers().empty());
}

}  // namespace
