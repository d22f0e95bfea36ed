// The main menu state: its visits, the pickers kept in step with the model,
// the start road and the continue dialog.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <zlib.h>

#include "gw/GWComboMenuOption.h"
#include "gw/GWDialog.h"
#include "gw/GWImageButton.h"
#include "gw/GWLabel.h"
#include "gw/GWPanel.h"
#include "gw/GWTextBox.h"
#include "gw/GWButton.h"
#include "gw/GWSpinner.h"
#include "mmenu/ContinueDialog.h"
#include "mmenu/CustomSetupDialog.h"
#include "mmenu/GameNumDialog.h"
#include "mmenu/MainMenuFixture.h"
#include "mmenu/MainMenuView.h"
#include "mmenu/TourneySetupDialog.h"
#include "records/Progress.h"

namespace {

// Adds two separate checks: ExpectModel asks the state what is chosen, ExpectPanel asks the
// controls what they show. A failure in one but not the other tells whether the choice itself is
// wrong or a picker did not follow it.
class MainMenuStateTest : public MainMenuFixture {
protected:
    // What the pickers show: player combo, the visible mode combo and
    // whether the difficulty combo or the edit option is visible.
    struct Panel {
        int player;
        int mode;           // of the visible mode combo, -1 when none or both
        bool difficulty;    // the difficulty combo is visible
        bool edit;          // the edit option is visible
        int difficultyValue;
    };
    // Dereferences the controls without a null check, so a visit must have built the panel before
    // this is called.
    Panel Shown() const
    {
        Panel p;
        p.player = state->GetPlayerCombo()->GetValue();
        bool single = state->GetSingleModeCombo()->IsVisible();
        bool multi = state->GetMultiModeCombo()->IsVisible();
        // Equal visibility means both combos are shown or both hidden, and either gives -1, which
        // matches no mode a test expects. With only the multiplayer combo visible and set to
        // Spider, the result is MODE_SPIDER.
        p.mode = single == multi ? -1 : (single ? state->GetSingleModeCombo() : state->GetMultiModeCombo())->GetValue();
        p.difficulty = state->GetDifficultyCombo()->IsVisible();
        p.edit = state->GetEditOption()->IsVisible();
        p.difficultyValue = state->GetDifficultyCombo()->GetValue();
        return p;
    }
    // Reads the state alone, so it also works before the first visit, when there are no pickers
    // yet.
    void ExpectModel(PlayerMode player, GameMode mode, DifficultyMode difficulty)
    {
        EXPECT_EQ(state->GetPlayerMode(), player);
        EXPECT_EQ(state->GetMode(), mode);
        EXPECT_EQ(state->GetDifficulty(), difficulty);
    }
    // The difficulty value is compared with the model even while its combo is hidden. In Puzzle,
    // for example, the hidden combo must still read Medium.
    void ExpectPanel(int player, int mode, bool difficulty, bool edit)
    {
        Panel p = Shown();
        EXPECT_EQ(p.player, player);
        EXPECT_EQ(p.mode, mode);
        EXPECT_EQ(p.difficulty, difficulty);
        EXPECT_EQ(p.edit, edit);
        EXPECT_EQ(p.difficultyValue, state->GetDifficulty()) << "the difficulty combo follows the model";
    }
    // Compares plain addresses, so the pointer passed in must be the same address the stack holds
    // for that object. A hit on either the draw or the input stack is enough.
    bool OnStacks(void* handler)
    {
        HandlerStacks& stacks = app.GetStacks();
        for (auto& h : stacks.GetDrawHandlers()) {
            if (static_cast<void*>(h.Get()) == handler) {
                return true;
            }
        }
        for (auto& h : stacks.GetInputHandlers()) {
            if (static_cast<void*>(h.Get()) == handler) {
                return true;
            }
        }
        return false;
    }
    // A player's puzzle-set file, selected as the preferences window's OK would.
    std::string SelectPuzzleFile(const std::string& name, const std::string& content)
    {
        std::string path = std::string(folder.Path().GetText()) + name;
        // Empty content writes no file, which leaves a listed path that cannot be opened.
        // Otherwise the temporary stream closes at the end of its statement, so the bytes are on
        // disk before the path is added.
        if (!content.empty()) {
            std::ofstream(path, std::ios::binary) << content;
        }
        store->PreparePreferencePanel();
        store->AddToPzSetList(path.c_str(), false);
        // Picks the last listed row, taken to be the one just added: with three names the row is
        // 2. This has to come after the path is added and before the settings are stored.
        services.selectedPuzzleRow = static_cast<int>(services.puzzleRowNames.size()) - 1;
        store->MoveTemp2StoredPrefs();
        return path;
    }
};

// Follows one visit from entry to exit. What entering puts on the stacks has to be gone once the
// game screen is active, or the menu would go on drawing and taking input over the game.
TEST_F(MainMenuStateTest, AVisitBuildsThePanelAndLeavingTakesEverythingAway)
{
    EnterMenu();
    HandlerStacks& stacks = app.GetStacks();
    EXPECT_TRUE(OnStacks(state->GetView()));
    EXPECT_TRUE(OnStacks(state->GetOptionPanel()));
    // A null dialog must stop the test here, because the next line dereferences it.
    ASSERT_NE(state->GetContinueDialog(), nullptr);
    EXPECT_FALSE(state->GetContinueDialog()->IsShown());
    ASSERT_NE(state->GetCustomSetupDialog(), nullptr);
    EXPECT_FALSE(state->GetCustomSetupDialog()->IsShown());
    ASSERT_NE(state->GetTourneySetupDialog(), nullptr);
    EXPECT_FALSE(state->GetTourneySetupDialog()->IsShown());
    ExpectPanel(PLAYER_SINGLE, MODE_SINGLE_GAME, true, false);
    // The multiplayer combo is hidden now but already holds Spider, the mode that appears when the
    // player switches to multiplayer for the first time.
    EXPECT_EQ(state->GetMultiModeCombo()->GetValue(), MODE_SPIDER);
    // Placed by their centres, where the backdrop's option panel is.
    struct Place {
        GWControl* control;
        float x, y;
    } const places[] = {
        {state->GetPlayerCombo(), 400, 400},     {state->GetSingleModeCombo(), 400, 460},
        {state->GetMultiModeCombo(), 400, 460},  {state->GetDifficultyCombo(), 400, 520},
        {state->GetEditOption(), 400, 520},
    };
    for (const Place& p : places) {
        // These controls report their centre as their position, so it is compared directly with no
        // half size taken off. The gear below reports its corner instead.
        EXPECT_EQ(p.control->GetPosition(), Vec3(p.x, p.y, 0));
    }
    GWImageButton* gear = state->GetGearButton();
    EXPECT_TRUE(gear->IsVisible()) << "shop links are on by default";
    // The expected corner is the centre at 98, 100 less half the size, with the size cut to a
    // whole number and halved in whole numbers. A width of 33 gives 16, so x would be 82.
    EXPECT_EQ(gear->GetPosition().x, 98 - static_cast<int>(gear->GetSize().width) / 2);
    EXPECT_EQ(gear->GetPosition().y, 100 - static_cast<int>(gear->GetSize().height) / 2);

    state->StartGame(false);
    FinalizeUntil([this] { return game->IsActive(); });
    EXPECT_FALSE(state->IsActive());
    EXPECT_TRUE(stacks.GetDrawHandlers().empty());
    EXPECT_TRUE(stacks.GetInputHandlers().empty());
    EXPECT_TRUE(stacks.GetUpdateHandlers().empty());
    // These three dialogs last for one visit. A pointer to one of them must not be kept across a
    // visit but fetched again after the return.
    EXPECT_EQ(state->GetContinueDialog(), nullptr);
    EXPECT_EQ(state->GetCustomSetupDialog(), nullptr);
    EXPECT_EQ(state->GetTourneySetupDialog(), nullptr);
}

// Runs a chain of setter calls on one state. Each step starts from what the one before left
// behind, so the steps cannot be reordered or removed on their own: Armageddon comes back in the
// fourth step only because the second chose it.
TEST_F(MainMenuStateTest, SettersKeepThePickersInStep)
{
    EnterMenu();
    struct Step {
        const char* what;
        std::function<void(MainMenuState*)> act;
        PlayerMode player;
        GameMode mode;
        DifficultyMode difficulty;
        bool difficultyShown, editShown;
    };
    // The modes of the two player settings are remembered separately, but the difficulty is not.
    // Puzzle turns Hard into Medium, and when Spider returns later it is played at Medium, not at
    // the Hard it had before.
    const Step steps[] = {
        {"hard", [](MainMenuState* s) { s->SetDifficulty(DIFF_HARD); }, PLAYER_SINGLE, MODE_SINGLE_GAME, DIFF_HARD,
         true, false},
        {"armageddon", [](MainMenuState* s) { s->SetMode(MODE_ARMAGEDDON); }, PLAYER_SINGLE, MODE_ARMAGEDDON,
         DIFF_HARD, true, false},
        {"tournament from single player", [](MainMenuState* s) { s->SetMode(MODE_TOURNAMENT); }, PLAYER_MULTI,
         MODE_TOURNAMENT, DIFF_HARD, true, false},
        {"back to single player brings back Armageddon", [](MainMenuState* s) { s->SetPlayerMode(PLAYER_SINGLE); },
         PLAYER_SINGLE, MODE_ARMAGEDDON, DIFF_HARD, true, false},
        {"spider from single player, the multiplayer picker last showing Tournament",
         [](MainMenuState* s) { s->SetMode(MODE_SPIDER); }, PLAYER_MULTI, MODE_SPIDER, DIFF_HARD, true, false},
        {"puzzle from multiplayer", [](MainMenuState* s) { s->SetMode(MODE_PUZZLE); }, PLAYER_SINGLE, MODE_PUZZLE,
         DIFF_MEDIUM, false, true},
        {"a difficulty while in Puzzle leaves it at Medium", [](MainMenuState* s) { s->SetDifficulty(DIFF_EVIL); },
         PLAYER_SINGLE, MODE_PUZZLE, DIFF_MEDIUM, false, true},
        {"journey sets Medium again", [](MainMenuState* s) { s->SetMode(MODE_JOURNEY); }, PLAYER_SINGLE,
         MODE_JOURNEY, DIFF_MEDIUM, false, false},
        {"child while in Journey", [](MainMenuState* s) { s->SetDifficulty(DIFF_CHILD); }, PLAYER_SINGLE,
         MODE_JOURNEY, DIFF_MEDIUM, false, false},
        {"multiplayer brings back Spider", [](MainMenuState* s) { s->SetPlayerMode(PLAYER_MULTI); }, PLAYER_MULTI,
         MODE_SPIDER, DIFF_MEDIUM, true, false},
        {"child in Spider", [](MainMenuState* s) { s->SetDifficulty(DIFF_CHILD); }, PLAYER_MULTI, MODE_SPIDER,
         DIFF_CHILD, true, false},
        {"single player brings back Journey at Medium", [](MainMenuState* s) { s->SetPlayerMode(PLAYER_SINGLE); },
         PLAYER_SINGLE, MODE_JOURNEY, DIFF_MEDIUM, false, false},
    };
    for (const Step& step : steps) {
        // The steps share the same two checks, so the trace is what names the failing step in the
        // output.
        SCOPED_TRACE(step.what);
        step.act(state.get());
        // Model and panel are both checked after each step, so a picker that falls behind shows up
        // at the step that caused it, not at a later one.
        ExpectModel(step.player, step.mode, step.difficulty);
        ExpectPanel(step.player, step.mode, step.difficultyShown, step.editShown);
    }
}

// The opposite direction to the setters test: here the controls are clicked and the model has to
// follow.
TEST_F(MainMenuStateTest, PickersClickedChangeTheModel)
{
    EnterMenu();
    // A click on a picker's middle steps forward and tells the state.
    state->GetSingleModeCombo()->Click(&app, MOUSE_LEFT);
    ExpectModel(PLAYER_SINGLE, MODE_ARMAGEDDON, DIFF_MEDIUM);
    // One click moves one value on, so Medium becomes Hard. The value differs from the default,
    // which lets the next check show that a change of player keeps it.
    state->GetDifficultyCombo()->Click(&app, MOUSE_LEFT);
    ExpectModel(PLAYER_SINGLE, MODE_ARMAGEDDON, DIFF_HARD);
    // The new mode comes from the multiplayer combo, still on Spider, and not from Armageddon in
    // the single-player one.
    state->GetPlayerCombo()->Click(&app, MOUSE_LEFT);
    ExpectModel(PLAYER_MULTI, MODE_SPIDER, DIFF_HARD);
    ExpectPanel(PLAYER_MULTI, MODE_SPIDER, true, false);
    state->GetMultiModeCombo()->Click(&app, MOUSE_LEFT);
    ExpectModel(PLAYER_MULTI, MODE_TOURNAMENT, DIFF_HARD);
}

// Covers choices made after the state exists but before its first visit, when there are no pickers
// to update.
TEST_F(MainMenuStateTest, WithoutAPanelTheSettersChangeOnlyTheModel)
{
    MakeState();
    state->SetMode(MODE_SPIDER);
    // The player mode stays single here, although Spider is a multiplayer mode. Once the panel
    // exists, the same call also switches the player mode, as the setters test shows.
    ExpectModel(PLAYER_SINGLE, MODE_SPIDER, DIFF_MEDIUM);
    // Hard is set first so that the next check proves something: the difficulty was still at its
    // default of Medium, and Puzzle would have had nothing to change.
    state->SetDifficulty(DIFF_HARD);
    // Puzzle plays at Medium, also when the choices come before any visit
    // (from the last run's file, in the order a player picks them).
    state->SetMode(MODE_PUZZLE);
    ExpectModel(PLAYER_SINGLE, MODE_PUZZLE, DIFF_MEDIUM);
    state->SetDifficulty(DIFF_HARD);
    ExpectModel(PLAYER_SINGLE, MODE_PUZZLE, DIFF_MEDIUM);
    // The first visit then builds the panel from the model.
    EnterMenu();
    ExpectModel(PLAYER_SINGLE, MODE_PUZZLE, DIFF_MEDIUM);
    ExpectPanel(PLAYER_SINGLE, MODE_PUZZLE, false, true);
}

// Checks the whole path from the menu's choices and setup dialogs to the arguments the game screen
// receives, then that a chosen game number serves for a single start.
TEST_F(MainMenuStateTest, StartGameFillsEveryArgumentAndUsesAChosenNumberOnce)
{
    EnterMenu();
    state->SetMode(MODE_SPIDER);
    state->SetDifficulty(DIFF_CUSTOM);
    CustomSetupDialog* custom = state->GetCustomSetupDialog();
    // The five values differ from one another, so two fields swapped on the way to the game would
    // be noticed.
    const std::pair<CustomSetupDialog::Field, int> values[] = {{CustomSetupDialog::ROWS, 20},
                                                               {CustomSetupDialog::COLS, 12},
                                                               {CustomSetupDialog::GLORP_ROWS, 9},
                                                               {CustomSetupDialog::SKULLS, 4},
                                                               {CustomSetupDialog::DANGER_STEPS, 6}};
    for (const auto& v : values) {
        custom->GetSpinner(v.first)->SetValue(v.second);
    }
    state->GetTourneySetupDialog()->GetRoundsSpinner()->SetValue(4);
    state->GetTourneySetupDialog()->GetPlayersSpinner()->SetValue(7);
    // With no game started yet, the last number reads -1.
    EXPECT_EQ(state->GetLastGameNumber(), -1);
    state->SetGameNumber(4242);
    state->StartGame(true);
    FinalizeUntil([this] { return game->IsActive(); });
    ASSERT_EQ(game->entries.size(), 1u);
    // This refers into the vector of entries. The next entry may move the elements, so it must not
    // be used after the second start below.
    const GameplayStateArgs& a = game->entries[0];
    // Both arrays must keep the same order, since a failure names only the index. Field 6, for
    // instance, is continueSaved, expected as 1 because StartGame was called with true.
    const int fields[] = {a.playerMode, a.gameMode,      a.difficulty, a.gameNumber, a.roundCount, a.playerCount,
                          a.continueSaved, a.rows, a.cols, a.startRows, a.skulls, a.dangerSteps};
    const int expected[] = {PLAYER_MULTI, MODE_SPIDER, DIFF_CUSTOM, 4242, 4, 7, 1, 20, 12, 9, 4, 6};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(fields[i], expected[i]) << "field " << i;
    }
    EXPECT_EQ(state->GetLastGameNumber(), 4242);
    // Starting uses up the choice but keeps the number as the last one played, so the flag is off
    // while GetLastGameNumber still gives 4242.
    EXPECT_FALSE(state->GetMenu()->IsGameNumberSet());

    // The next game draws a fresh number; replaying the last one plays it once more.
    ReturnFromGame();
    state->StartGame(false);
    FinalizeUntil([this] { return game->IsActive(); });
    ASSERT_EQ(game->entries.size(), 2u);
    EXPECT_NE(game->entries[1].gameNumber, 4242);
    // A drawn number is never negative, which keeps it apart from the -1 that stands for no game
    // played.
    EXPECT_GE(game->entries[1].gameNumber, 0);
    EXPECT_EQ(game->entries[1].continueSaved, 0);
    EXPECT_EQ(state->GetLastGameNumber(), game->entries[1].gameNumber);
}

// Separates what belongs to the state, which lasts, from what belongs to a visit, which is built
// anew.
TEST_F(MainMenuStateTest, ChoicesAndAnUnusedNumberSurviveAVisitWhileTheVisitPartsAreRemade)
{
    EnterMenu();
    state->SetMode(MODE_TOURNAMENT);
    state->SetDifficulty(DIFF_EASY);
    // 20 rows and 5 players differ from the defaults of 14 and 2, so the checks at the end can
    // tell a reset from a value carried over.
    state->GetCustomSetupDialog()->GetSpinner(CustomSetupDialog::ROWS)->SetValue(20);
    state->GetTourneySetupDialog()->GetPlayersSpinner()->SetValue(5);
    state->StartGame(false);
    FinalizeUntil([this] { return game->IsActive(); });
    // Set after the start has already taken its own number, so nothing uses this one before the
    // return.
    state->SetGameNumber(77);  // from the game-number dialog, not yet used
    ContinueDialog* before = nullptr;
    ReturnFromGame();
    EXPECT_NE(state->GetContinueDialog(), before);
    ExpectModel(PLAYER_MULTI, MODE_TOURNAMENT, DIFF_EASY);
    ExpectPanel(PLAYER_MULTI, MODE_TOURNAMENT, true, false);
    EXPECT_TRUE(state->GetMenu()->IsGameNumberSet());
    EXPECT_EQ(state->GetMenu()->GetGameNumber(), 77);
    // The setup values start again from their defaults.
    EXPECT_EQ(state->GetCustomSetupDialog()->GetRows(), 14);
    EXPECT_EQ(state->GetTourneySetupDialog()->GetPlayerCount(), 2);
}

// InitGame decides whether a question comes before the game. Tournament always asks for its setup;
// another mode with nothing saved goes straight into the game.
TEST_F(MainMenuStateTest, StartRoadAsksWhatItMustFirst)
{
    EnterMenu();
    // Tournament: the setup dialog, never the saved-progress question.
    Progress::GetInstance()->GetProgress(GameType(PLAYER_MULTI, MODE_TOURNAMENT, DIFF_MEDIUM), 0);
    // The progress entry fetched above gives this mode something to continue. Without it, the
    // later check that the continue dialog stays hidden would pass for the wrong reason.
    state->SetMode(MODE_TOURNAMENT);
    state->InitGame();
    TourneySetupDialog* tourney = state->GetTourneySetupDialog();
    EXPECT_TRUE(tourney->IsShown());
    EXPECT_TRUE(app.IsMenuBarHeld()) << "no command changes the mode under the question";
    EXPECT_FALSE(state->GetContinueDialog()->IsShown());
    EXPECT_TRUE(game->entries.empty());
    // Cancel starts nothing; Play starts the tournament with the counts shown,
    // the dialog gone from the screen.
    tourney->GetCancelButton()->Click(&app, MOUSE_LEFT);
    EXPECT_FALSE(tourney->IsShown());
    EXPECT_FALSE(app.IsMenuBarHeld());
    // Asking again after Cancel has to reopen the same dialog; the pointer is still good because
    // the visit has not ended.
    state->InitGame();
    // Three is not the default of two, so the count that arrives must have come from the spinner.
    tourney->GetPlayersSpinner()->SetValue(3);
    tourney->GetPlayButton()->Click(&app, MOUSE_LEFT);
    EXPECT_FALSE(tourney->IsShown());
    FinalizeUntil([this] { return game->IsActive(); });
    ASSERT_EQ(game->entries.size(), 1u);
    EXPECT_EQ(game->entries[0].gameMode, MODE_TOURNAMENT);
    EXPECT_EQ(game->entries[0].playerCount, 3);
    EXPECT_EQ(game->entries[0].continueSaved, 0);
    // The return builds new setup dialogs, so the tourney pointer is out of use from here on.
    ReturnFromGame();

    // No saved progress: the game starts at once, afresh.
    state->SetMode(MODE_ARMAGEDDON);
    // This test makes no progress entry for Armageddon at Evil. An entry under that key would
    // bring up the continue question and the game would not start.
    state->SetDifficulty(DIFF_EVIL);
    state->InitGame();
    FinalizeUntil([this] { return game->IsActive(); });
    ASSERT_EQ(game->entries.size(), 2u);
    EXPECT_EQ(game->entries[1].gameMode, MODE_ARMAGEDDON);
    EXPECT_EQ(game->entries[1].continueSaved, 0);
}

// Answers the same question both ways in two passes over one state: first a new game, then the
// saved one.
TEST_F(MainMenuStateTest, ContinueDialogStartsAfreshOrFromTheSavedProgress)
{
    // Fetching the entry is all it takes to make progress exist. Journey is played at Medium, so
    // the key must name that difficulty for the menu to find it.
    Progress::GetInstance()->GetProgress(GameType(PLAYER_SINGLE, MODE_JOURNEY, DIFF_MEDIUM), 0);
    for (bool resume : {false, true}) {
        SCOPED_TRACE(resume ? "Continue Game" : "Start New Game");
        // There is no state before the first pass, so that one enters the menu. The second starts
        // from the game screen the first left active.
        if (!state) {
            EnterMenu();
        } else {
            ReturnFromGame();
        }
        state->SetMode(MODE_JOURNEY);
        state->InitGame();
        ContinueDialog* dialog = state->GetContinueDialog();
        ASSERT_TRUE(dialog->IsShown());
        EXPECT_TRUE(OnStacks(dialog->GetDialog()));
        EXPECT_TRUE(app.IsMenuBarHeld()) << "no command changes the game under the question";
        dialog->Show();
        EXPECT_EQ(app.GetStacks().GetInputHandlers().front().Get(), static_cast<InputHandler*>(dialog->GetDialog()));
        // Counted after one repeated Show and compared after another, so a second push of the
        // dialog would raise the number.
        size_t inputs = app.GetStacks().GetInputHandlers().size();
        dialog->Show();
        EXPECT_EQ(app.GetStacks().GetInputHandlers().size(), inputs) << "shown twice, pushed once";

        // Return and Escape pass it by; a click beside it is swallowed.
        HandlerStacks& stacks = app.GetStacks();
        stacks.DispatchKeyReleased(&app, KEY_RETURN, '\r', KEYMOD_NONE);
        stacks.DispatchKeyReleased(&app, KEY_ESCAPE, 27, KEYMOD_NONE);
        // Had the click reached the start option, it could have begun a game. The entries must
        // therefore still number 0 in the first pass and 1 in the second.
        Click(400, 270);  // the start option, under the dialog
        EXPECT_TRUE(dialog->IsShown());
        EXPECT_TRUE(game->entries.size() == (resume ? 1u : 0u));

        // The prompt is 42 bytes of 7 units by 13; the buttons are centred
        // under it, 5 below it and 10 apart (the loader package's bar
        // images are 1 high).
        GWDialog* box = dialog->GetDialog();
        // The offset turns positions inside the dialog into screen positions for the click.
        Vec3 offset = box->GetContentOffset();
        // The first button starts at 13 + 5 = 18. The second lies below it, one unit of height and
        // a gap of 10 further down, at 29.
        float buttonY = resume ? 13 + 5 + 1 + 10 : 13 + 5;
        // The middle of the prompt is 42 * 7 / 2 = 147. Rounding up matters because the buttons
        // are 1 high: if the button began at 218.5, a click cut down to 218 would land above it,
        // while 219 hits it.
        Click(static_cast<int>(std::ceil(offset.x + 147)), static_cast<int>(std::ceil(offset.y + buttonY)));
        EXPECT_FALSE(dialog->IsShown());
        EXPECT_FALSE(app.IsMenuBarHeld());
        FinalizeUntil([this] { return game->IsActive(); });
        ASSERT_EQ(game->entries.size(), resume ? 2u : 1u);
        EXPECT_EQ(game->entries.back().continueSaved, resume ? 1 : 0);
        EXPECT_EQ(game->entries.back().gameMode, MODE_JOURNEY);
    }
}

// The checksum of the selected file is part of the progress key, so progress belongs to the
// contents of a set and not to its name.
TEST_F(MainMenuStateTest, PuzzleProgressIsKeyedByTheSelectedSetsChecksum)
{
    std::string content = "GPZ0 some levels";
    SelectPuzzleFile("mine.gpz", content);
    // The inner call gives zlib's starting value, and the outer one runs over the whole content
    // just as it was written to disk.
    unsigned int crc = static_cast<unsigned int>(
        crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(content.data()), uInt(content.size())));
    // The key is an int, so a checksum above 2147483647 becomes a negative key. The menu has to
    // convert it the same way to find this entry.
    Progress::GetInstance()->GetProgress(GameType(PLAYER_SINGLE, MODE_PUZZLE, DIFF_MEDIUM), static_cast<int>(crc));
    EnterMenu();
    state->SetMode(MODE_PUZZLE);
    state->InitGame();
    EXPECT_TRUE(state->GetContinueDialog()->IsShown());
    EXPECT_TRUE(game->entries.empty());

    // The same file edited: its progress is out of reach and the game starts.
    state->GetContinueDialog()->Hide();
    // Opening the file this way replaces its contents. One extra byte changes the checksum, and
    // the set is not selected again, so the menu has to read the file anew at each start.
    std::ofstream(std::string(folder.Path().GetText()) + "mine.gpz", std::ios::binary) << content << "!";
    state->InitGame();
    EXPECT_FALSE(state->GetContinueDialog()->IsShown());
    FinalizeUntil([this] { return game->IsActive(); });
    EXPECT_EQ(game->entries.size(), 1u);
}

TEST_F(MainMenuStateTest, APuzzleSetThatCannotBeOpenedIsReportedAndStartsNothing)
{
    // The empty content means the file is never created, only listed and selected.
    SelectPuzzleFile("gone.gpz", "");
    EnterMenu();
    state->SetMode(MODE_PUZZLE);
    // The menu has draw handlers of its own, so the message box is recognised as one more than
    // before, not by a fixed count.
    size_t draws = app.GetStacks().GetDrawHandlers().size();
    state->InitGame();
    EXPECT_TRUE(game->entries.empty());
    EXPECT_FALSE(state->IsActive() == false);
    EXPECT_EQ(app.GetStacks().GetDrawHandlers().size(), draws + 1) << "a message box";
}

TEST_F(MainMenuStateTest, GearButtonFollowsTheShopSettingAndOpensTheShop)
{
    // The setting is stored before the state is made, because the menu is to be built with the
    // links already switched off.
    SetSetting(PREF_GEAR_LINKS, 0);
    MakeState();
    state->ShowGlorpGear();  // nothing built yet: nothing happens
    state->HideGlorpGear();
    state->UpdateMusicTitle();
    EnterMenu();
    EXPECT_FALSE(state->GetGearButton()->IsVisible());
    // The direct call wins over the stored setting, which is still off.
    state->ShowGlorpGear();
    EXPECT_TRUE(state->GetGearButton()->IsVisible());
    state->GetGearButton()->Click(&app, MOUSE_LEFT);
    ASSERT_EQ(browser.opened.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // beginning of the address and leaves the rest open.
    EXPECT_EQ(browser.opened[0].rfind("http", 0), 0u) << browser.opened[0];
    state->HideGlorpGear();
    EXPECT_FALSE(state->GetGearButton()->IsVisible());

    // Built hidden again on the next visit.
    state->StartGame(false);
    FinalizeUntil([this] { return game->IsActive(); });
    ReturnFromGame();
    EXPECT_FALSE(state->GetGearButton()->IsVisible());
}

// Each pass plays a complete run with a new state, once with the greeting switched off and once
// with it on.
TEST_F(MainMenuStateTest, GreetingPlaysOnTheFirstVisitOfARunOnlyWhenSwitchedOn)
{
    for (int setting : {0, 1}) {
        SCOPED_TRACE(setting);
        sound.played.clear();
        // With the old state gone, EnterMenu makes a new one, and a new state counts as a new run.
        // The setting has to be stored between the two.
        state.reset();
        game.reset();
        app.GetStacks().Clear();
        SetSetting(PREF_PLEASE_SOUND, setting);
        EnterMenu();
        EXPECT_EQ(sound.played.size(), setting ? 1u : 0u);
        if (setting) {
            EXPECT_EQ(sound.played[0], theme->GetThemeSound(292));
        }
        // Switched on in the middle of the run. In the pass that began with it off, the return
        // visit must still be silent: the chance of a greeting is over after the first visit, even
        // if nothing was played.
        SetSetting(PREF_PLEASE_SOUND, 1);
        state->StartGame(false);
        FinalizeUntil([this] { return game->IsActive(); });
        ReturnFromGame();
        EXPECT_EQ(sound.played.size(), setting ? 1u : 0u) << "never again in the run";
        // Shut down before the next pass destroys the states, in the same order as the fixture's
        // destructor.
        state->Shutdown();
        game->Shutdown();
    }
}

TEST_F(MainMenuStateTest, MusicLabelNamesTheTitleAndAClickCyclesIt)
{
    EnterMenu();
    GWLabel* label = state->GetMusicLabel();
    EXPECT_STREQ(label->GetText().GetText(), "Music: Random");
    // Worked out anew at each call, since the width changes with the title. A click must therefore
    // move the label to keep its centre at 400.
    auto centreX = [label] { return label->GetPosition().x + label->GetSize().width / 2; };
    EXPECT_FLOAT_EQ(centreX(), 400);
    EXPECT_FLOAT_EQ(label->GetPosition().y, 575);
    for (int i = 1; i <= BGM_TITLE_COUNT; ++i) {
        int repaints = app.GetRepaintCount();
        label->Click(&app, MOUSE_LEFT);
        // The remainder wraps the last step: with seven titles, clicks 1 to 6 give titles 1 to 6
        // and the seventh gives 0, which is Random again.
        SString expected = SString("Music: ") + Preference::GetBGMTitle(i % BGM_TITLE_COUNT);
        EXPECT_STREQ(label->GetText().GetText(), expected.GetText());
        EXPECT_FLOAT_EQ(centreX(), 400);
        EXPECT_GT(app.GetRepaintCount(), repaints);
    }
    EXPECT_STREQ(label->GetText().GetText(), "Music: Random") << "the seven titles wrap around";

    // A title changed elsewhere: the label keeps its left edge.
    float left = label->GetPosition().x;
    // The store changes without telling the label, so UpdateMusicTitle has to fetch the new title.
    // Unlike a click, it does not centre the label again.
    store->IncrementBGMTitle();
    state->UpdateMusicTitle();
    EXPECT_STREQ(label->GetText().GetText(), (SString("Music: ") + store->GetSelectedBGMTitle()).GetText());
    EXPECT_FLOAT_EQ(label->GetPosition().x, left);
}

// The flag in the store marks a trip to the piece builder. The next return to the menu must act on
// it and clear it, or the window would open again on each later visit.
TEST_F(MainMenuStateTest, BackFromThePieceBuilderReopensThePreferencesOnceOnTheGameTab)
{
    // Every switch closes the window; only the showings count here.
    auto showings = [this] {
        std::vector<std::string> shown;
        for (const std::string& call : services.windowCalls) {
            // Keeps the calls that begin with Show, whatever tab name follows.
            if (call.rfind("Show", 0) == 0) {
                shown.push_back(call);
            }
        }
        return shown;
    };
    EnterMenu();
    state->StartGame(false);
    FinalizeUntil([this] { return game->IsActive(); });
    // Set while the game screen is active, so the coming return is the one that finds it.
    store->SetGlorpBuilderRunning(true);
    ReturnFromGame();
    EXPECT_EQ(showings(), (std::vector<std::string>{"Show Game"}));
    EXPECT_FALSE(store->IsGlorpBuilderRunning());
    state->StartGame(false);
    FinalizeUntil([this] { return game->IsActive(); });
    ReturnFromGame();
    // The list covers the whole test, so a count still at 1 means the second return opened
    // nothing.
    EXPECT_EQ(showings().size(), 1u);
    // The preferences option opens the window on its first tab.
    Click(400, 330);
    EXPECT_EQ(services.windowCalls.back(), "Show");
}

TEST_F(MainMenuStateTest, MenuBarCallsReachTheirDialogsAndNoneOutlivesTheVisit)
{
    EnterMenu();
    state->ShowCustomSetupDialog();
    EXPECT_TRUE(state->GetCustomSetupDialog()->IsShown());
    GameNumDialog* numbers = state->GetGameNumDialog();
    ASSERT_NE(numbers, nullptr);
    state->ShowGameNumDialog();
    EXPECT_TRUE(numbers->IsShown());
    numbers->GetTextBox()->SetText("31");
    // Takes the text in the box as the chosen number, so typing 31 has the same effect as
    // SetGameNumber(31).
    numbers->UseTypedNumber();
    EXPECT_TRUE(state->GetMenu()->IsGameNumberSet());
    EXPECT_EQ(state->GetMenu()->GetGameNumber(), 31);

    // A dialog still open when a game starts is closed, not left over it;
    // the same dialog serves the next visit.
    state->ShowGameNumDialog();
    // Two dialogs of different lifetimes are now open: the continue dialog ends with the visit,
    // while the number dialog is kept and has to be hidden.
    state->GetContinueDialog()->Show();
    state->StartGame(false);
    FinalizeUntil([this] { return game->IsActive(); });
    EXPECT_FALSE(numbers->IsShown());
    EXPECT_TRUE(app.GetStacks().GetDrawHandlers().empty());
    // The number typed before the dialog was reopened still counts, as nothing has used or
    // replaced it since.
    EXPECT_EQ(game->entries.back().gameNumber, 31);
    ReturnFromGame();
    EXPECT_EQ(state->GetGameNumDialog(), numbers);
}

}  // namespace
