/*
 * Checks what follows the end of a level. After a win or a loss the board and cannon stay as they
 * are and actions still pending only clean up; a loss then turns the rows to skulls before the
 * game ends, and a win counts up the bonus under fireworks. The tests set up a board, end the
 * level by a landing piece or a direct call, and move a fake clock in small steps. Results are
 * read from counters on the fake screen and rules, which outlive a single Start, so tests that
 * loop over cases reset them. Times are measured from the moment just before the level ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DrawHandler.h"
#include "board/BonusTally.h"
#include "board/CollideFixture.h"
#include "board/GameplayControl.h"
#include "board/Scoring.h"
#include "board/Skullifier.h"

namespace {

using LevelEndTest = CollideFixture;

// A column of 1s and 2s down the left edge through every grid row of a
// 12-row board, so that the lowest occupied row is 13.
std::vector<std::string> FullColumn()
{
    // Pieces directly above and below each other differ, so the column holds no matching
    // neighbours that a landing piece could set off.
    std::vector<std::string> rows;
    for (int row = 0; row < 14; ++row) {
        rows.push_back(row % 2 == 0 ? "1........." : "2.........");
    }
    return rows;
}

// The skull animation and the tally each listen for input while they run, so this count shows how
// many are active and whether they have taken themselves off the stack.
int CountInputHandlers(FakeApplication& app)
{
    return int(app.GetStacks().GetInputHandlers().size());
}

// --- Once a level has ended, nothing changes the board or the cannon.

TEST_F(LevelEndTest, AWinningShotWithAFullMeterAddsNoDanger)
{
    struct Case {
        const char* what;
        std::vector<std::string> layout;
        bool addRows;
    };
    const Case cases[] = {
        {"a push-down mode", {"11........"}, false},
        {"a mode that adds rows", {"11........"}, true},
        {"only the spider piece left", {"11.......C"}, false},
    };
    // Landing a 1 beside the two 1s makes a group of three, which empties the board apart from a
    // spider piece. The win has to be noticed before the shot's step of danger is added.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rules->addRows = c.addRows;
        rules->dangerFull = 0;
        screen.boardCleared = 0;
        screen.bonusTallied = 0;
        Start(c.layout);
        model->SetDangerLevel(float(model->GetDangerMax()));  // the next step overflows
        // Taken before the shot: 1 in the spider case, otherwise 0. The level counts as cleared
        // although that piece stays.
        int piecesLeft = Board()->GetGlorpsLeft(GLORP_SPIDER);
        Land(Glorp(1), 0, 2);

        EXPECT_TRUE(model->IsBoardCleared());
        EXPECT_EQ(screen.boardCleared, 1);
        EXPECT_EQ(rules->dangerFull, 0);
        EXPECT_EQ(Board()->GetGlorpsLeft(), piecesLeft);
        EXPECT_EQ(Board()->GetPushLevel(), 0);
        EXPECT_EQ(model->GetScore(), ClearScore(3));
        // 1100 frames of 10 ms make 11 seconds, past the end of the tally at about 10, so the
        // cannon is shown to stay off after the tally as well.
        for (int frame = 0; frame < 1100; ++frame) {
            app.RunFor(10, 10);
            ASSERT_FALSE(model->IsCannonEnabled());
        }
        EXPECT_EQ(screen.bonusTallied, 1);
    }
}

TEST_F(LevelEndTest, ALosingShotWithAFullMeterAddsNoDanger)
{
    std::vector<std::string> layout = FullColumn();
    layout.resize(12);  // down to row 11: a piece at row 12 lies in the spare rows
    Start(layout);
    model->SetDangerLevel(float(model->GetDangerMax()));
    // A 3 matches neither colour of the column, so nothing clears and the piece stays where it
    // ends the game.
    Land(Glorp(3), 12, 0);
    EXPECT_TRUE(model->IsGameOver());
    EXPECT_EQ(rules->gameOvers, 1);
    EXPECT_EQ(rules->dangerFull, 0);
    EXPECT_EQ(Board()->GetPushLevel(), 0);
    EXPECT_FALSE(model->IsCannonEnabled());
}

TEST_F(LevelEndTest, AWinIsCountedOnce)
{
    Start({"1........."});
    // Repeated ends arrive by three routes here: a second win, the check after a collision, and a
    // loss. The first result stands.
    model->GameWin();
    model->GameWin();
    model->FinalizeCollision();
    model->GameOver();  // a loss cannot follow a win
    EXPECT_EQ(screen.boardCleared, 1);
    EXPECT_EQ(rules->gameOvers, 0);
    EXPECT_EQ(CountInputHandlers(app), 1);  // one tally

    // A piece still in flight only goes away.
    std::vector<std::string> board = ReadBoard(Board());
    // Would touch the 1 at the left edge if it were placed. After the end it must neither join the
    // board nor stay behind as a loose piece.
    Land(Glorp(1), 0, 1);
    EXPECT_EQ(ReadBoard(Board()), board);
    EXPECT_TRUE(model->IsShotSettled());
    EXPECT_EQ(OffboardCount(), 0);

    app.RunFor(10100, 20);
    EXPECT_EQ(screen.bonusTallied, 1);
    // The two bonuses are the entire score, as no piece was cleared or dropped in this test.
    EXPECT_EQ(model->GetScore(), BonusTally::SCORE_COMPLETION_BONUS + model->GetGlorpUseBonus());
}

TEST_F(LevelEndTest, FinalizersPendingAtGameOverOnlyCleanUp)
{
    // The rowbuilder's own step of danger fills the meter: the push-down
    // sinks the board into the spare rows while its pieces still travel.
    std::vector<std::string> layout = FullColumn();
    layout.resize(12);
    Start(layout);
    // The column reaches row 11, so a single push is enough to take it to row 12 and lose the
    // game.
    model->SetDangerLevel(float(model->GetDangerMax()));
    Land(Glorp(GLORP_ROWBUILDER), 0, 4);
    ASSERT_TRUE(model->IsGameOver());
    // The five pieces of the new row are still on their way when the game ends, which is the state
    // this test needs.
    ASSERT_EQ(OffboardCount(), 5);
    app.GetStacks().DispatchKeyReleased(&app, 32, 0, 0);  // every row turns to skulls now

    // Long enough for the rowbuilder's delay to run out, so that its finalizer does run and has
    // the chance to build the row.
    app.RunFor(420, 20);
    EXPECT_EQ(OffboardCount(), 0);
    EXPECT_TRUE(model->IsShotSettled());
    EXPECT_EQ(ReadBoard(Board())[0], "S.........");  // the row was not built
    EXPECT_EQ(Board()->GetGlorpsLeft(), 12);          // and the skulls were not cleared away
    EXPECT_TRUE(CountsAreSound());
    EXPECT_EQ(screen.boardCleared, 0);
    EXPECT_EQ(model->GetScore(), 0);

    // So does a piece that was still in flight.
    Land(Glorp(1), 1, 1);
    EXPECT_EQ(ReadBoard(Board())[1], "S.........");
    EXPECT_EQ(Board()->GetGlorpsLeft(), 12);

    // A stone shaking when the game ends (say, by a timer) shatters nothing.
    Start(StoneBoard());
    Land(Glorp(GLORP_STONE), 0, 4);
    model->GameOver();
    // Read after the end of the game, so that any danger added by the stone's finalizer would show
    // as a difference.
    float danger = model->GetDangerLevel();
    app.RunFor(820, 20);
    // The six pieces of the board are all still there; only the stone itself has gone.
    EXPECT_EQ(Board()->GetGlorpsLeft(), 6);
    EXPECT_EQ(model->GetScore(), 0);
    EXPECT_EQ(model->GetDangerLevel(), danger);
    EXPECT_TRUE(screen.rockBursts.empty());
    EXPECT_TRUE(model->IsShotSettled());
}

TEST_F(LevelEndTest, FinalizersFollowARowAddedDuringTheirDelay)
{
    Start({"3333333333", "..........", ".........."});
    Act(Glorp(GLORP_ROWBUILDER), 2, 4);
    // Everything moves down one row, so the cell the rowbuilder acted on goes from row 2 to row 3.
    // A finalizer that kept the old row number would build the pieces in row 2.
    Board()->AddTopRow();
    app.RunFor(420, 20);
    EXPECT_EQ(ReadBoard(Board())[2], "..........");
    // Five pieces centred on the rowbuilder's column 4, hence columns 2 to 6.
    EXPECT_EQ(ReadBoard(Board())[3], "..33333...");

    // The new top row holds only pieces far from the stone.
    Start(StoneBoard());
    Act(Glorp(GLORP_STONE), 0, 4);
    Board()->AddTopRow();
    // The stone has moved to row 1, column 4. Columns 8 and 9 lie beyond its reach, so these two
    // pieces must survive; using the old row would centre the blast on this row instead.
    Board()->PutGlorp(0, 8, Glorp(3));
    Board()->PutGlorp(0, 9, Glorp(3));
    app.RunFor(820, 20);
    EXPECT_EQ(ReadBoard(Board())[0], "........33");
    EXPECT_EQ(ReadBoard(Board())[1], ".........3");
    EXPECT_EQ(ReadBoard(Board())[2], "..........");
    EXPECT_EQ(ReadBoard(Board())[3], "..........");
    // Five of the board's six pieces fall. The sixth is the one left in row 1 at column 9.
    EXPECT_EQ(model->GetScore(), DropScore(5));
}

// --- The skull animation.

class SkullifierTest : public LevelEndTest {
protected:
    void SetUp() override
    {
        Start(FullColumn());
        // Taken before GameOver so that times count from the start of the animation. One test
        // calls SetUp again for each case and relies on start being renewed here.
        start = app.GetCurrentTime();
        model->GameOver();
    }

    // The time since the game ended at which each row first showed a skull.
    void RunTo(unsigned int until, std::vector<int>* turned)
    {
        // until is a time since the game ended, not a duration, so calls can follow one another.
        // The vector needs 14 entries, with -1 for a row not yet seen as a skull. Checking after
        // each 10 ms step gives the times that precision, and column 0 is enough because the other
        // columns are empty.
        while (app.GetCurrentTime() - start < until) {
            app.RunFor(10, 10);
            for (int row = 0; row < 14; ++row) {
                if ((*turned)[row] < 0 && Board()->GetGlorpAt(row, 0)->glorp.kind == GLORP_SKULL) {
                    (*turned)[row] = int(app.GetCurrentTime() - start);
                }
            }
        }
    }

    unsigned int start = 0;
};

TEST_F(SkullifierTest, RowsTurnFromTheBottomThenTheGameEnds)
{
    EXPECT_EQ(screen.CountSounds(SOUND_WE_DIED), 1);
    // Wheel ticks are no clicks: they neither hurry the rows nor end the wait.
    for (int tick = 0; tick < 2; ++tick) {
        // The events must be reported as handled although they have no effect, so that they do not
        // reach a handler further down.
        EXPECT_TRUE(app.GetStacks().DispatchMousePressed(&app, MOUSE_WHEEL_DOWN, 0));
        EXPECT_TRUE(app.GetStacks().DispatchMouseReleased(&app, MOUSE_WHEEL_DOWN, 0));
    }
    std::vector<int> turned(14, -1);
    RunTo(7000, &turned);
    // The k-th row from the bottom turns in the first update after k x 70 ms.
    for (int row = 0; row < 14; ++row) {
        // Row 13, the lowest, turns at 80 ms and row 0 at 990. The extra 10 is the step after the
        // limit, since a row turns only once its time has been passed.
        EXPECT_EQ(turned[row], (14 - row) * 70 + 10) << "row " << row;
    }
    // At exactly 7000 ms the wait is not over; the next update ends it.
    EXPECT_EQ(screen.gameOvers, 0);
    app.RunFor(10, 10);
    EXPECT_EQ(screen.gameOvers, 1);
    EXPECT_EQ(CountInputHandlers(app), 0);
    app.RunFor(1000);
    EXPECT_EQ(screen.gameOvers, 1);
    EXPECT_EQ(Board()->GetGlorpsLeft(), 14);  // only the kinds changed
}

TEST_F(SkullifierTest, ReleasesCutTheAnimationShort)
{
    struct Case {
        const char* what;
        unsigned int releaseAt;
        int releases;
        unsigned int endsAt;
    };
    // At 200 ms only the two lowest rows have turned, at 80 and 150, so the first release turns
    // the rest and leaves the end at 7010. A second one ends the wait in the next update. At 1500
    // all rows turned long ago, so a single release is enough.
    const Case cases[] = {
        {"one release turns every row", 200, 1, 7010},
        {"a second release ends the wait", 200, 2, 210},
        {"a release after the last row ends the wait", 1500, 1, 1510},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screen.gameOvers = 0;
        SetUp();
        std::vector<int> turned(14, -1);
        RunTo(c.releaseAt, &turned);
        for (int i = 0; i < c.releases; ++i) {
            EXPECT_TRUE(app.GetStacks().DispatchMouseReleased(&app, MOUSE_LEFT, 0));
        }
        for (int row = 0; row < 14; ++row) {
            // Checked before the clock moves again: the release itself turns the rows, without
            // waiting for an update.
            EXPECT_EQ(Board()->GetGlorpAt(row, 0)->glorp.kind, GLORP_SKULL) << "row " << row;
        }
        // The limit of 8000 keeps the loop finite if the end never comes.
        while (screen.gameOvers == 0 && app.GetCurrentTime() - start < 8000) {
            app.RunFor(10, 10);
        }
        EXPECT_EQ(app.GetCurrentTime() - start, c.endsAt);
        EXPECT_EQ(screen.gameOvers, 1);
    }
}

TEST_F(SkullifierTest, TheGameControlsHearNothingMeanwhile)
{
    // The fixture has already ended a game. A new one is needed so that the controls go on the
    // input stack first and the animation, which starts with GameOver, comes above them.
    Start(FullColumn());
    RefPtr<GameplayControl> control = MakeRef<GameplayControl>(&screen, model.get());
    app.PushInputHandler(control.Get());
    model->GameOver();
    float angle = model->GetCannonAngle();
    // A true result here means that the animation took the event, and the unchanged angle and
    // pause count show that it did not pass it on.
    EXPECT_TRUE(app.GetStacks().DispatchMouseMoved(&app, 400, 300, 50, 0));
    EXPECT_TRUE(app.GetStacks().DispatchMousePressed(&app, MOUSE_LEFT, 0));
    EXPECT_TRUE(app.GetStacks().DispatchKeyPressed(&app, 112, 'p', 0));
    EXPECT_TRUE(app.GetStacks().DispatchKeyReleased(&app, 112, 0, 0));
    EXPECT_EQ(model->GetCannonAngle(), angle);
    EXPECT_EQ(screen.pauses, 0);
    app.RemoveInputHandler(control.Get());
}

// --- The bonus tally and the fireworks.

class BonusTallyTest : public LevelEndTest {
protected:
    // A level won after one launch.
    void WinAfterOneLaunch(int glorpsAllowed)
    {
        // The 1 lands on a full row of 3s and clears nothing, so the score and board are settled
        // when the win is called by hand. Exactly one piece has been used, which the use bonus
        // depends on.
        rules->glorpsAllowed = glorpsAllowed;
        Start({"3333333333"});
        model->BeginGame();
        model->SetCurrentGlorp(Glorp(1));
        model->FireGlorp();
        RunUntilSettled();
        scoreBefore = model->GetScore();
        start = app.GetCurrentTime();
        model->GameWin();
    }

    // The lines the panel shows now.
    std::vector<int> Drawn()
    {
        // Drawing makes the panel report its lines to the screen. Without a draw handler nothing
        // is reported and the last recorded lines come back.
        for (const RefPtr<DrawHandler>& handler : app.GetStacks().GetDrawHandlers()) {
            EXPECT_FALSE(handler->OnDraw(&app, nullptr));
        }
        return screen.tallyDrawn;
    }

    unsigned int Since() { return app.GetCurrentTime() - start; }

    int scoreBefore = 0;
    unsigned int start = 0;
};

TEST_F(BonusTallyTest, TheLinesComeOneByOneThenTheTallyEnds)
{
    struct Case {
        int allowed;
        int useBonus;
    };
    // One piece used: the bonus is for what is left over, at least 100.
    for (Case c : {Case{4, 300}, Case{1, 100}, Case{0, 100}}) {
        SCOPED_TRACE(c.allowed);
        screen.bonusTallied = 0;
        screen.sounds.clear();
        WinAfterOneLaunch(c.allowed);
        const int NOT = BonusTally::NOT_TALLIED;
        struct Step {
            unsigned int at;
            std::vector<int> lines;
        };
        // A line appears in the first update after each 1500 ms, so the checks come in pairs:
        // exactly on the limit, and one step later. The second line shows the number of pieces
        // used and adds no points.
        const Step steps[] = {
            {1500, {NOT, NOT, NOT}}, {1510, {1000, NOT, NOT}}, {3000, {1000, NOT, NOT}},
            {3010, {1000, 1, NOT}},  {4500, {1000, 1, NOT}},   {4510, {1000, 1, c.useBonus}},
        };
        for (const Step& step : steps) {
            while (Since() < step.at) {
                app.RunFor(10, 10);
            }
            EXPECT_EQ(Drawn(), step.lines) << step.at;
        }
        EXPECT_EQ(model->GetScore(), scoreBefore + 1000 + c.useBonus);
        EXPECT_EQ(screen.CountSounds(SOUND_FANFARE_B), 1);
        EXPECT_EQ(screen.CountSounds(SOUND_FANFARE_BONUS), 1);
        while (Since() < 10000) {
            app.RunFor(10, 10);
        }
        EXPECT_EQ(screen.bonusTallied, 0);
        app.RunFor(10, 10);
        EXPECT_EQ(screen.bonusTallied, 1);
        EXPECT_TRUE(app.GetStacks().GetDrawHandlers().empty());
        EXPECT_EQ(CountInputHandlers(app), 0);
    }
}

TEST_F(BonusTallyTest, ReleasesTallyEverythingThenEndItOnce)
{
    struct Case {
        const char* what;
        std::vector<unsigned int> releases;
        unsigned int endsAt;
        bool wheel;  // the releases are wheel ticks
    };
    // Updates come every 5 ms here, so an untouched tally ends at 10005. One release fills in the
    // lines but does not bring the end forward; the second ends it in the next update. With both
    // at 95 the clock does not move between them, and one update at 100 does both jobs.
    const Case cases[] = {
        {"no release", {}, 10005, false},
        {"one release shows every line", {100}, 10005, false},
        {"a second release ends it", {100, 200}, 205, false},
        {"both releases before an update", {95, 95}, 100, false},
        {"wheel ticks change nothing", {100, 200}, 10005, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screen.bonusTallied = 0;
        screen.sounds.clear();
        WinAfterOneLaunch(4);
        for (unsigned int at : c.releases) {
            while (Since() < at) {
                app.RunFor(5, 5);
            }
            if (c.wheel) {
                EXPECT_TRUE(app.GetStacks().DispatchMousePressed(&app, MOUSE_WHEEL_UP, 0));
                EXPECT_TRUE(app.GetStacks().DispatchMouseReleased(&app, MOUSE_WHEEL_UP, 0));
            } else {
                EXPECT_TRUE(app.GetStacks().DispatchKeyReleased(&app, 32, 0, 0));
            }
        }
        if (!c.releases.empty() && !c.wheel) {
            app.RunFor(5, 5);
            EXPECT_EQ(Drawn(), (std::vector<int>{1000, 1, 300}));
            // Lines shown early must pay the same as lines that came in their own time: 1000 plus
            // 300.
            EXPECT_EQ(model->GetScore(), scoreBefore + 1300);
        }
        while (screen.bonusTallied == 0 && Since() < 12000) {
            app.RunFor(5, 5);
        }
        EXPECT_EQ(Since(), c.endsAt);
        // Runs on after the end to show that neither the bonus nor the signal comes a second time.
        app.RunFor(2000, 100);
        EXPECT_EQ(screen.bonusTallied, 1);
        EXPECT_EQ(model->GetScore(), scoreBefore + 1300);
        EXPECT_EQ(screen.CountSounds(SOUND_FANFARE_BONUS), 1);
    }
}

TEST_F(BonusTallyTest, TheScreenMayDeleteTheModelWhenTheTallyEnds)
{
    // The model goes away inside the tally's own callback, so the tally must not touch it once the
    // screen has been told.
    screen.onBonusTallied = [this] { model.reset(); };  // the next level replaces it
    WinAfterOneLaunch(4);
    app.RunFor(10100, 20);
    EXPECT_EQ(model, nullptr);
    EXPECT_EQ(screen.bonusTallied, 1);
    EXPECT_TRUE(app.GetStacks().GetUpdateHandlers().empty());
}

TEST_F(BonusTallyTest, FireworksBurstAtEvenStepsOverTheBoard)
{
    WinAfterOneLaunch(4);
    std::vector<unsigned int> launched;
    while (Since() < 3100) {
        app.RunFor(10, 10);
        // Gives each new burst the time of the step in which it appeared; several in one step
        // would get the same time.
        while (launched.size() < screen.fireworks.size()) {
            launched.push_back(Since());
        }
    }
    // One every 600 ms. Unlike the tally lines, a burst comes in the update that falls exactly on
    // its time.
    EXPECT_EQ(launched, (std::vector<unsigned int>{600, 1200, 1800, 2400, 3000}));
    // Each burst plays one of two sounds, so only their sum is fixed.
    EXPECT_EQ(screen.CountSounds(SOUND_FIREWORKS_1) + screen.CountSounds(SOUND_FIREWORKS_2), 5);
    for (const auto& firework : screen.fireworks) {
        EXPECT_GE(firework.first.x, 0);
        EXPECT_LT(firework.first.x, Board()->GetWidth());
        EXPECT_GE(firework.first.y, 0);
        EXPECT_LT(firework.first.y, Board()->GetHeight());
        for (float part : {firework.second.r, firework.second.g, firework.second.b}) {
            EXPECT_GE(part, 0.5f);
            EXPECT_LT(part, 1.0f);
        }
    }
    for (const auto& sound : screen.sounds) {
        // Other sounds are recorded in the same list, and the range applies to the bursts alone.
        if (sound.first == SOUND_FIREWORKS_1 || sound.first == SOUND_FIREWORKS_2) {
            EXPECT_GE(sound.second.x, -1);
            EXPECT_LT(sound.second.x, 1);
        }
    }
}

TEST_F(BonusTallyTest, ALateUpdateLaunchesTheMissedFireworksTogether)
{
    WinAfterOneLaunch(4);
    // Moves the clock without running updates, so the launches due at 600, 1200 and 1800 fall to
    // the single update below.
    app.AdvanceTime(1900);
    app.RunUpdates();
    EXPECT_EQ(screen.fireworks.size(), 3u);
}

TEST_F(BonusTallyTest, AThemeWithoutFireworkSoundsShowsNone)
{
    // One of the two sounds missing is enough to leave out the fireworks, while the tally still
    // runs to its end.
    screen.missingSounds = {SOUND_FIREWORKS_2};
    WinAfterOneLaunch(4);
    app.RunFor(10100, 20);
    EXPECT_TRUE(screen.fireworks.empty());
    EXPECT_EQ(screen.bonusTallied, 1);
}

TEST_F(LevelEndTest, AModelDeletedMidwayStopsItsActors)
{
    Start({"1........."});
    model->GameOver();
    // The actors work on the model, so its destruction has to end them. The run of 8000 ms passes
    // the point, 7010, at which the game would otherwise have ended.
    model.reset();
    app.RunFor(8000, 100);
    EXPECT_EQ(screen.gameOvers, 0);
    EXPECT_EQ(CountInputHandlers(app), 0);

    Start({"1........."});
    model->GameWin();
    model.reset();
    // Passes the usual end of the tally in the same way, and the empty stacks show that neither
    // the panel nor the fireworks stayed behind.
    app.RunFor(11000, 100);
    EXPECT_EQ(screen.bonusTallied, 0);
    EXPECT_TRUE(app.GetStacks().GetUpdateHandlers().empty());
    EXPECT_TRUE(app.GetStacks().GetDrawHandlers().empty());
}

}  // namespace
