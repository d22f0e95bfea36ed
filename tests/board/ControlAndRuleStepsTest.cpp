/*
 * Checks how player input and the end of a game reach the screen and the model. The first group of
 * tests feeds key, focus and mouse events to a GameplayControl, then reads the fake screen's
 * counters or the model's cannon state. The second calls the standard rule steps directly, against
 * a score table that is already full, and looks at which request the screen received. Each test
 * needs a model from MakeModel before it touches the control or the rules.
 */
#include <gtest/gtest.h>

#include "board/GameplayControl.h"
#include "board/ModelFixture.h"
#include "board/RuleSteps.h"
#include "records/GlorpProfile.h"
#include "records/ProfileManager.h"
#include "records/ScoreTable.h"
#include "util/MathConstants.h"

namespace {

using GameplayControlTest = ModelFixture;

struct KeyCase {
    KeyCode key;
    KeyModifier modifiers;
    int mulligans;
    int pauses;
};

TEST_F(GameplayControlTest, KeysAskForAMulliganOrAPause)
{
    MakeModel();
    RefPtr<GameplayControl> control = MakeRef<GameplayControl>(&screen, model.get());
    // 109 gives a mulligan with either control key, but not bare or with left shift; 112 and 27
    // pause without a modifier.
    const KeyCase cases[] = {
        {109, KEYMOD_LCTRL, 1, 0}, {109, KEYMOD_RCTRL, 1, 0}, {109, KEYMOD_NONE, 0, 0},
        {109, KEYMOD_LSHIFT, 0, 0}, {112, KEYMOD_NONE, 0, 1}, {27, KEYMOD_NONE, 0, 1},
        {113, KEYMOD_LCTRL, 0, 0},
    };
    for (const KeyCase& c : cases) {
        // The fake screen only adds up, so without this reset the second case would count 2
        // mulligans instead of 1.
        screen.mulligans = 0;
        screen.pauses = 0;
        EXPECT_FALSE(control->OnKeyReleased(&app, c.key, 0, c.modifiers));
        EXPECT_EQ(screen.mulligans, c.mulligans) << "key " << c.key;
        EXPECT_EQ(screen.pauses, c.pauses) << "key " << c.key;
    }
    // Key 112 acts on its release, so the press leaves the count at the 0 of the last case.
    EXPECT_FALSE(control->OnKeyPressed(&app, 112, 'p', KEYMOD_NONE));
    EXPECT_EQ(screen.pauses, 0);
    control->OnInputFocus(&app, true);
    EXPECT_EQ(screen.pauses, 0);
    control->OnInputFocus(&app, false);
    EXPECT_EQ(screen.pauses, 1);
}

TEST_F(GameplayControlTest, TheMouseAimsReadiesAndLaunches)
{
    MakeModel();
    model->BeginGame();
    RefPtr<GameplayControl> control = MakeRef<GameplayControl>(&screen, model.get());
    int repaints = app.GetRepaintCount();
    EXPECT_TRUE(control->OnMouseMoved(&app, 400, 300, 70, -30));
    // The cannon starts at 1.5 PI; moving 70 to the right adds 70 * PI / 700, a tenth of PI, and
    // the vertical -30 adds nothing.
    EXPECT_FLOAT_EQ(model->GetCannonAngle(), 1.5f * PI + 70 * (PI / 700));
    EXPECT_GT(app.GetRepaintCount(), repaints);
    // A wheel tick is no click: nothing is readied or launched.
    for (MouseButton wheel : {MOUSE_WHEEL_UP, MOUSE_WHEEL_DOWN}) {
        EXPECT_FALSE(control->OnMousePressed(&app, wheel, KEYMOD_NONE));
        EXPECT_FALSE(control->OnMouseReleased(&app, wheel, KEYMOD_NONE));
    }
    EXPECT_FALSE(model->IsBarrelLoaded());
    EXPECT_EQ(model->GetGlorpsUsed(), 0);
    // The press only loads the barrel and the release launches; both return false even though they
    // acted.
    EXPECT_FALSE(control->OnMousePressed(&app, MOUSE_RIGHT, KEYMOD_NONE));
    EXPECT_TRUE(model->IsBarrelLoaded());
    EXPECT_FALSE(control->OnMouseReleased(&app, MOUSE_RIGHT, KEYMOD_NONE));
    EXPECT_EQ(model->GetGlorpsUsed(), 1);
}

class RuleStepsTest : public ModelFixture {
protected:
    RuleStepsTest()
    {
        // The model starts with a score of 500, too low for a table that holds 1000 in every
        // place.
        MakeModel(1, 500);
        for (int place = 0; place < ScoreTable::ENTRY_COUNT; ++place) {
            table.RecordScore(SString("x"), 1000, false, false);
        }
    }
    // The profile manager is shared by the whole program, so a profile left active would also
    // count the games of later tests.
    ~RuleStepsTest() override { ProfileManager::GetInstance()->SetActiveProfile(nullptr); }

    ScoreTable table;  // every place holds 1000
};

struct EndCase {
    bool abort;
    int score;
    int submission;  // the online submission setting
    bool entryShown;
};

TEST_F(RuleStepsTest, TheScoreEntryShowsForAHighScoreOrWhenScoresAreSent)
{
    // With setting 2 only a score that beats the table shows the entry: 500 does not, 2000 does.
    // With 0 or 1 a completed game at 500 shows it too, while an aborted one does not.
    const EndCase cases[] = {
        {false, 500, 2, false}, {false, 500, 0, true}, {false, 500, 1, true}, {false, 2000, 2, true},
        {true, 500, 0, false},  {true, 500, 1, false}, {true, 2000, 2, true},
        // A score of 0 neither enters a table nor is worth sending.
        {false, 0, 0, false},   {false, 0, 1, false},
    };
    for (const EndCase& c : cases) {
        screen.scoreEntries.clear();
        screen.returnedToMenu = 0;
        screen.settings[SETTING_ONLINE_SUBMISSION] = c.submission;
        model->SetScore(c.score);
        if (c.abort) {
            StandardGameAbort(model.get(), &screen, &table);
        } else {
            StandardGameComplete(model.get(), &screen, &table, true);
        }
        EXPECT_EQ(screen.scoreEntries.size(), c.entryShown ? 1u : 0u)
            << (c.abort ? "abort" : "complete") << " score " << c.score << " setting " << c.submission;
        // The entry and the return to the menu exclude each other: exactly one of them follows
        // each end.
        EXPECT_EQ(screen.returnedToMenu, c.entryShown ? 0 : 1);
        if (c.entryShown) {
            EXPECT_EQ(screen.scoreEntries[0], !c.abort);
        }
    }
}

TEST_F(RuleStepsTest, TheActiveProfileCountsTheGame)
{
    GlorpProfile* profile = new GlorpProfile(SString("Tester"), 1, 0, 0);
    ProfileManager::GetInstance()->AddProfile(profile);
    ProfileManager::GetInstance()->SetActiveProfile(profile);
    StandardGameComplete(model.get(), &screen, &table, true);
    StandardGameAbort(model.get(), &screen, &table);
    // Both endings count as a game played, but only the completed one as a win.
    EXPECT_EQ(profile->GetGamesPlayed(), 2);
    EXPECT_EQ(profile->GetGamesWon(), 1);
    EXPECT_EQ(profile->GetScores(screen.gameType)[0], 500);
}

TEST_F(RuleStepsTest, PushDownLowersTheBoardWithTheDrill)
{
    StandardPushDown(model.get());
    EXPECT_EQ(Board()->GetPushLevel(), 1);
    ASSERT_EQ(screen.CountSounds(SOUND_DRILL_PRESS), 1);
    EXPECT_EQ(screen.sounds.back().second, Vec3::Origin);
}

}  // namespace
