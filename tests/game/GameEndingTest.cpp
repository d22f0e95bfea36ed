#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/PlayTimer.h"
#include "board/GameModel.h"
#include "board/GlorpBoard.h"
#include "game/GameplayFixture.h"
#include "game/HighScoreEntryDialog.h"
#include "game/PostingScoreNotice.h"
#include "gw/GWDialog.h"
#include "gw/GWTextBox.h"
#include "net/OnlineSubmission.h"
#include "net/ReferenceService.h"
#include "records/Preference.h"
#include "records/ScoreTable.h"

namespace {

class GameEndingTest : public GameplayFixture {
protected:

    // A game running with its cannon enabled.
    void Play(int mode, PlayerMode players = PLAYER_SINGLE)
    {
        GameplayStateArgs game = Args(mode);
        game.playerMode = players;
        Enter(game);
        ASSERT_TRUE(RunUntil([&] { return state->GetModel()->IsCannonEnabled(); }));
    }
    std::vector<int> Cells()
    {
        std::vector<int> cells;
        GlorpBoard* board = state->GetModel()->GetBoard();
        for (int row = 0; row < board->GetOccupiableRowCount(); ++row) {
            for (int col = 0; col < board->GetColCount(); ++col) {
                cells.push_back(board->GetGlorpAt(row, col)->glorp.kind);
            }
        }
        return cells;
    }
    // Fires one shot and lets it settle.
    void Shoot()
    {
        app.GetStacks().DispatchMousePressed(&app, MOUSE_LEFT, KEYMOD_NONE);
        app.GetStacks().DispatchMouseReleased(&app, MOUSE_LEFT, KEYMOD_NONE);
        RunFrames(3000);
    }
    // Whether the screen now shows this text.
    bool Shows(const char* text)
    {
        graphics.Clear();
        app.GetStacks().DispatchRepaint(&app, &graphics);
        return graphics.ShowsText(text);
    }
    bool Answer(KeyCode key)
    {
        app.GetStacks().DispatchKeyPressed(&app, key, 0, KEYMOD_NONE);
        return app.GetStacks().DispatchKeyReleased(&app, key, 0, KEYMOD_NONE);
    }
    void Type(const std::string& text)
    {
        for (char c : text) {
            app.GetStacks().DispatchKeyPressed(&app, static_cast<KeyCode>(c), c, KEYMOD_NONE);
            app.GetStacks().DispatchKeyReleased(&app, static_cast<KeyCode>(c), c, KEYMOD_NONE);
        }
    }
    // With the play time used up, the return to the menu stops the program
    // instead: the stops count the returns.
    bool BackOnMenu()
    {
        RunFrames(100);
        return app.GetStopCount() == returns + 1;
    }
    const ScoreEntry& TopEntry() { return *state->GetScoreTable()->Begin(); }
    void SetSubmission(int value)
    {
        store->ChangePreferenceVar(PREF_SCORE_SUBMISSION, value);
        store->MoveTemp2StoredPrefs();
    }

    // The game is lost with this score; its rule set asks for the name.
    void EndWith(int score, bool cheesy = false)
    {
        state->GetModel()->SetScore(score);
        if (cheesy) {
            state->GetModel()->MakeScoreCheesy();
        }
        PlayTimer::GetInstance()->Expire();
        returns = app.GetStopCount();
        state->GetModel()->GameOver();
        ASSERT_TRUE(RunUntil([&] { return Shows("High Score"); }, 30000));
    }

    int returns = 0;
};

TEST_F(GameEndingTest, MultiplayerGamesRefuseTheMulligan)
{
    for (int mode : {MODE_SPIDER, MODE_TOURNAMENT}) {
        SCOPED_TRACE(mode);
        state->Deactivate(&app);
        Play(mode, PLAYER_MULTI);
        std::vector<int> before = Cells();
        Shoot();
        std::vector<int> after = Cells();
        state->Mulligan();
        EXPECT_TRUE(Shows("Not Allowed!"));
        EXPECT_TRUE(Shows("Mulligans are not allowed in multiplayer games."));
        Answer(KEY_RETURN);
        EXPECT_FALSE(Shows("Not Allowed!"));
        EXPECT_EQ(Cells(), after);
        EXPECT_FALSE(state->GetModel()->IsScoreCheesy());
    }
}

TEST_F(GameEndingTest, TheFirstMulliganAsksAndLaterOnesAreTakenAtOnce)
{
    Play(MODE_SINGLE_GAME);
    std::vector<int> before = Cells();
    Shoot();
    std::vector<int> after = Cells();
    ASSERT_NE(before, after);

    state->Mulligan();
    EXPECT_TRUE(Shows("Cheesy Score!"));
    EXPECT_TRUE(Shows("Taking a mulligan will make your score Cheesy. Are you sure?"));
    Answer(KEY_ESCAPE);  // No
    EXPECT_FALSE(Shows("Cheesy Score!"));
    EXPECT_EQ(Cells(), after);
    EXPECT_FALSE(state->GetModel()->IsScoreCheesy());

    state->Mulligan();
    Answer(KEY_RETURN);  // Yes
    EXPECT_EQ(Cells(), before);
    EXPECT_TRUE(state->GetModel()->IsScoreCheesy());

    Shoot();
    state->Mulligan();
    EXPECT_FALSE(Shows("Cheesy Score!"));
    EXPECT_EQ(Cells(), before);
}

TEST_F(GameEndingTest, AMulliganWithNothingToTakeBackChangesNothing)
{
    Play(MODE_SINGLE_GAME);
    std::vector<int> before = Cells();
    state->Mulligan();  // no shot yet
    Answer(KEY_RETURN);
    EXPECT_EQ(Cells(), before);
    EXPECT_FALSE(state->GetModel()->IsScoreCheesy());

    // While a shot is in flight the cannon is off.
    Shoot();
    app.GetStacks().DispatchMousePressed(&app, MOUSE_LEFT, KEYMOD_NONE);
    app.GetStacks().DispatchMouseReleased(&app, MOUSE_LEFT, KEYMOD_NONE);
    ASSERT_FALSE(state->GetModel()->IsCannonEnabled());
    std::vector<int> flying = Cells();
    state->Mulligan();
    Answer(KEY_RETURN);
    EXPECT_EQ(Cells(), flying);
    EXPECT_FALSE(state->GetModel()->IsScoreCheesy());
}

// The question stays open while play goes on: its Yes acts on the game as
// it is by then.
TEST_F(GameEndingTest, TheMulliganQuestionOutlivesItsLevelAndItsGame)
{
    struct Case {
        const char* name;
        void (*meanwhile)(GameplayState* state);
        bool ended;
    };
    const Case cases[] = {
        {"level changed", [](GameplayState* state) { state->AdvanceLevelRaw(); }, false},
        {"game over", [](GameplayState* state) { state->GameOver(); }, true},
        {"screen left", [](GameplayState* state) { state->ReturnToMenu(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state->Deactivate(&app);
        Play(MODE_JOURNEY);
        Shoot();
        state->Mulligan();
        c.meanwhile(state.get());
        RunFrames(100);
        std::vector<int> now = state->GetModel() ? Cells() : std::vector<int>();
        Answer(KEY_RETURN);
        if (state->GetModel() != nullptr) {
            EXPECT_EQ(Cells(), now);
            EXPECT_FALSE(state->GetModel()->IsScoreCheesy());
        }
        EXPECT_EQ(state->IsGameEnded(), c.ended);
    }
}

TEST_F(GameEndingTest, TheEntryDialogIsLaidOutAroundItsNameField)
{
    theme->AddFieldImages();
    Play(MODE_ARMAGEDDON);
    EndWith(500);
    const DrawRecord* description = graphics.FindText(HIGHSCORE_DESC_TEXT);
    const DrawRecord* prompt = graphics.FindText(HIGHSCORE_PROMPT_TEXT);
    const DrawRecord* ok = graphics.FindText("Ok");
    const DrawRecord* cancel = graphics.FindText("Cancel");
    ASSERT_TRUE(description && prompt && ok && cancel);
    EXPECT_EQ(description->FontName(), "VeraBd.ttf 14");
    auto centre = [](const DrawRecord* text) { return 0.5f * (text->screen.left + text->screen.right); };
    // Prompt, field and buttons are centred under the first line, the
    // buttons on either side of the centre, Cancel on the left.
    EXPECT_FLOAT_EQ(centre(prompt), centre(description));
    EXPECT_GT(prompt->screen.top, description->screen.bottom);
    EXPECT_GT(ok->screen.top, prompt->screen.bottom);
    EXPECT_FLOAT_EQ(ok->screen.top, cancel->screen.top);
    EXPECT_GT(ok->screen.left, centre(description));
    EXPECT_LT(cancel->screen.right, centre(description));
    // The buttons stand clear of each other and of the field over them;
    // the dialog, newest on the draw stack, drawn alone.
    graphics.Clear();
    app.GetStacks().GetDrawHandlers().front()->OnDraw(&app, &graphics);
    std::vector<Rect> fields = graphics.SpansEndedBy(ThemeImage(261));
    std::vector<Rect> buttons = graphics.SpansEndedBy(ThemeImage(247));
    ASSERT_EQ(fields.size(), 1u);
    ASSERT_EQ(buttons.size(), 2u);
    const Rect& okButton = buttons[0];  // added first, for Return
    const Rect& cancelButton = buttons[1];
    EXPECT_GE(okButton.left - cancelButton.right, 8);
    EXPECT_GE(okButton.top - fields[0].bottom, 8);
    EXPECT_FLOAT_EQ(okButton.top, cancelButton.top);
    // The mouse is free and typing goes to the name field.
    EXPECT_EQ(app.GetCaptureCount(), 0);
    Type("Ann");
    EXPECT_TRUE(Shows("Ann"));
}

TEST_F(GameEndingTest, TheNameIsRecordedWithinItsLimitAndEscapeCancels)
{
    struct Case {
        const char* name;
        std::string typed;
        KeyCode key;
        bool cheesy;
        const char* recorded;  // null: nothing recorded
    };
    const Case cases[] = {
        {"return", "Ann", KEY_RETURN, false, "Ann"},
        {"cheesy", "Bob", KEY_RETURN, true, "Bob"},
        {"escape", "Cy", KEY_ESCAPE, false, nullptr},
        {"escape with no name", "", KEY_ESCAPE, false, nullptr},
        {"long name", "abcdefghijklmnopqrstuvwxyz", KEY_RETURN, false, "abcdefghijklmnopqrst"},
        {"unprintable bytes", "A\tB\x7f" "C", KEY_RETURN, false, "ABC"},
    };
    SetSubmission(ONLINE_SUBMIT_NEVER);
    // Each case scores more than the last, so a recorded name is at the top.
    unsigned score = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state->Deactivate(&app);
        score += 100;
        Play(MODE_ARMAGEDDON);
        EndWith(static_cast<int>(score), c.cheesy);
        Type(c.typed);
        EXPECT_TRUE(Answer(c.key));
        EXPECT_FALSE(Shows("High Score"));
        EXPECT_TRUE(BackOnMenu());
        if (c.recorded != nullptr) {
            EXPECT_STREQ(TopEntry().name.GetText(), c.recorded);
            EXPECT_EQ(TopEntry().score, score);
            EXPECT_EQ(TopEntry().cheesy, c.cheesy);
            EXPECT_FALSE(TopEntry().completed);  // lost, not played to its end
        } else {
            EXPECT_LT(TopEntry().score, score);
        }
    }
}

// Only Cancel drops the score: Ok waits for a name, and neither a click
// beside the field nor Return takes the keyboard from it.
TEST_F(GameEndingTest, OkWaitsForANameAndTheFieldKeepsTheKeyboard)
{
    SetSubmission(ONLINE_SUBMIT_NEVER);
    Play(MODE_ARMAGEDDON);
    EndWith(700);
    for (const char* typed : {"", "  "}) {
        SCOPED_TRACE(std::string("\"") + typed + "\"");
        Type(typed);
        EXPECT_TRUE(Answer(KEY_RETURN));
        EXPECT_TRUE(Shows("High Score")) << "Ok took no name";
    }
    Type("\b\b");
    app.GetStacks().DispatchMousePressedAt(&app, 10, 10, false, MOUSE_LEFT, KEYMOD_NONE);
    app.GetStacks().DispatchMouseReleased(&app, MOUSE_LEFT, KEYMOD_NONE);
    Type("Di");
    EXPECT_TRUE(Answer(KEY_RETURN));
    EXPECT_FALSE(Shows("High Score"));
    EXPECT_TRUE(BackOnMenu());
    EXPECT_STREQ(TopEntry().name.GetText(), "Di");
    EXPECT_EQ(TopEntry().score, 700u);
}

// A score service on loopback for the online cases.
class OnlineEndingTest : public GameEndingTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(service.IsRunning()) << service.GetError();
        Point(service.GetPort());
    }
    void TearDown() override { unsetenv("GLORP_SCORE_SERVICE"); }
    static void Point(unsigned short port)
    {
        setenv("GLORP_SCORE_SERVICE", ("127.0.0.1:" + std::to_string(port)).c_str(), 1);
    }
    // Armageddon ended with a score and a name entered.
    void ScoreAndName(const char* name, bool cheesy = false)
    {
        Play(MODE_ARMAGEDDON);
        EndWith(900, cheesy);
        Type(name);
        Answer(KEY_RETURN);
    }

    ReferenceService service;
};

TEST_F(OnlineEndingTest, TheSubmissionSettingSendsAsksOrKeepsTheScoreOffline)
{
    struct Case {
        const char* name;
        int setting;
        bool asks;
        KeyCode answer;
        size_t sent;
    };
    const Case cases[] = {
        {"always", ONLINE_SUBMIT_ALWAYS, false, KeyCode(0), 1},
        {"ask, yes", ONLINE_SUBMIT_ASK_FIRST, true, KEY_RETURN, 1},
        {"ask, no", ONLINE_SUBMIT_ASK_FIRST, true, KEY_ESCAPE, 0},
        {"never", ONLINE_SUBMIT_NEVER, false, KeyCode(0), 0},
    };
    size_t games = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state->Deactivate(&app);
        SetSubmission(c.setting);
        ScoreAndName("Dee");
        EXPECT_EQ(Shows("Submit score online?"), c.asks);
        if (c.asks) {
            EXPECT_TRUE(Shows("Would you like to post your high score online?"));
            EXPECT_EQ(app.GetStopCount(), returns);
            Answer(c.answer);
        }
        EXPECT_TRUE(BackOnMenu());
        games += c.sent;
        std::vector<std::string> sent = service.GetGames();
        ASSERT_EQ(sent.size(), games);
        if (c.sent != 0) {
            EXPECT_NE(sent.back().find(" Dee 900 1 "), std::string::npos) << sent.back();
        }
    }
    // The first send made the account and kept it in the settings.
    EXPECT_NE(store->GetPlayerData().user, 0);
}

// The exchange holds the game: the screen is drawn at once, with the notice
// and without the name entry, and what was typed meanwhile is dropped.
TEST_F(OnlineEndingTest, ThePostIsShownAtOnceAndInputQueuedMeanwhileIsDropped)
{
    SetSubmission(ONLINE_SUBMIT_ALWAYS);
    Play(MODE_ARMAGEDDON);
    EndWith(900, false);
    Type("Gil");
    graphics.Clear();
    Answer(KEY_RETURN);
    EXPECT_EQ(app.GetPaintNowCount(), 1);
    EXPECT_TRUE(graphics.ShowsText(POSTING_SCORE_TEXT));
    EXPECT_FALSE(graphics.ShowsText(HIGHSCORE_PROMPT_TEXT));
    EXPECT_EQ(app.GetDiscardCount(), 1);
    EXPECT_FALSE(Shows(POSTING_SCORE_TEXT));
    EXPECT_TRUE(BackOnMenu());
    EXPECT_EQ(service.GetGames().size(), 1u);
}

TEST_F(OnlineEndingTest, ACheesyScoreIsNeverOffered)
{
    SetSubmission(ONLINE_SUBMIT_ALWAYS);
    ScoreAndName("Eve", true);
    EXPECT_TRUE(BackOnMenu());
    EXPECT_TRUE(service.GetGames().empty());
    EXPECT_EQ(store->GetPlayerData().user, 0);
}

TEST_F(OnlineEndingTest, AFailedSendShowsTheErrorAndThenTheMenuAndKeepsTheScore)
{
    SetSubmission(ONLINE_SUBMIT_ALWAYS);
    service.Stop();
    ScoreAndName("Fay");
    EXPECT_TRUE(Shows("Error posting score"));
    EXPECT_TRUE(Shows("We couldn't post your score online. Try again later."));
    EXPECT_FALSE(BackOnMenu());
    Answer(KEY_RETURN);
    EXPECT_TRUE(BackOnMenu());
    EXPECT_STREQ(TopEntry().name.GetText(), "Fay");
}

}  // namespace
