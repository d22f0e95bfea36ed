#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/CannonLoadingActors.h"
#include "board/CollideFixture.h"
#include "board/ElevatorDesc.h"
#include "board/GlorpBubbleDesc.h"
#include "board/RobotDescriptor.h"

namespace {

// A 14-column board: the playfield is 928 wide and 960 high, the cannon's
// centre is at (464, 864). The robot walks 246.4 units each way (154 ms) with
// a 93.75 ms pause before each walk; the bubble slides 400 units in 250 ms;
// the elevator dips 146 units; a new bubble starts 292 units below its home.
class CannonLoadingTest : public CollideFixture {
protected:
    void StartLoader(const std::vector<std::string>& layout = {"12121212121212"})
    {
        Start(layout, 14);
        auto loader = std::make_unique<CannonLoadingActors>(model.get(), &app);
        actors = loader.get();
        model->SetCannonLoader(std::move(loader));
        start = app.GetCurrentTime();
    }

    RobotDescriptor* Robot() { return actors->GetRobotDescriptor(); }

    // One update at `ms` after the start.
    void At(unsigned int ms)
    {
        app.SetTime(start + ms);
        app.RunUpdates();
    }

    CannonLoadingActors* actors = nullptr;
    unsigned int start = 0;
};

TEST_F(CannonLoadingTest, ATripTakesItsTimesFromTheBoardsWidth)
{
    StartLoader();
    ASSERT_EQ(model->GetPlayfieldSize().width, 928);
    EXPECT_EQ(actors->GetBubble2CannonDesc()->GetPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(actors->GetBubble2StartingDesc(), nullptr);
    EXPECT_TRUE(Robot()->IsTripFinished());
    EXPECT_TRUE(Robot()->IsHandedOver());

    model->StartRobotLoadingAnimation();
    EXPECT_FALSE(Robot()->IsTripFinished());
    EXPECT_FALSE(Robot()->IsHandedOver());
    ASSERT_NE(actors->GetBubble2StartingDesc(), nullptr);
    EXPECT_EQ(actors->GetBubble2StartingDesc()->GetPosition().y, 292);

    const float NONE = -1;  // not checked at this step
    struct Step {
        unsigned int at;
        float robotX;
        int frame;
        bool handedOver;
        bool tripFinished;
        float elevatorY;
        float risingY;
        float bubbleX;
        bool cannonReady;
    };
    // Halfway (247.75 ms) the robot hands over and turns back; the bubble
    // reaches the cannon 2.25 ms later, which readies it (the shot has long
    // settled here); the robot is home at 495.5 ms.
    const Step steps[] = {
        {0, 0, 0, false, false, 0, 292, 0, false},
        {75, 0, 5, false, false, 146, 146, -120, false},
        {150, -90, 6, false, false, 0, 0, -240, false},
        {247, -245.2f, 6, false, false, 0, 0, -395.2f, false},
        {248, -246.4f, 6, true, false, 0, 0, -396.8f, false},
        {249, -246.4f, 6, true, false, 0, 0, -398.4f, false},
        {250, -246.4f, 6, true, false, 0, 0, NONE, true},
        {262, -246.4f, 5, true, false, 0, 0, NONE, true},
        {341, -246.4f, 0, true, false, 0, 0, NONE, true},
        {400, -152.8f, 0, true, false, 0, 0, NONE, true},
        {495, -0.8f, 0, true, false, 0, 0, NONE, true},
        {496, 0, 0, true, true, 0, 0, NONE, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.at);
        At(step.at);
        EXPECT_NEAR(Robot()->GetPosition().x, step.robotX, 0.01f);
        EXPECT_EQ(Robot()->GetFrameIndex(), step.frame);
        EXPECT_EQ(Robot()->IsHandedOver(), step.handedOver);
        EXPECT_EQ(Robot()->IsTripFinished(), step.tripFinished);
        EXPECT_NEAR(actors->GetElevatorDesc()->GetPosition().y, step.elevatorY, 0.01f);
        EXPECT_NEAR(actors->GetBubble2StartingDesc()->GetPosition().y, step.risingY, 0.01f);
        if (step.bubbleX != NONE) {
            EXPECT_NEAR(actors->GetBubble2CannonDesc()->GetPosition().x, step.bubbleX, 0.01f);
            EXPECT_FALSE(actors->IsBubbleAtCannon());
        }
        EXPECT_EQ(model->IsCannonEnabled(), step.cannonReady);
    }
    // The unloaded bubble was replaced by a new one, waiting below its home.
    EXPECT_EQ(actors->GetBubble2CannonDesc()->GetPosition(), Vec3(0, 292, 0));
    EXPECT_FALSE(actors->IsBubbleAtCannon());
}

TEST_F(CannonLoadingTest, ALaunchDuringTheWalkBackStartsTheNextTripAtOnce)
{
    StartLoader();
    model->StartRobotLoadingAnimation();
    At(300);
    actors->RequestReload();
    At(496);
    EXPECT_FALSE(Robot()->IsTripFinished());
    EXPECT_FALSE(Robot()->IsHandedOver());
    EXPECT_NEAR(Robot()->GetPosition().x, 0, 0.01f);
    At(496 + 247);
    EXPECT_FALSE(Robot()->IsHandedOver());
    At(496 + 248);
    EXPECT_TRUE(Robot()->IsHandedOver());
    At(496 + 496);
    EXPECT_TRUE(Robot()->IsTripFinished());
}

TEST_F(CannonLoadingTest, AReloadAskedOnTheWayOutIsServedByThatTrip)
{
    StartLoader();
    model->StartRobotLoadingAnimation();
    At(100);
    actors->RequestReload();
    At(248);
    EXPECT_FALSE(Robot()->IsReloadRequested());
    At(496);
    EXPECT_TRUE(Robot()->IsTripFinished());
    At(800);
    EXPECT_TRUE(Robot()->IsTripFinished());
    EXPECT_NEAR(Robot()->GetPosition().x, 0, 0.01f);
}

TEST_F(CannonLoadingTest, TheCannonIsReadiedByTheLaterOfTheBubbleAndTheShot)
{
    struct Case {
        const char* what;
        signed char kind;
        unsigned int earliest;
        unsigned int latest;
    };
    // The board hangs down to row 9: a shot lands some 83 ms after launch.
    const Case cases[] = {
        {"the bubble arrives last", 1, 250, 250},
        {"the stone's effect ends last", GLORP_STONE, 83 + 800, 83 + 800 + 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartLoader(std::vector<std::string>(10, "22222222222222"));
        model->BeginGame();
        model->SetCurrentGlorp(Glorp(c.kind));
        model->FireGlorp();
        unsigned int fired = app.GetCurrentTime();
        while (!model->IsCannonEnabled() && app.GetCurrentTime() - fired < 2000) {
            app.RunFor(10, 10);
        }
        unsigned int ready = app.GetCurrentTime() - fired;
        EXPECT_GE(ready, c.earliest);
        EXPECT_LE(ready, c.latest);
        EXPECT_EQ(model->GetCurrentGlorp().kind, 2);  // the carried piece
    }
}

TEST_F(CannonLoadingTest, TheModelMayGoInTheMiddleOfATrip)
{
    StartLoader();
    model->StartRobotLoadingAnimation();
    At(100);
    model.reset();
    app.RunFor(600);
    EXPECT_TRUE(app.GetStacks().GetUpdateHandlers().empty());
}

}  // namespace
