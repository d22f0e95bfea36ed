/*
 * Drives the gameplay state through whole games: what preloading sets up, the flow from activation
 * through pauses, level changes, wins and losses to leaving, and last the sheet the pieces are
 * drawn from. A test preloads or enters the state, moves the fake clock, and then checks the
 * model, the board view's layers, the handler stacks or the recorded music calls. Tests that
 * measure a fade step the clock by exact amounts, while those that need a new level's background
 * use RunUntil, which first waits for the loads. A level change replaces the model, so a model
 * pointer is good for one level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>
#include <typeinfo>

#include "app/PlayTimer.h"
#include "board/ArmageddonRules.h"
#include "board/GameplayControl.h"
#include "board/GlorpBoard.h"
#include "board/JourneyRules.h"
#include "board/PuzzleRules.h"
#include "board/SingleGameRules.h"
#include "board/SpiderRules.h"
#include "board/TournamentRules.h"
#include "game/AimerLayer.h"
#include "game/BoardFaders.h"
#include "game/BoardView.h"
#include "game/DeadzoneLayer.h"
#include "game/GameView.h"
#include "game/GameplayFixture.h"
#include "game/MapDisplay.h"
#include "game/ParticleLayer.h"
#include "game/ParticleSystem.h"
#include "game/SpiderLayer.h"
#include "game/SpiderScoreDisplay.h"
#include "game/TourneyResultsDialog.h"
#include "gw/GWButton.h"
#include "records/PrefGlorpItem.h"
#include "game/GlorpPressLayer.h"
#include "game/ImageBackgroundLayer.h"
#include "game/OffboardGlorpLayer.h"
#include "game/OnboardGlorpLayer.h"
#include "game/PauseMenu.h"
#include "game/PlayerWidgetLayer.h"
#include "game/SolidBackgroundLayer.h"
#include "game/TimerDisplay.h"

namespace {

// Flattens the occupiable rows into one kind per cell, row by row, so that two boards can be
// compared with ==. The place in the list is row * columns + column: with 8 columns, row 1 and
// column 2 land at index 10.
std::vector<int> Cells(GameModel* model)
{
    std::vector<int> cells;
    GlorpBoard* board = model->GetBoard();
    for (int row = 0; row < board->GetOccupiableRowCount(); ++row) {
        for (int col = 0; col < board->GetColCount(); ++col) {
            cells.push_back(board->GetGlorpAt(row, col)->glorp.kind);
        }
    }
    return cells;
}

// The opening fade raises this from 0 to 0.5 and the brighten fade takes it back to 0, so it tells
// how far either has come. The cast is unchecked and needs the layers that activation puts in the
// slots.
float DimmerAlpha(BoardView* view)
{
    return static_cast<SolidBackgroundLayer*>(view->GetLayer(SLOT_DIMMER))->GetColor().a;
}

// Runs from 0 to 1 over the opening fade, twice as steep as the dimmer.
float PiecesAlpha(BoardView* view)
{
    return static_cast<OnboardGlorpLayer*>(view->GetLayer(SLOT_ONBOARD_GLORPS))->GetAlpha();
}

// The slot must be one that holds an image background, as the cast is not checked. The web slot is
// empty outside the spider mode, so the result can be null there.
ImageBackgroundLayer* BackgroundLayer(BoardView* view, unsigned slot)
{
    return static_cast<ImageBackgroundLayer*>(view->GetLayer(slot));
}

}  // namespace

using GameplaySetUpTest = GameplayFixture;

TEST_F(GameplaySetUpTest, EachModePlaysByItsRuleSetAndAnUnknownOneAsASingleGame)
{
    struct Case {
        int mode;
        // A type_info cannot be copied, so the case refers to the one typeid gives, which lasts
        // until the program ends.
        const std::type_info& rules;
        GameMode played;
    };
    const Case cases[] = {
        {MODE_SINGLE_GAME, typeid(SingleGameRules), MODE_SINGLE_GAME},
        {MODE_ARMAGEDDON, typeid(ArmageddonRules), MODE_ARMAGEDDON},
        {MODE_PUZZLE, typeid(PuzzleRules), MODE_PUZZLE},
        {MODE_JOURNEY, typeid(JourneyRules), MODE_JOURNEY},
        {MODE_SPIDER, typeid(SpiderRules), MODE_SPIDER},
        {MODE_TOURNAMENT, typeid(TournamentRules), MODE_TOURNAMENT},
        {9, typeid(SingleGameRules), MODE_SINGLE_GAME},
        {-1, typeid(SingleGameRules), MODE_SINGLE_GAME},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        args = Args(c.mode, DIFF_HARD);
        // Preload alone makes the rules and the model; nothing has to be loaded or activated for
        // these checks. Each round preloads the same state again, so this also shows that a new
        // game replaces the old rules.
        state->Preload(&app, &args);
        ASSERT_NE(state->GetRules(), nullptr);
        // typeid gives the exact class of the object behind the pointer, so a class derived from
        // the expected one would not pass. The null check above has to come first, since typeid
        // throws on a null pointer that is followed.
        EXPECT_EQ(typeid(*state->GetRules()), c.rules);
        // The type holds the mode that is played, not the one asked for: 9 and -1 both end up as
        // MODE_SINGLE_GAME.
        EXPECT_EQ(state->GetGameType(), GameType(PLAYER_SINGLE, c.played, DIFF_HARD));
        ASSERT_NE(state->GetModel(), nullptr);
        EXPECT_EQ(state->GetModel()->GetScore(), 0);
        EXPECT_EQ(state->GetModel()->GetRules(), state->GetRules());
        // The model was made after the game type was set: it counts this game.
        EXPECT_EQ(state->GetModel()->GetGameStatistics().mode, c.played);
    }
}

// Deals number 777 twice and 778 once in each mode. The first two must agree in every cell and in
// the next piece, and the third must differ somewhere on the board.
TEST_F(GameplaySetUpTest, TheSameGameNumberDealsTheSameFirstBoard)
{
    for (int mode : {MODE_SINGLE_GAME, MODE_ARMAGEDDON, MODE_SPIDER}) {
        SCOPED_TRACE(mode);
        args = Args(mode, DIFF_MEDIUM, 777);
        state->Preload(&app, &args);
        std::vector<int> first = Cells(state->GetModel());
        // Taken by value, because the next Preload replaces the model it came from.
        Glorp next = state->GetModel()->GetNextGlorp();
        state->Preload(&app, &args);
        EXPECT_EQ(Cells(state->GetModel()), first);
        EXPECT_EQ(state->GetModel()->GetNextGlorp().kind, next.kind);
        args = Args(mode, DIFF_MEDIUM, 778);
        state->Preload(&app, &args);
        EXPECT_NE(Cells(state->GetModel()), first);
    }
}

TEST_F(GameplaySetUpTest, TheFirstBackgroundIsTheJourneysOwnOrOneOfTheEnabledOnes)
{
    // One enabled background is enough to tell the two sources apart: the journey must pass it
    // over for its own first picture, and the single game has nothing else to pick.
    UseBackgrounds({{"Images/backgrounds/new/clouds_512.png", false}});
    args = Args(MODE_JOURNEY);
    state->Preload(&app, &args);
    EXPECT_STREQ(BackgroundPath().GetText(), "Images/journey/bg0.png");

    args = Args(MODE_SINGLE_GAME);
    state->Preload(&app, &args);
    EXPECT_STREQ(BackgroundPath().GetText(), "Images/backgrounds/new/clouds_512.png");

    UseBackgrounds({});
    // The arguments are still those of the single game; only the enabled list has changed. With
    // nothing to choose from, the blank background is taken.
    state->Preload(&app, &args);
    EXPECT_STREQ(BackgroundPath().GetText(), BLANK_BG_PATH);
}

// An imported background or piece image deleted since it was chosen does
// not end the program: the background is forgotten and another shown, the
// pieces are the default set's.
TEST_F(GameplaySetUpTest, ImportedFilesThatAreGoneFallBackToPackageImages)
{
    // No file of this name is written, so the path serves as both a background and a piece sheet
    // that have disappeared.
    std::string gone = std::string(folder.Path().GetText()) + "gone.png";
    UseBackgrounds({{gone, true}});
    store->SetCurrentPrefGlorpItem(store->AddGlorpSet(gone.c_str(), false));
    Enter(MODE_SINGLE_GAME);
    EXPECT_STREQ(BackgroundPath().GetText(), BLANK_BG_PATH);
    EXPECT_TRUE(store->GetImageInfoPrefs().empty());
    bool defaultPieces = false;
    // The missing path must not be among the assets asked for at all, and the default sheet must
    // be there in its place. One match anywhere in the group is enough for the second check.
    for (auto it = state->GetAssetGroup()->GetBegin(); it != state->GetAssetGroup()->GetEnd(); ++it) {
        EXPECT_NE(it->path.GetText(), gone);
        defaultPieces = defaultPieces || it->path == DEFAULT_GLORP_SET_PATH;
    }
    EXPECT_TRUE(defaultPieces);
    EXPECT_NE(BackgroundLayer(state->GetBoardView(), SLOT_BACKGROUND)->GetImage(), nullptr);
}

TEST_F(GameplaySetUpTest, ABackgroundFileThatDoesNotDecodeShowsTheBlankOne)
{
    // This file exists, so a check for a missing file would let it through; the failure comes from
    // the decoder, while the background is being loaded.
    std::string broken = WriteFile("broken.png", "BROKEN");
    UseBackgrounds({{broken, true}});
    Enter(MODE_SINGLE_GAME);
    Image* shown = BackgroundLayer(state->GetBoardView(), SLOT_BACKGROUND)->GetImage();
    ASSERT_NE(shown, nullptr);
    // The fake decoder names an image after its size, so this name shows that a 64 by 64 picture
    // was really read in place of the broken one.
    EXPECT_EQ(FakeImage::NameOf(shown), "png 64x64");
    EXPECT_TRUE(store->GetImageInfoPrefs().empty());
}

using GameplayFlowTest = GameplayFixture;

// Checks the type of layer in each slot right after activation, for a mode without the web
// background and for the one with it. The draw stack, the mouse capture and the music are checked
// in the same pass.
TEST_F(GameplayFlowTest, ActivationFillsTheLayerSlotsAndStacksTheViews)
{
    struct Case {
        int mode;
        bool web;
    };
    for (const Case& c : {Case{MODE_SINGLE_GAME, false}, Case{MODE_SPIDER, true}}) {
        SCOPED_TRACE(c.mode);
        Enter(c.mode);
        BoardView* view = state->GetBoardView();
        ASSERT_GE(view->GetLayerCount(), 11u);
        EXPECT_NE(dynamic_cast<ImageBackgroundLayer*>(view->GetLayer(SLOT_BACKGROUND)), nullptr);
        EXPECT_NE(BackgroundLayer(view, SLOT_BACKGROUND)->GetImage(), nullptr);
        EXPECT_NE(dynamic_cast<ImageBackgroundLayer*>(view->GetLayer(SLOT_INCOMING_BACKGROUND)), nullptr);
        // The layer is there from the start but has no picture until a level change brings one.
        EXPECT_EQ(BackgroundLayer(view, SLOT_INCOMING_BACKGROUND)->GetImage(), nullptr);
        EXPECT_NE(dynamic_cast<SolidBackgroundLayer*>(view->GetLayer(SLOT_DIMMER)), nullptr);
        if (c.web) {
            ASSERT_NE(dynamic_cast<ImageBackgroundLayer*>(view->GetLayer(SLOT_WEB_BACKGROUND)), nullptr);
            EXPECT_EQ(BackgroundLayer(view, SLOT_WEB_BACKGROUND)->GetImage(), ThemeImage(IMAGE_WEB_BACKGROUND));
        } else {
            EXPECT_EQ(view->GetLayer(SLOT_WEB_BACKGROUND), nullptr);
        }
        EXPECT_NE(dynamic_cast<DeadzoneLayer*>(view->GetLayer(SLOT_DEADZONE)), nullptr);
        EXPECT_NE(dynamic_cast<OnboardGlorpLayer*>(view->GetLayer(SLOT_ONBOARD_GLORPS)), nullptr);
        EXPECT_NE(dynamic_cast<AimerLayer*>(view->GetLayer(SLOT_AIMER)), nullptr);
        EXPECT_NE(dynamic_cast<GlorpPressLayer*>(view->GetLayer(SLOT_PRESS)), nullptr);
        EXPECT_NE(dynamic_cast<OffboardGlorpLayer*>(view->GetLayer(SLOT_OFFBOARD_GLORPS)), nullptr);
        EXPECT_NE(dynamic_cast<PlayerWidgetLayer*>(view->GetLayer(SLOT_PLAYER_WIDGETS)), nullptr);
        // The aimer is left out because the difficulty and the settings decide whether it is
        // enabled, and the web slot because it can be empty.
        for (unsigned slot : {SLOT_BACKGROUND, SLOT_INCOMING_BACKGROUND, SLOT_DIMMER, SLOT_DEADZONE,
                              SLOT_ONBOARD_GLORPS, SLOT_PRESS, SLOT_OFFBOARD_GLORPS, SLOT_PLAYER_WIDGETS}) {
            EXPECT_TRUE(view->IsLayerEnabled(slot)) << slot;
        }

        // Newest first: the time left, the board, the frame and heads-up display.
        const auto& draws = app.GetStacks().GetDrawHandlers();
        // The size is asserted before the iterator is stepped through three entries. It holds for
        // the spider mode too, as no frame has run yet and its score display is not on the stack.
        ASSERT_EQ(draws.size(), 3u);
        auto it = draws.begin();
        EXPECT_NE(dynamic_cast<TimerDisplay*>(it->Get()), nullptr);
        EXPECT_EQ((++it)->Get(), view);
        EXPECT_NE(dynamic_cast<GameView*>((++it)->Get()), nullptr);
        EXPECT_TRUE(app.IsMouseCaptured());
        EXPECT_EQ(music.calls.back(), "PlayStream " + std::string(store->GetSelectedBGMPath().GetText()) + " loop");
        // The same state is entered again in the next round, so this game has to be taken down
        // first.
        state->Deactivate(&app);
    }
}

// The table follows two rules. The aimer shows if it is set for all difficulties, or if the Child
// aimer is set and the game is a Child one. The score is cheesy if the magic frequency is above
// 25, or if the aimer for all is on, unless a Child game has its own aimer on as well. So Medium
// with 0, 1, 25 gives an aimer and a cheesy score, and Hard with 0, 0, 26 gives only the cheesy
// score.
TEST_F(GameplayFlowTest, AimerAndCheesyRulesAtActivationAndAtResume)
{
    struct Case {
        int difficulty, aimer, aimerAlways, magic;
        bool aimerShown, cheesy;              // at activation
        bool aimerAfterResume, cheesyAfterResume;
    };
    const Case cases[] = {
        {DIFF_CHILD, 1, 0, 25, true, false, true, false},
        {DIFF_CHILD, 0, 1, 25, true, true, true, true},     // Activate makes even a Child score cheesy
        {DIFF_CHILD, 1, 1, 25, true, false, true, false},   // ...but not with the Child aimer on
        {DIFF_MEDIUM, 1, 0, 25, false, false, false, false},
        {DIFF_MEDIUM, 0, 1, 25, true, true, true, true},
        {DIFF_HARD, 0, 0, 25, false, false, false, false},
        {DIFF_HARD, 0, 0, 26, false, true, false, true},
        {DIFF_CHILD, 0, 0, 100, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.difficulty << " " << c.aimer << c.aimerAlways << " " << c.magic);
        // The settings have to be in place before Enter, as activation reads them.
        SetSetting(PREF_AIMER, c.aimer);
        SetSetting(PREF_AIMER_ALWAYS, c.aimerAlways);
        SetSetting(PREF_MAGIC_FREQUENCY, c.magic);
        Enter(MODE_SINGLE_GAME, c.difficulty);
        EXPECT_EQ(state->GetBoardView()->IsLayerEnabled(SLOT_AIMER), c.aimerShown);
        EXPECT_EQ(state->GetModel()->IsScoreCheesy(), c.cheesy);
        // A pause hides the aimer whatever the settings say, and the resume works it out anew.
        // With unchanged settings, both values come back as they were at activation.
        state->PauseGame();
        EXPECT_FALSE(state->GetBoardView()->IsLayerEnabled(SLOT_AIMER));
        state->ResumeGame();
        EXPECT_EQ(state->GetBoardView()->IsLayerEnabled(SLOT_AIMER), c.aimerAfterResume);
        EXPECT_EQ(state->GetModel()->IsScoreCheesy(), c.cheesyAfterResume);
        state->Deactivate(&app);
    }
}

TEST_F(GameplayFlowTest, SettingsChangedDuringAPauseTakeEffectAtTheResume)
{
    // On Easy the Child aimer has no effect, so the setting changed below is the only thing that
    // can show the aimer.
    Enter(MODE_SINGLE_GAME, DIFF_EASY);
    EXPECT_FALSE(state->GetBoardView()->IsLayerEnabled(SLOT_AIMER));
    state->PauseGame();
    SetSetting(PREF_AIMER_ALWAYS, 1);
    state->ResumeGame();
    EXPECT_TRUE(state->GetBoardView()->IsLayerEnabled(SLOT_AIMER));
    // The resume applies the scoring rule along with the layer: an aimer turned on during a pause
    // costs the score its standing just as one set beforehand does.
    EXPECT_TRUE(state->GetModel()->IsScoreCheesy());
}

TEST_F(GameplayFlowTest, PausingHidesThePlayAndHandsTheMouseBack)
{
    Enter(MODE_SPIDER);
    // Runs 608 ms, past the 500 ms opening fade, so the cannon is enabled and there is play to
    // hide.
    RunFrames(600);
    ASSERT_TRUE(state->GetModel()->IsCannonEnabled());
    BoardView* view = state->GetBoardView();
    state->PauseGame();
    EXPECT_TRUE(state->IsPaused());
    EXPECT_TRUE(state->GetPauseMenu()->IsShown());
    EXPECT_FALSE(view->IsLayerEnabled(SLOT_ONBOARD_GLORPS));
    EXPECT_FALSE(app.IsMouseCaptured());
    EXPECT_EQ(music.calls.back(), "PauseStream");
    state->PauseGame();  // a second pause changes nothing
    // Captures and releases have to balance: the play took one and the first pause gave it back,
    // so the second pause must not release again.
    EXPECT_EQ(app.GetCaptureCount(), 0);

    state->ResumeGame();
    EXPECT_FALSE(state->GetPauseMenu()->IsShown());
    EXPECT_TRUE(view->IsLayerEnabled(SLOT_ONBOARD_GLORPS));
    // The layer must be enabled exactly when the slot holds one, so the check is right whether or
    // not there is a spider layer at this moment.
    EXPECT_TRUE(view->IsLayerEnabled(SLOT_SPIDER) == (view->GetLayer(SLOT_SPIDER) != nullptr));
    EXPECT_EQ(app.GetCaptureCount(), 1);
    EXPECT_EQ(music.calls.back(), "ResumeStream");
}

TEST_F(GameplayFlowTest, TheOpeningFadeBeginsTheGameOnceEvenUnderThePauseMenu)
{
    Enter(MODE_SINGLE_GAME);
    BoardView* view = state->GetBoardView();
    // An update with no time passed shows the fade at its very start.
    Frame(0);
    EXPECT_FLOAT_EQ(DimmerAlpha(view), 0.0f);
    EXPECT_FLOAT_EQ(PiecesAlpha(view), 0.0f);
    Frame(250);
    // Halfway through the 500 ms the pieces are at 250 / 500 = 0.5 and the dimmer, which ends at
    // 0.5, is at 0.25.
    EXPECT_FLOAT_EQ(DimmerAlpha(view), 0.25f);
    EXPECT_FLOAT_EQ(PiecesAlpha(view), 0.5f);
    EXPECT_FALSE(state->GetModel()->IsCannonEnabled());
    state->PauseGame();
    // Counted after the pause, so that handlers the pause itself adds or removes do not enter the
    // sum. The one that is missing later is the fade, which takes itself off when it ends.
    int updates = CountUpdates();
    Frame(250);
    EXPECT_FALSE(state->GetModel()->IsCannonEnabled());  // 500 ms is not past the fade yet
    Frame(1);
    EXPECT_TRUE(state->GetModel()->IsCannonEnabled());
    EXPECT_FLOAT_EQ(DimmerAlpha(view), 0.5f);
    EXPECT_FLOAT_EQ(PiecesAlpha(view), 1.0f);
    EXPECT_EQ(CountUpdates(), updates - 1);
    EXPECT_TRUE(state->IsPaused());
}

TEST_F(GameplayFlowTest, AFadeWhoseFirstUpdateComesLateEndsInThatUpdate)
{
    Enter(MODE_SINGLE_GAME);
    BoardView* view = state->GetBoardView();
    // The first update is already past the 500 ms, so the fade's time must run from before that
    // update and not from it. The dimmer stops at its end value of 0.5 and does not go beyond it.
    Frame(800);
    EXPECT_TRUE(state->GetModel()->IsCannonEnabled());
    EXPECT_FLOAT_EQ(DimmerAlpha(view), 0.5f);

    RefPtr<BrightenFader> brighten = MakeRef<BrightenFader>(view);
    app.AddUpdateHandler(brighten.Get());
    // The same holds for the brighten fade: its first update comes 900 ms after it was made, and
    // it has to clear the dimmer and leave the update list in that one call.
    Frame(900);
    EXPECT_FLOAT_EQ(DimmerAlpha(view), 0.0f);
    EXPECT_FALSE(IsOnUpdateList(brighten.Get()));
}

TEST_F(GameplayFlowTest, AFinishedBrightenFadeClearsTheDimmerAtItsNextUpdate)
{
    Enter(MODE_SINGLE_GAME);
    BoardView* view = state->GetBoardView();
    RunFrames(600);
    RefPtr<BrightenFader> brighten = MakeRef<BrightenFader>(view);
    app.AddUpdateHandler(brighten.Get());
    Frame(100);
    // The fade falls from 0.5 to 0 in 500 ms, so after 100 ms it stands at 0.5 * (1 - 100 / 500) =
    // 0.4.
    EXPECT_FLOAT_EQ(DimmerAlpha(view), 0.4f);
    brighten->Finish();
    // Without Finish, 116 ms would leave the dimmer at about 0.384. Reaching 0 in this short frame
    // shows that the fade was cut short.
    Frame(16);
    EXPECT_FLOAT_EQ(DimmerAlpha(view), 0.0f);
    EXPECT_FALSE(IsOnUpdateList(brighten.Get()));
}

// Follows one level change through its stages: the score and statistics move to a new model, the
// picture arrives in the incoming slot, the cross-fade moves it to the main slot, and the opening
// fade then enables the cannon.
TEST_F(GameplayFlowTest, ALevelChangeCrossFadesTheNewBackgroundAndCarriesTheScore)
{
    Enter(MODE_JOURNEY);
    RunFrames(600);
    GameModel* first = state->GetModel();
    first->SetScore(4321);
    GameStatistics statistics = first->GetGameStatistics();
    statistics.dropCount = 17;
    statistics.bounceCount = 5;
    first->SetGameStatistics(statistics);
    first->MakeScoreCheesy();
    BoardView* view = state->GetBoardView();
    Image* oldBackground = BackgroundLayer(view, SLOT_BACKGROUND)->GetImage();
    state->BoardCleared();
    // Leaves the brighten fade partly done, so that the level change finds it still running.
    Frame(100);

    state->AdvanceLevel();
    GameModel* second = state->GetModel();
    // The first model may be gone by now, so its pointer is compared but no longer followed.
    ASSERT_NE(second, first);
    EXPECT_EQ(second->GetScore(), 4321);
    EXPECT_EQ(second->GetGameStatistics().dropCount, 17);
    EXPECT_EQ(second->GetGameStatistics().bounceCount, 5);
    EXPECT_TRUE(second->IsScoreCheesy());
    // The view has to be moved to the new board along with the model, or it would go on drawing
    // the old level's.
    EXPECT_EQ(view->GetBoard(), second->GetBoard());
    EXPECT_STREQ(BackgroundPath().GetText(), "Images/journey/bg1.png");
    EXPECT_FLOAT_EQ(PiecesAlpha(view), 0.0f);
    EXPECT_FALSE(second->IsCannonEnabled());

    // The new picture waits in the incoming slot while the old one stays in the main slot, as both
    // are needed during the cross-fade.
    ASSERT_TRUE(RunUntil([&] { return BackgroundLayer(view, SLOT_INCOMING_BACKGROUND)->GetImage() != nullptr; }));
    Image* incoming = BackgroundLayer(view, SLOT_INCOMING_BACKGROUND)->GetImage();
    EXPECT_EQ(BackgroundLayer(view, SLOT_BACKGROUND)->GetImage(), oldBackground);
    Frame();
    EXPECT_FLOAT_EQ(DimmerAlpha(view), 0.0f);  // the brighten fade was finished
    // The limit bounds the cross-fade: the incoming picture has to become the main one within
    // about 1100 ms of the clock.
    ASSERT_TRUE(RunUntil([&] { return BackgroundLayer(view, SLOT_BACKGROUND)->GetImage() == incoming; }, 1100));
    EXPECT_EQ(BackgroundLayer(view, SLOT_INCOMING_BACKGROUND)->GetImage(), nullptr);
    // The opening fade follows the cross-fade and does not overlap its end, so the cannon is still
    // off here.
    EXPECT_FALSE(second->IsCannonEnabled());
    // Runs 33 frames of 16 ms, or 528 ms, just past the 500 ms fade.
    RunFrames(520);
    EXPECT_TRUE(second->IsCannonEnabled());
    EXPECT_FLOAT_EQ(PiecesAlpha(view), 1.0f);
}

TEST_F(GameplayFlowTest, ALevelOpeningDuringAPauseStartsPaused)
{
    Enter(MODE_JOURNEY);
    RunFrames(600);
    // The pause comes before the level change, so the load, the cross-fade and the opening fade
    // all run under it. They have to finish, yet must not end the pause.
    state->PauseGame();
    state->AdvanceLevel();
    ASSERT_TRUE(RunUntil([&] { return state->GetModel()->IsCannonEnabled(); }));
    EXPECT_TRUE(state->IsPaused());
    state->ResumeGame();
    EXPECT_FALSE(state->IsPaused());
    // One capture in all: the resume takes the mouse, and the level that opened during the pause
    // must not have added its own.
    EXPECT_EQ(app.GetCaptureCount(), 1);
}

TEST_F(GameplayFlowTest, AFailedLevelBackgroundIsForgottenAndAnotherShown)
{
    std::string broken = WriteFile("broken.png", "BROKEN");
    Enter(MODE_TOURNAMENT);
    RunFrames(600);
    // Set after the first level is up, so that the failure falls on the level change. The
    // tournament picks from this list, where a journey would use its own pictures.
    UseBackgrounds({{broken, true}});
    state->AdvanceLevel();
    // The wait covers both loads, the one that fails and the blank one that takes its place,
    // because FinishLoads goes on when the state changes its group.
    ASSERT_TRUE(RunUntil([&] { return state->GetModel()->IsCannonEnabled(); }));
    EXPECT_TRUE(store->GetImageInfoPrefs().empty());
    EXPECT_STREQ(BackgroundPath().GetText(), BLANK_BG_PATH);
    EXPECT_EQ(FakeImage::NameOf(BackgroundLayer(state->GetBoardView(), SLOT_BACKGROUND)->GetImage()), "png 64x64");
}

// The same file listed twice: after the first failure the choice is the
// path that failed, which is not tried again; the level opens over the old
// background and begins once.
TEST_F(GameplayFlowTest, APathThatFailedIsNotTriedAgainAndTheLevelBeginsOnce)
{
    std::string broken = WriteFile("broken.png", "BROKEN");
    Enter(MODE_TOURNAMENT);
    RunFrames(600);
    Image* old = BackgroundLayer(state->GetBoardView(), SLOT_BACKGROUND)->GetImage();
    UseBackgrounds({{broken, true}, {broken, true}});
    state->AdvanceLevel();
    // There is just this one attempt. Finding the same group at the end shows that no second load
    // was started.
    AssetGroup* attempt = state->GetBackgroundAssetGroup();
    ASSERT_TRUE(RunUntil([&] { return state->GetModel()->IsCannonEnabled(); }));
    EXPECT_EQ(state->GetBackgroundAssetGroup(), attempt);
    // The failure removes one of the two entries. The other stays, since its path is passed over
    // without being tried.
    EXPECT_EQ(store->GetImageInfoPrefs().size(), 1u);
    EXPECT_EQ(BackgroundLayer(state->GetBoardView(), SLOT_BACKGROUND)->GetImage(), old);
    int updates = CountUpdates();
    // Two seconds leave ample room for a second 500 ms fade to start or end, either of which could
    // change the number of update handlers.
    RunFrames(2000);
    EXPECT_EQ(CountUpdates(), updates);  // no second opening fade
}

TEST_F(GameplayFlowTest, TheLastLevelCompletesTheGameWithoutALoad)
{
    Enter(MODE_SINGLE_GAME);
    RunFrames(600);
    AssetGroup* background = state->GetBackgroundAssetGroup();
    GameModel* model = state->GetModel();
    // A single game has one level, so advancing ends it. The model and the background group must
    // stay the very same objects, as there is no next level to make them for.
    state->AdvanceLevel();
    EXPECT_TRUE(state->IsGameEnded());
    EXPECT_EQ(state->GetModel(), model);
    EXPECT_EQ(state->GetBackgroundAssetGroup(), background);
    // Once ended, a pause (a key, the focus lost) is ignored.
    state->PauseGame();
    EXPECT_FALSE(state->IsPaused());
    EXPECT_FALSE(state->GetPauseMenu()->IsShown());
}

TEST_F(GameplayFlowTest, ReturningWithThePlayTimeUsedUpStopsTheProgram)
{
    Enter(MODE_SINGLE_GAME);
    // With time left, the return must not stop the program; this call is the control for the one
    // after Expire.
    state->ReturnToMenu();
    EXPECT_EQ(app.GetStopCount(), 0);
    PlayTimer::GetInstance()->Expire();
    state->ReturnToMenu();
    EXPECT_EQ(app.GetStopCount(), 1);
}

// The fade that opens a level begins the game when it ends; a game left
// before then must not begin, or Armageddon's clock would run on for a game
// that is over.
TEST_F(GameplayFlowTest, AGameEndedDuringItsOpeningFadeNeverBegins)
{
    Enter(MODE_ARMAGEDDON);
    Frame(0);
    // Half of the 500 ms fade is done when the game is aborted, so the 600 ms that follow would
    // carry it past its end if it were still running.
    Frame(250);
    state->AbortGame();
    RunFrames(600);
    EXPECT_FALSE(state->GetModel()->IsCannonEnabled());
    // The danger level would have risen if Armageddon's clock had been started.
    EXPECT_FLOAT_EQ(state->GetModel()->GetDangerLevel(), 0.0f);
}

TEST_F(GameplayFlowTest, LeavingTakesEveryHandlerOfTheGameOffTheStacks)
{
    struct Case {
        const char* name;
        // The lambdas below capture nothing, so they convert to this plain function pointer; what
        // they work on has to come in as arguments.
        void (*play)(GameplayFixture* fixture, GameplayState* state);
    };
    const Case cases[] = {
        {"opening", [](GameplayFixture*, GameplayState*) {}},
        {"paused", [](GameplayFixture*, GameplayState* state) { state->PauseGame(); }},
        {"aborted while paused", [](GameplayFixture*, GameplayState* state) {
             state->PauseGame();
             state->AbortGame();
         }},
        {"level change loading", [](GameplayFixture*, GameplayState* state) {
             state->BoardCleared();
             state->AdvanceLevel();
         }},
    };
    // Armageddon's clock is an update handler of its rule set's own.
    const int modes[] = {MODE_JOURNEY, MODE_ARMAGEDDON};
    // Two modes with four cases make eight games on one state, so each also depends on the one
    // before having been taken down completely.
    for (int mode : modes)
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " in mode " << mode);
        Enter(mode);
        // The opening fade is over by the end of this run, so the case that does nothing leaves in
        // the middle of play.
        RunFrames(600);
        c.play(this, state.get());
        state->Deactivate(&app);
        EXPECT_TRUE(app.GetStacks().GetDrawHandlers().empty());
        EXPECT_TRUE(app.GetStacks().GetInputHandlers().empty());
        EXPECT_TRUE(app.GetStacks().GetUpdateHandlers().empty());
        // Holds for the paused cases as well, where the mouse was already given back: leaving must
        // not release it a second time.
        EXPECT_EQ(app.GetCaptureCount(), 0);
        EXPECT_EQ(music.calls.back(), "StopStream");
        EXPECT_EQ(state->GetModel(), nullptr);
        // A load that completes afterwards reaches nothing.
        RunFrames(200);
        EXPECT_TRUE(app.GetStacks().GetUpdateHandlers().empty());
    }
}

TEST_F(GameplayFlowTest, TheBonusPanelShowsTheLinesTalliedSoFar)
{
    Enter(MODE_SINGLE_GAME);
    graphics.Clear();
    // A line given as -1 has not been tallied yet and is not drawn, so 1500 is the only number to
    // be found.
    state->DrawBonusTally(&graphics, 1500, -1, -1);
    std::vector<DrawRecord> panel = DrawsOf(IMAGE_BONUS_PANEL);
    ASSERT_EQ(panel.size(), 1u);
    // The anchor is the negative of the place on the screen. The 420 by 320 panel stands at (190,
    // 140), which centres it on 800 by 600: 190 + 420 + 190 = 800 and 140 + 320 + 140 = 600.
    EXPECT_EQ(panel[0].anchor, Vec3(-190, -140, 0));
    const DrawRecord* number = graphics.FindText("1500");
    ASSERT_NE(number, nullptr);
    // The number is placed from the panel's corner, 338 across and 145 down.
    EXPECT_EQ(number->anchor, Vec3(-(190 + 338), -(140 + 145), 0));
    EXPECT_EQ(number->FontName(), "VeraBd.ttf 24");
    EXPECT_EQ(graphics.FindText("-1"), nullptr);
}

TEST_F(GameplayFlowTest, DuringPlayTheMouseTurnsLoadsAndFiresTheCannon)
{
    Enter(MODE_SINGLE_GAME);
    // The cannon is not enabled until the opening fade has ended, so the input has to wait for it.
    RunFrames(600);
    GameModel* model = state->GetModel();
    float angle = model->GetCannonAngle();
    // The last two arguments are the motion, which is what turns the cannon; the position stays
    // the same in all three moves.
    app.GetStacks().DispatchMouseMoved(&app, 400, 300, 30, 0);
    EXPECT_GT(model->GetCannonAngle(), angle);
    app.GetStacks().DispatchMouseMoved(&app, 400, 300, 0, 40);  // vertical motion does not turn it
    float turned = model->GetCannonAngle();
    app.GetStacks().DispatchMouseMoved(&app, 400, 300, 0, 40);
    EXPECT_FLOAT_EQ(model->GetCannonAngle(), turned);
    // The press loads the barrel and the release fires it, and the shot counts as one piece used.
    app.GetStacks().DispatchMousePressed(&app, MOUSE_LEFT, KEYMOD_NONE);
    EXPECT_TRUE(model->IsBarrelLoaded());
    app.GetStacks().DispatchMouseReleased(&app, MOUSE_LEFT, KEYMOD_NONE);
    EXPECT_FALSE(model->IsBarrelLoaded());
    EXPECT_EQ(model->GetGlorpsUsed(), 1);
}

// The model's own end of a level: fireworks, the bonus tally, then the rule
// set's next level, which replaces the model from inside the tally's update.
TEST_F(GameplayFlowTest, AWonLevelLeadsThroughTheTallyToTheNextLevel)
{
    Enter(MODE_JOURNEY);
    RunFrames(600);
    GameModel* first = state->GetModel();
    first->SetScore(900);
    // From here nothing calls AdvanceLevel: the model's own ending has to reach it. The changed
    // model pointer is the sign that it did, with up to 30 seconds of the clock allowed.
    first->GameWin();
    ASSERT_TRUE(RunUntil([&] { return state->GetModel() != first; }, 30000));
    // The bonus may add to the score but the change of level must not lose any of it, hence "at
    // least".
    EXPECT_GE(state->GetModel()->GetScore(), 900);
    // RunUntil waits for loads just once, at its start. The new level's load began during the call
    // above, so a second call is needed to wait for it.
    ASSERT_TRUE(RunUntil([&] { return state->GetModel()->IsCannonEnabled(); }));
    // Only the game's own handlers are left: the tally has gone with its level.
    EXPECT_EQ(app.GetStacks().GetDrawHandlers().size(), 3u);
    EXPECT_EQ(app.GetStacks().GetInputHandlers().size(), 1u);
    EXPECT_STREQ(BackgroundPath().GetText(), "Images/journey/bg1.png");
}

TEST_F(GameplayFlowTest, ALostGameEndsItAndPlayInputStops)
{
    struct Case {
        int mode;
        bool ended;  // a tournament goes on with the next player's turn
    };
    for (const Case& c : {Case{MODE_SINGLE_GAME, true}, Case{MODE_ARMAGEDDON, true}, Case{MODE_TOURNAMENT, false}}) {
        SCOPED_TRACE(c.mode);
        // At the top of the loop, not the end, so that the last game, the tournament, is still
        // running for the abort below. The first round calls it on a state that was never entered.
        state->Deactivate(&app);
        Enter(c.mode);
        RunFrames(600);
        GameModel* first = state->GetModel();
        first->GameOver();
        // The pointer is tested first because the results dialog need not exist in the other
        // modes.
        auto resultsShown = [&] { return state->GetTourneyResults() && state->GetTourneyResults()->IsShown(); };
        ASSERT_TRUE(RunUntil([&] { return state->IsGameEnded() || resultsShown(); }, 30000));
        EXPECT_EQ(state->IsGameEnded(), c.ended);
        if (resultsShown()) {
            // "Next Round", then the announcement's Ok, starts the next turn.
            Vec3 button = state->GetTourneyResults()->GetButton()->GetPosition();
            // Five units in from the button's position is inside it, and the press that follows
            // goes to where the mouse was last moved.
            app.GetStacks().DispatchMouseMoved(&app, int(button.x) + 5, int(button.y) + 5, 0, 0);
            app.GetStacks().DispatchMousePressed(&app, MOUSE_LEFT, KEYMOD_NONE);
            app.GetStacks().DispatchMouseReleased(&app, MOUSE_LEFT, KEYMOD_NONE);
            app.GetStacks().DispatchKeyPressed(&app, KEY_RETURN, '\r', KEYMOD_NONE);
            app.GetStacks().DispatchKeyReleased(&app, KEY_RETURN, '\r', KEYMOD_NONE);
            EXPECT_NE(state->GetModel(), first);
        }
        bool controlOnStack = false;
        for (const auto& handler : app.GetStacks().GetInputHandlers()) {
            controlOnStack = controlOnStack || dynamic_cast<GameplayControl*>(handler.Get()) != nullptr;
        }
        // The control that turns and fires the cannon has to leave the input stack when the game
        // ends and be there for a tournament's next turn.
        EXPECT_EQ(controlOnStack, !c.ended);
        // A pause is accepted only while the game goes on, so it doubles as a test of that. It
        // leaves the tournament paused, which is why the loop is followed by a resume.
        state->PauseGame();
        EXPECT_EQ(state->IsPaused(), !c.ended);
    }
    // The tournament's abort ends it for good.
    state->ResumeGame();
    state->AbortGame();
    EXPECT_TRUE(state->IsGameEnded());
}

TEST_F(GameplayFlowTest, AFixedMusicTitleKeepsPlayingThroughALevelChange)
{
    store->IncrementBGMTitle();  // the first track instead of "Random"
    Enter(MODE_TOURNAMENT);
    RunFrames(600);
    std::string track = "PlayStream " + std::string(store->GetSelectedBGMPath().GetText()) + " loop";
    ASSERT_EQ(music.calls.back(), track);
    // The number of calls is compared, not just the last one, so that stopping and restarting the
    // same track would be noticed too.
    size_t calls = music.calls.size();
    state->AdvanceLevel();
    ASSERT_TRUE(RunUntil([&] { return state->GetModel()->IsCannonEnabled(); }));
    EXPECT_EQ(music.calls.size(), calls);
}

// The mode extras the rule sets ask for are made by this screen, and none
// outlives the game.
TEST_F(GameplayFlowTest, ModeExtrasAreShownAndGoWithTheGame)
{
    // The argument is a null pointer that serves only to name the wanted class; it is never
    // followed. The search passes if at least one handler on the stack is of that class.
    auto onDrawStack = [&](auto* type) {
        using Wanted = std::remove_pointer_t<decltype(type)>;
        for (const auto& handler : app.GetStacks().GetDrawHandlers()) {
            if (dynamic_cast<Wanted*>(handler.Get()) != nullptr) {
                return true;
            }
        }
        return false;
    };

    Enter(MODE_SPIDER);
    RunFrames(600);
    EXPECT_NE(dynamic_cast<SpiderLayer*>(state->GetBoardView()->GetLayer(SLOT_SPIDER)), nullptr);
    EXPECT_NE(dynamic_cast<ParticleLayer*>(state->GetBoardView()->GetLayer(SLOT_PARTICLES)), nullptr);
    EXPECT_TRUE(onDrawStack(static_cast<SpiderScoreDisplay*>(nullptr)));
    // The rules ask the state for this effect, so the check is that it hands out the real particle
    // system.
    RefPtr<ParticleEffect> puff = state->CreateClearPuff(Vec3(), state->GetModel()->GetEffectRandom());
    EXPECT_NE(dynamic_cast<ParticleSystem*>(puff.Get()), nullptr);
    // The state is entered again below in another mode, so the spider display must be gone before
    // that.
    state->Deactivate(&app);
    EXPECT_FALSE(onDrawStack(static_cast<SpiderScoreDisplay*>(nullptr)));

    Enter(MODE_JOURNEY);
    RunFrames(600);
    // The map is asked for directly, without waiting for the rules to do it, and must still go
    // when the state is left.
    state->ShowMapDisplay(1, 0, 0, 0);
    EXPECT_TRUE(onDrawStack(static_cast<MapDisplay*>(nullptr)));
    state->Deactivate(&app);
    EXPECT_FALSE(onDrawStack(static_cast<MapDisplay*>(nullptr)));
    EXPECT_EQ(state->GetModel(), nullptr);
}

namespace {

// The first bytes of a picture of that size, as the fake decoder reads them.
std::string PictureHeader(int width, int height)
{
    // The length is given because the text contains zero bytes, which would otherwise end it
    // early. Eight bytes of signature, four of length and four of IHDR make 16, which puts the
    // width where the decoder looks for it.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    for (int value : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            // The high byte goes first, so 448 is written as 0, 0, 1, 192. The two numbers bring
            // the header to the 24 bytes the decoder needs.
            bytes.push_back(static_cast<char>((value >> shift) & 0xff));
        }
    }
    return bytes;
}

// Adds to the gameplay fixture a way to choose a sheet and to see which one is in use. Choose has
// to come before Enter, which is when the sheet is loaded.
class ChosenPieceSheetTest : public GameplayFixture {
protected:
    // The image that piece kind 1 is drawn from.
    Image* FirstPieceImage()
    {
        // Draws a single piece into an emptied record, so the first draw is that piece's and its
        // image is the sheet. Null means that nothing was drawn.
        graphics.Clear();
        state->GetGlorpSet()->DrawGlorp(&graphics, Vec3::Origin, 1, GLORP_STATE_PLAIN, 1.0f);
        return graphics.draws.empty() ? nullptr : graphics.draws.front().image;
    }
    void Choose(const std::string& path) { store->SetCurrentPrefGlorpItem(store->AddGlorpSet(path.c_str())); }
};

}  // namespace

TEST_F(ChosenPieceSheetTest, AReadableSheetOfThePlayersIsPlayed)
{
    Choose(WriteFile("mine.png", PictureHeader(512, 448)));
    Enter(MODE_SINGLE_GAME);
    // No other image in these tests has this size, so the name shows that the pieces come from the
    // player's file.
    EXPECT_EQ(FakeImage::NameOf(FirstPieceImage()), "png 512x448");
}

// A sheet that broke since it was chosen: the game plays the
// default pieces, keeps the player's choice, and goes on.
TEST_F(ChosenPieceSheetTest, ASheetThatCannotBeReadPlaysTheDefaultPiecesAndKeepsTheChoice)
{
    std::string broken = WriteFile("broken.png", "BROKEN sheet");
    Choose(broken);
    Enter(MODE_SINGLE_GAME);
    // Asks the loader for the image at the default path and expects the very same object. The two
    // could also agree by both being null, which the next check rules out.
    EXPECT_EQ(FirstPieceImage(), loader->GetImage(loader->GenerateHandle(DEFAULT_GLORP_SET_PATH)));
    EXPECT_NE(FirstPieceImage(), nullptr);
    // Unlike a background that fails, which is dropped from the list, the chosen sheet stays
    // selected although it is not the one played.
    EXPECT_EQ(store->GetCurrentPrefGlorpItem()->GetCustomGlorpPath(), broken.c_str());
    RunFrames(500);
    EXPECT_FALSE(state->GetModel()->IsGameOver());
}
