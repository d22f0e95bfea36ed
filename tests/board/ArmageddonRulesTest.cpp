/*
 * Checks the rules of one game mode: the parameters for each difficulty, the danger that grows
 * with time, the rows added when the meter is full, and what happens on quitting. Tests build
 * rules from the fixture's shared args, attach a model, then move the fake clock by hand and run
 * the updates, so that the expected danger can be worked out exactly. AdvanceTime alone changes
 * nothing in the model; RunUpdates has to follow it. Some tests skip play and call the rules'
 * callbacks directly.
 */
#include <gtest/gtest.h>

#include "board/ArmageddonRules.h"
#include "board/RulesFixture.h"
#include "util/Random.h"

namespace {

class ArmageddonRulesTest : public RulesFixture {
protected:
    // Writes into the fixture's args, so other fields a test has set there, such as rows or
    // skulls, carry over into the rules it makes next.
    RefPtr<ArmageddonRules> MakeRules(int difficulty)
    {
        args.gameMode = MODE_ARMAGEDDON;
        args.difficulty = difficulty;
        return MakeRef<ArmageddonRules>(&args);
    }

    // Counts every update handler of the application. The tests take it as the number of running
    // clocks, which holds while nothing else registers one.
    int TimerCount() { return int(app.GetStacks().GetUpdateHandlers().size()); }
};

struct ArmageddonCase {
    int difficulty;
    int danger, cols, rows, startRows, skulls, allowed;
    float rate, skullChance;
};

TEST_F(ArmageddonRulesTest, TheDifficultyPicksItsRow)
{
    const ArmageddonCase cases[] = {
        {DIFF_CHILD, 16, 8, 10, 4, 0, 125, 0.1f, 0.0f},    {DIFF_EASY, 12, 13, 10, 5, 0, 125, 0.1f, 0.0f},
        {DIFF_MEDIUM, 13, 15, 14, 8, 0, 350, 0.2f, 0.0f},  {DIFF_HARD, 12, 14, 14, 8, 6, 400, 0.3f, 0.05f},
        {DIFF_EVIL, 10, 12, 14, 9, 9, 450, 0.3f, 0.1f},    {9, 13, 15, 14, 8, 0, 350, 0.2f, 0.0f},
    };
    // The last case, 9, is none of the named difficulties and expects the same values as
    // DIFF_MEDIUM.
    for (const ArmageddonCase& c : cases) {
        RefPtr<ArmageddonRules> rules = MakeRules(c.difficulty);
        const BoardParameters& p = rules->GetParameters();
        EXPECT_EQ(p.dangerMax, c.danger) << c.difficulty;
        EXPECT_EQ(p.cols, c.cols) << c.difficulty;
        EXPECT_EQ(p.rows, c.rows) << c.difficulty;
        EXPECT_EQ(p.startRows, c.startRows) << c.difficulty;
        EXPECT_EQ(p.skulls, c.skulls) << c.difficulty;
        EXPECT_EQ(p.glorpsAllowed, c.allowed) << c.difficulty;
        // Exact comparison of floats works because both sides are expected to be the same
        // constant, with no arithmetic between.
        EXPECT_EQ(rules->GetDangerRate(), c.rate) << c.difficulty;
        EXPECT_EQ(rules->GetSkullChance(), c.skullChance) << c.difficulty;
    }
    args.rows = 9;
    args.cols = 7;
    args.startRows = 20;
    args.skulls = 2;
    args.dangerSteps = 11;
    RefPtr<ArmageddonRules> custom = MakeRules(DIFF_CUSTOM);
    // The 20 start rows asked for do not fit a board of 9 rows and are cut to 9.
    EXPECT_EQ(custom->GetParameters().startRows, 9);
    EXPECT_EQ(custom->GetGlorpsAllowed(), 400);
    EXPECT_EQ(custom->GetDangerRate(), 0.2f);
    EXPECT_EQ(custom->GetSkullChance(), 0.05f);
}

TEST_F(ArmageddonRulesTest, TimeAddsDangerFasterTheMorePiecesWereFired)
{
    RefPtr<ArmageddonRules> rules = MakeRules(DIFF_CHILD);
    MakeModel(rules.Get(), 5);
    model->BeginGame();
    // Paused before the first shot, so that the 30 seconds of shooting below add no danger by
    // time.
    model->PauseGame();
    // Ten of the 125 pieces fired, with the clock stopped.
    for (int shot = 0; shot < 10; ++shot) {
        ASSERT_TRUE(model->IsCannonEnabled()) << "shot " << shot;
        // Spread over the board, so that the pieces do not stack up too low.
        float angle = MIN_CANNON_ANGLE + (MAX_CANNON_ANGLE - MIN_CANNON_ANGLE) * float(shot) / 9;
        // AddCannonAngle takes a difference, so the current angle is subtracted to reach the
        // absolute one. Shot 0 aims at the minimum and shot 9 at the maximum.
        model->AddCannonAngle(angle - model->GetCannonAngle());
        model->FireGlorp();
        // Gives the shot time to land and the cannon time to be ready for the next one.
        app.RunFor(3000);
    }
    ASSERT_EQ(model->GetGlorpsUsed(), 10);
    ASSERT_FALSE(model->IsGameOver());
    // Removes whatever danger the shots themselves have caused, so that only the next second is
    // measured.
    model->SetDangerLevel(0);
    model->ResumeGame();
    app.AdvanceTime(1000);
    app.RunUpdates();
    // The rate of 0.1 a second grows by the share of pieces fired: 0.1 * (1 + 10 / 125) = 0.108
    // after one second.
    EXPECT_NEAR(model->GetDangerLevel(), 0.108f, 1e-6f);
}

TEST_F(ArmageddonRulesTest, APauseAddsNoDangerAndAGameBegunPausedWaitsForTheResume)
{
    RefPtr<ArmageddonRules> rules = MakeRules(DIFF_EASY);
    MakeModel(rules.Get(), 5);
    // Pausing before the game begins is the point here: BeginGame must then leave the clock
    // unstarted.
    model->PauseGame();
    model->BeginGame();
    EXPECT_EQ(TimerCount(), 0);
    app.AdvanceTime(5000);
    app.RunUpdates();
    EXPECT_EQ(model->GetDangerLevel(), 0.0f);
    model->ResumeGame();
    app.AdvanceTime(500);
    app.RunUpdates();
    // Half a second at 0.1 a second, with no piece fired yet.
    EXPECT_NEAR(model->GetDangerLevel(), 0.05f, 1e-6f);
    model->PauseGame();
    app.AdvanceTime(60000);  // a long pause
    app.RunUpdates();
    model->ResumeGame();
    app.AdvanceTime(100);
    app.RunUpdates();
    // The 100 ms after the pause add 0.01 to the 0.05. Counting the pause as well would have added
    // 6.
    EXPECT_NEAR(model->GetDangerLevel(), 0.06f, 1e-6f);
    model->ResumeGame();  // a second resume runs no second clock
    EXPECT_EQ(TimerCount(), 1);
}

TEST_F(ArmageddonRulesTest, TheMeterIsRepaintedOnlyAfterMoreThanFiftyMilliseconds)
{
    RefPtr<ArmageddonRules> rules = MakeRules(DIFF_EASY);
    MakeModel(rules.Get(), 5);
    model->BeginGame();
    // The time since the last repaint adds up over the steps: 50 is not enough, 51 repaints and
    // starts again from zero, then 50 is not enough and 70 is. A single step of 51 suffices too.
    const struct {
        unsigned int step;
        bool repaint;
    } steps[] = {{50, false}, {1, true}, {50, false}, {20, true}, {51, true}};
    for (const auto& step : steps) {
        // Compared with the count just before the step, since setting up the game may have
        // repainted already.
        int before = app.GetRepaintCount();
        app.AdvanceTime(step.step);
        app.RunUpdates();
        EXPECT_EQ(app.GetRepaintCount() > before, step.repaint) << step.step;
    }
}

TEST_F(ArmageddonRulesTest, TheClockStopsWhenTheLevelEndsAndStaysStopped)
{
    const int endings[] = {0, 1, 2};  // cleared, lost, quit
    for (int ending : endings) {
        RefPtr<ArmageddonRules> rules = MakeRules(DIFF_EASY);
        MakeModel(rules.Get(), 5);
        model->BeginGame();
        ASSERT_EQ(TimerCount(), 1);
        if (ending == 0) {
            // The ending is reported straight to the rules, without playing the level to that
            // point.
            rules->OnBoardCleared(&app, model.get());
        } else if (ending == 1) {
            rules->OnGameOver(&app, model.get());
        } else {
            rules->OnGameAbort(&app, model.get(), &screen, &table);
        }
        EXPECT_EQ(TimerCount(), 0) << ending;
        // Pausing and resuming over the bonus tally or the skulls adds no danger.
        model->PauseGame();
        // Resuming normally starts the clock, so the rules must remember that the level has ended.
        model->ResumeGame();
        EXPECT_EQ(TimerCount(), 0) << ending;
    }
}

TEST_F(ArmageddonRulesTest, AFullMeterAddsARowWithSkullsOnlyAtTheHardDifficulties)
{
    const int difficulties[] = {DIFF_CHILD, DIFF_MEDIUM, DIFF_HARD, DIFF_EVIL};
    for (int difficulty : difficulties) {
        RefPtr<ArmageddonRules> rules = MakeRules(difficulty);
        MakeModel(rules.Get(), 11);
        GlorpBoard* board = model->GetBoard();
        int cols = board->GetColCount();
        std::vector<signed char> before = BoardKinds(board);
        int skulls = 0;
        int rowsAdded = 200;
        for (int added = 0; added < rowsAdded; ++added) {
            // A copy taken before the call, so that it yields the same draws as the rules will
            // make. It must be taken anew for each row.
            Random expected = *model->GetGameRandom();
            rules->OnDangerFull(&app, model.get(), board, model->GetGameRandom());
            for (int col = 0; col < cols; ++col) {
                // One float is drawn for each column, and a second number only when the piece is
                // no skull. Any other order or extra draw in the rules would put the copy out of
                // step.
                float draw = expected.GetFloat();
                signed char kind = board->GetGlorpAt(0, col)->glorp.kind;
                if (draw < rules->GetSkullChance()) {
                    EXPECT_EQ(kind, GLORP_SKULL);
                    ++skulls;
                } else {
                    // GetUInt(7) gives 0 to 6, so the kinds run from 1 to 7.
                    EXPECT_EQ(kind, signed(expected.GetUInt(7) + 1));
                }
            }
            if (added == 0) {
                // The old rows moved down one row, keeping their pieces.
                std::vector<signed char> after = BoardKinds(board);
                // Compares from the second row of the new board on. The last two rows of the old
                // one are left out.
                EXPECT_TRUE(std::equal(before.begin(), before.end() - 2 * cols, after.begin() + cols));
            }
            while (board->GetLowestRow() > 2) {  // keep room, so rows can be added on and on
                for (int col = 0; col < cols; ++col) {
                    board->RemoveGlorp(board->GetLowestRow(), col);
                }
            }
        }
        EXPECT_EQ(model->GetScreen()->GetGameType(), screen.GetGameType());
        float share = float(skulls) / float(rowsAdded * cols);
        // Relies on the difficulty constants rising from child to evil.
        if (difficulty <= DIFF_MEDIUM) {
            EXPECT_EQ(skulls, 0) << difficulty;
        } else {
            // With 200 rows there are 2800 draws at 14 columns and 2400 at 12, enough for the
            // share to stay within 0.03 of the chance.
            EXPECT_NEAR(share, rules->GetSkullChance(), 0.03f) << difficulty;
        }
    }
}

TEST_F(ArmageddonRulesTest, QuittingOffersTheScoreEntryUnlessScoresAreNeverSent)
{
    const struct {
        int submission;
        int score;
        // With setting 2 a score of 500 gets no entry but 2000 does; with 0 or 1 a score of 500 is
        // enough, and zero gets none.
        bool entry;
    } cases[] = {{0, 500, true}, {1, 500, true}, {2, 500, false}, {2, 2000, true}, {0, 0, false}, {1, 0, false}};
    for (const auto& c : cases) {
        RefPtr<ArmageddonRules> rules = MakeRules(DIFF_EASY);
        MakeModel(rules.Get(), 5);
        GlorpProfile* profile = ActivateProfile();
        // The screen is shared by all cases, so its records are cleared to count this one alone.
        screen.scoreEntries.clear();
        screen.returnedToMenu = 0;
        screen.settings[SETTING_ONLINE_SUBMISSION] = c.submission;
        model->SetScore(c.score);
        rules->OnGameAbort(&app, model.get(), &screen, &table);
        EXPECT_EQ(screen.scoreEntries.size(), c.entry ? 1u : 0u) << c.submission << " " << c.score;
        // Exactly one of the two happens: either the score entry opens or the game goes straight
        // back to the menu.
        EXPECT_EQ(screen.returnedToMenu, c.entry ? 0 : 1);
        // Quitting counts as a game played but not won, whether or not the score is entered.
        EXPECT_EQ(profile->GetGamesPlayed(), 1);
        EXPECT_EQ(profile->GetGamesWon(), 0);
    }
}

}  // namespace
