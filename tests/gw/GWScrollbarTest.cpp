/*
 * Checks a scroll bar, its two arrows and the content they scroll, by moving a simulated pointer
 * over a panel and reading back the ball's place and the fractions sent to the content. Input
 * takes three ways: a press on the track puts the ball there and starts a drag, a held arrow steps
 * it from the frame updates, and the wheel steps it over the content. Drags and the wheel register
 * input handlers and held arrows register update handlers, so the tests count both to see that
 * nothing is left behind. The last tests destroy the bar or its content in the middle of this.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gw/GWScrollArrow.h"
#include "gw/GWScrollbar.h"
#include "gw/Scrollable.h"
#include "gw/ScrollFixture.h"

namespace {

// Content that records the fractions it is shown at and steps by a fixed
// delta; its range runs from 0 to 100.
class FakeContent final : public Scrollable {
public:
    FakeContent(Application* application, const Vec3& position, const Size& area, float height, int step)
        : Scrollable(application, position, area), m_step(step)
    {
        // The area is 200 high in most tests. A height of 400 leaves something to scroll, while
        // 200 makes the content fit and turns the arrows and wheel off.
        SetScrollableCurrentHeightLevel(height);
        SetScrollableEnd(Vec3(0, 100, 0));
    }
    ~FakeContent() = default;

    // One entry is added per call, so the tests can count how often the bar reported and not just
    // where it ended. The position follows the fraction, 0.5 giving 50, so that GetScrollPosition
    // agrees with what was last shown.
    void ViewNewScrollLocation(float fraction) override
    {
        fractions.push_back(fraction);
        m_scroll.y = fraction * 100;
    }
    Vec3 GetScrollPosition() override { return m_scroll; }
    // This sets a delta and moves nothing itself; the bar turns the delta into a movement of the
    // ball. With a step of 6, a direction of 2 gives 12.
    void ScrollScrollable(int direction) override { SetScrollDeltaAmount(direction * m_step); }
    void ResetScrollable() override {}

    // Moves the content without adding to fractions, for tests that start somewhere other than the
    // beginning.
    void SetScroll(float y) { m_scroll.y = y; }

    std::vector<float> fractions;

private:
    int m_step;
    Vec3 m_scroll;
};

// A bar 200 high at (300, 100) beside content at (100, 100) of 150 by 200
// that is 400 high and steps 6 pixels.
class GWScrollbarTest : public ::testing::Test, public ScrollFixture {
protected:
    GWScrollbarTest()
    {
        bar.Own(new GWScrollbar(&app));
        bar->SetScrollable(&content);
        bar->ChangeScrollbarLengthAndPosition(Vec3(300, 100, 0), Size(13, 200));
    }
    ~GWScrollbarTest() override
    {
        // The content goes before the bar, as a list box would.
        content.DisableScrollWheel();
    }

    // The arrows are controls in their own right and get no presses until the panel has them. They
    // lie within the bar's box, y 100 to 113 and 287 to 300, and the panel hits the newer control
    // first, so a test that uses both adds the bar before them.
    void AddArrows()
    {
        panel->AddControl(bar->GetGWScrollArrowUp());
        panel->AddControl(bar->GetGWScrollArrowDown());
    }
    float BallY() const { return bar->GetScrollBall()->GetPosition().y; }

    // Declared before bar, so the fixture's reference to the bar goes first. If the inherited
    // panel was given the bar, though, it still holds it when the content is destroyed, and the
    // bar must cope with that.
    FakeContent content{&app, Vec3(100, 100, 0), Size(150, 200), 400, 6};
    RefPtr<GWScrollbar> bar;
};

TEST_F(GWScrollbarTest, PressOnTheTrackPutsTheBallThereWithinItsRange)
{
    struct Case {
        int y;
        float ball;
        float fraction;
    };
    // The ball runs from 18 to 169. A press at 10 is raised to 18 and one at 190 lowered to 169.
    // The fraction is the distance from 18 divided by 169: 100 gives 82 / 169. At the lowest place
    // it is 151 / 169, about 0.89, so the fraction does not reach 1.
    const Case cases[] = {{10, 18, 0}, {100, 100, 82.0f / 169}, {190, 169, 151.0f / 169}};
    panel->AddControl(bar.Get());
    for (const Case& c : cases) {
        content.fractions.clear();
        MoveTo(305, 100 + c.y);
        Press(MOUSE_LEFT);
        Release(MOUSE_LEFT);
        EXPECT_EQ(BallY(), c.ball) << "press at " << c.y;
        // A press and release report once. The release ends the drag without showing the content
        // again.
        ASSERT_EQ(content.fractions.size(), 1u) << "press at " << c.y;
        EXPECT_FLOAT_EQ(content.fractions[0], c.fraction) << "press at " << c.y;
        EXPECT_EQ(bar->GetScrollBall()->GetPosition(), Vec3(-2, c.ball, 1));
    }
}

TEST_F(GWScrollbarTest, OnlyTheLeftButtonActsOnTheTrack)
{
    panel->AddControl(bar.Get());
    const MouseButton others[] = {MOUSE_RIGHT, MOUSE_MIDDLE, MOUSE_WHEEL_DOWN};
    for (MouseButton button : others) {
        MoveTo(305, 200);
        Press(button);
        // The panel itself is the one handler counted here. A drag would add a second, which is
        // how the tests below recognise one.
        EXPECT_EQ(InputHandlerCount(), 1u) << "no drag starts with button " << button;
        Release(button);
        EXPECT_EQ(BallY(), 18) << button;
        EXPECT_TRUE(content.fractions.empty()) << button;
    }
}

TEST_F(GWScrollbarTest, HeldArrowStepsEveryFrameButOnWholeHalfSeconds)
{
    // Any button holds an arrow, the right one as well as the left.
    const MouseButton buttons[] = {MOUSE_LEFT, MOUSE_RIGHT};
    AddArrows();
    for (MouseButton button : buttons) {
        bar->ResetScrollBar();
        MoveTo(305, 290);
        // The clock is set before the press because the arrow measures its repeat from the moment
        // it is pressed.
        app.SetTime(1000);
        Press(button);
        EXPECT_EQ(BallY(), 18) << "the press itself does not step";
        struct Frame {
            unsigned at;  // ms since the press
            bool steps;
        };
        // A frame steps unless the time since the press is a multiple of 500 ms. So 0, 500 and
        // 1000 do not step while 16, 32 and 516 do, and the ball goes from 18 to 36.
        const Frame frames[] = {{0, false}, {16, true}, {32, true}, {500, false}, {516, true}, {1000, false}};
        float ball = 18;
        for (const Frame& frame : frames) {
            int repaints = app.GetRepaintCount();
            app.SetTime(1000 + frame.at);
            app.RunUpdates();
            if (frame.steps) {
                ball += 6;
            }
            EXPECT_EQ(BallY(), ball) << "frame at " << frame.at << " ms, button " << button;
            EXPECT_GT(app.GetRepaintCount(), repaints) << "every frame repaints, at " << frame.at;
        }
        Release(button);
        EXPECT_EQ(UpdateHandlerCount(), 0u);
        // This is 2016 ms after the press, a time at which a repeat still running would step.
        app.SetTime(3016);
        app.RunUpdates();
        EXPECT_EQ(BallY(), ball) << "the release stops the repeat";
    }
}

TEST_F(GWScrollbarTest, ArrowStepsClampTheBallAndStopAtTheBeginning)
{
    AddArrows();
    GWScrollArrow* up = bar->GetGWScrollArrowUp();
    GWScrollArrow* down = bar->GetGWScrollArrowDown();

    // At the beginning the up arrow takes no step, yet repaints.
    int repaints = app.GetRepaintCount();
    // Calling the arrow directly leaves out the pointer and the clock. The second argument
    // multiplies the step: 1 moves the ball by 6, 2 by 12.
    up->ShiftScrollable(&app, 1);
    EXPECT_EQ(BallY(), 18);
    EXPECT_TRUE(content.fractions.empty());
    EXPECT_EQ(app.GetRepaintCount(), repaints + 1);

    down->ShiftScrollable(&app, 1);
    EXPECT_EQ(BallY(), 24);
    ASSERT_EQ(content.fractions.size(), 1u);
    EXPECT_FLOAT_EQ(content.fractions.back(), 6.0f / 169);

    // Far past the end the ball stops at its lowest place.
    down->ShiftScrollable(&app, 100);
    // 100 steps of 6 would carry the ball from 24 to 624. It is held at 169, and the next move up
    // starts from there, so two steps give 157 with nothing of the overshoot to undo first.
    EXPECT_EQ(BallY(), 169);
    EXPECT_FLOAT_EQ(content.fractions.back(), 151.0f / 169);
    up->ShiftScrollable(&app, 2);
    EXPECT_EQ(BallY(), 157);
}

TEST_F(GWScrollbarTest, ContentThatFitsIgnoresArrowsAndWheelButTheTrackRepaints)
{
    // As high as its area, so there is nothing to scroll. Equal heights already count as fitting.
    FakeContent small(&app, Vec3(100, 100, 0), Size(150, 200), 200, 6);
    bar->SetScrollable(&small);
    small.EnableScrollWheel();
    panel->AddControl(bar.Get());
    AddArrows();

    int repaints = app.GetRepaintCount();
    bar->GetGWScrollArrowDown()->ShiftScrollable(&app, 1);
    MoveTo(150, 150);
    Tick(MOUSE_WHEEL_DOWN);
    EXPECT_EQ(app.GetRepaintCount(), repaints);

    MoveTo(305, 150);
    Press(MOUSE_LEFT);
    Release(MOUSE_LEFT);
    // A press on the track asks for a repaint even with nothing to scroll, unlike the arrows and
    // the wheel above, but the ball stays and the content hears nothing.
    EXPECT_GT(app.GetRepaintCount(), repaints);
    EXPECT_EQ(BallY(), 18);
    EXPECT_TRUE(small.fractions.empty());
    small.DisableScrollWheel();
}

TEST_F(GWScrollbarTest, WheelStepsTwiceOnlyWhileThePointerIsOverTheContent)
{
    content.EnableScrollWheel();
    // Ball and content both start away from the beginning, where a step up would do nothing. The
    // fractions are cleared afterwards so that the final count covers the ticks alone.
    content.SetScroll(50);
    bar->MoveBallTo(100);
    content.fractions.clear();
    struct Case {
        int x;
        int y;
        MouseButton wheel;
        float ball;
    };
    // The rows build on each other: 100, 112, 100, 112, and then the ball must stay at 112. The
    // area reaches from (100, 100) up to but not including x 250 and y 300.
    const Case cases[] = {
        {150, 150, MOUSE_WHEEL_DOWN, 112},  // inside: twice the delta of 6
        {150, 150, MOUSE_WHEEL_UP, 100},
        {100, 100, MOUSE_WHEEL_DOWN, 112},  // the area's top-left corner is inside
        {250, 150, MOUSE_WHEEL_DOWN, 112},  // its right edge is not
        {150, 300, MOUSE_WHEEL_DOWN, 112},  // nor its bottom edge
        {50, 150, MOUSE_WHEEL_UP, 112},
        {150, 150, MOUSE_MIDDLE, 112},      // not a wheel button
    };
    for (const Case& c : cases) {
        MoveTo(c.x, c.y);
        Tick(c.wheel);
        EXPECT_EQ(BallY(), c.ball) << c.x << "," << c.y << " button " << c.wheel;
    }
    // Three ticks moved the ball and gave three reports, so the double step reaches the content as
    // one movement of 12.
    EXPECT_EQ(content.fractions.size(), 3u);
}

TEST_F(GWScrollbarTest, EnablingTheWheelTwiceLeavesOneHandler)
{
    content.EnableScrollWheel();
    content.EnableScrollWheel();
    // The panel and one wheel handler. A second one would double the movement of each tick.
    EXPECT_EQ(InputHandlerCount(), 2u);
    MoveTo(150, 150);
    Tick(MOUSE_WHEEL_DOWN);
    EXPECT_EQ(BallY(), 30) << "one wheel tick is two steps, not four";
    content.DisableScrollWheel();
    EXPECT_EQ(InputHandlerCount(), 1u);
}

TEST_F(GWScrollbarTest, DragFollowsThePointerOffTheBarUntilAnyRelease)
{
    panel->AddControl(bar.Get());
    MoveTo(305, 150);
    Press(MOUSE_LEFT);
    // The bar starts at y 100, so a press at 150 puts the ball at 50. From there the moves add
    // their distance: 20 down gives 70, 30 up gives 40, and 360 down would give 400 but is held at
    // 169.
    EXPECT_EQ(BallY(), 50);
    EXPECT_EQ(InputHandlerCount(), 2u);

    // Off the bar the ball follows the relative motion.
    MoveTo(400, 170);
    EXPECT_EQ(BallY(), 70);
    MoveTo(400, 140);
    EXPECT_EQ(BallY(), 40);
    // Dragging far below keeps the ball at its lowest place.
    MoveTo(400, 500);
    EXPECT_EQ(BallY(), 169);
    EXPECT_FLOAT_EQ(content.fractions.back(), 151.0f / 169);

    // The drag ends at the release of another button, wherever it happens.
    Release(MOUSE_RIGHT);
    EXPECT_EQ(InputHandlerCount(), 1u);
    MoveTo(400, 150);
    EXPECT_EQ(BallY(), 169);
}

TEST_F(GWScrollbarTest, OverTheBarTheDragTakesThePointersRealPlace)
{
    panel->AddControl(bar.Get());
    MoveTo(305, 150);
    Press(MOUSE_LEFT);
    // The relative motion says 30 down, but the panel then reports the
    // pointer 10 below where the drag began.
    MoveBy(0, 10, 0, 30);
    // The press left the ball at 50 and the relative motion of 30 takes it to 80. The panel's
    // report of the pointer at 160 then sets the current position to 160 - 100 = 60 without
    // pulling the ball back.
    EXPECT_EQ(BallY(), 80);
    EXPECT_EQ(bar->GetPreviousMousePosition().y, 80);
    EXPECT_EQ(bar->GetCurrentMousePosition().y, 60);
    Release(MOUSE_LEFT);
}

TEST_F(GWScrollbarTest, DragInATwiceSizedWindowMovesByTheLogicalDistance)
{
    graphics.scale = 0.5f;  // logical units per window pixel
    panel->AddControl(bar.Get());
    MoveTo(305, 150);
    Press(MOUSE_LEFT);
    // The first pair is the pointer's way in logical units, the second the relative motion in
    // window pixels. 40 pixels at 0.5 are 20 units, which takes the ball from 50 to 70.
    MoveBy(100, 20, 200, 40);  // off the bar
    EXPECT_EQ(BallY(), 70);
    Release(MOUSE_LEFT);
}

TEST_F(GWScrollbarTest, SecondButtonOnAHeldArrowKeepsOneRepeat)
{
    AddArrows();
    MoveTo(305, 290);
    Press(MOUSE_LEFT);
    Press(MOUSE_RIGHT);
    EXPECT_EQ(UpdateHandlerCount(), 1u);
    Release(MOUSE_LEFT);
    // The first release stops the repeat although the right button is still down. The frame that
    // follows would otherwise step.
    EXPECT_EQ(UpdateHandlerCount(), 0u);
    app.AdvanceTime(16);
    app.RunUpdates();
    Release(MOUSE_RIGHT);
    EXPECT_EQ(BallY(), 18) << "nothing steps after the release";
}

TEST_F(GWScrollbarTest, LeavingAHeldArrowStopsIt)
{
    AddArrows();
    MoveTo(305, 290);
    Press(MOUSE_LEFT);
    MoveTo(350, 290);
    EXPECT_EQ(UpdateHandlerCount(), 0u);
    Release(MOUSE_LEFT);
}

TEST_F(GWScrollbarTest, BarTooShortForItsArrowsMovesNothing)
{
    // Neither height leaves the ball a run. The press at 110 is 10 below the top and so falls
    // inside even the bar of 20, and still nothing is reported to the content.
    const float heights[] = {31, 20};
    panel->AddControl(bar.Get());
    for (float height : heights) {
        bar->ChangeScrollbarLengthAndPosition(Vec3(300, 100, 0), Size(13, height));
        MoveTo(305, 110);
        Press(MOUSE_LEFT);
        Release(MOUSE_LEFT);
        bar->GetGWScrollArrowDown()->ShiftScrollable(&app, 1);
        EXPECT_TRUE(content.fractions.empty()) << "bar " << height << " high";
    }
}

TEST_F(GWScrollbarTest, BarWithoutContentIgnoresEverything)
{
    // This bar has no Scrollable set, so its press, drag and arrow must all check for that before
    // they use the content.
    RefPtr<GWScrollbar> lone;
    lone.Own(new GWScrollbar(&app));
    lone->ChangeScrollbarLengthAndPosition(Vec3(500, 100, 0), Size(13, 200));
    panel->AddControl(lone.Get());
    panel->AddControl(lone->GetGWScrollArrowDown());
    int repaints = app.GetRepaintCount();
    lone->GetGWScrollArrowDown()->ShiftScrollable(&app, 1);
    EXPECT_EQ(app.GetRepaintCount(), repaints);
    MoveTo(505, 150);
    Press(MOUSE_LEFT);
    MoveTo(505, 170);
    Release(MOUSE_LEFT);
    EXPECT_EQ(lone->GetScrollBall()->GetPosition(), Vec3(-2, 18, 1));
}

TEST_F(GWScrollbarTest, LayoutPlacesTheArrowsAtTheEnds)
{
    EXPECT_EQ(bar->GetPosition(), Vec3(300, 100, 0));
    EXPECT_EQ(bar->GetSize(), Size(13, 200));
    EXPECT_EQ(bar->GetGWScrollArrowUp()->GetPosition(), Vec3(300, 100, 0));
    // The lower arrow ends with the bar: 100 + 200 - 13 = 287.
    EXPECT_EQ(bar->GetGWScrollArrowDown()->GetPosition(), Vec3(300, 287, 0));
    EXPECT_EQ(bar->GetGWScrollArrowUp()->GetSize(), Size(13, 13));
    bar->SetIncrementAmount(0.01f);
    EXPECT_EQ(bar->GetGWScrollArrowUp()->GetIncrementAmount(), 0.01f);
    EXPECT_EQ(bar->GetGWScrollArrowDown()->GetIncrementAmount(), 0.01f);
    bar->MoveBallTo(120);
    bar->ResetScrollBar();
    EXPECT_EQ(bar->GetScrollBall()->GetPosition(), Vec3(-2, 18, 1));
}

TEST_F(GWScrollbarTest, DrawsTheTrackRowByRowThenTheBall)
{
    panel->AddControl(bar.Get());
    AddArrows();
    bar->MoveBallTo(100);
    panel->OnDraw(&app, &graphics);

    std::vector<DrawRecord> track = graphics.DrawsOf(theme->GetThemeImage(SCROLL_MIDDLE_IMAGE));
    // The rows fill what the arrows leave free, 200 - 13 - 13 = 174, one image per pixel row from
    // 113 to 286.
    ASSERT_EQ(track.size(), 174u);
    EXPECT_EQ(track.front().screen, Rect(300, 113, 313, 114));
    EXPECT_EQ(track.back().screen, Rect(300, 286, 313, 287));

    std::vector<DrawRecord> ball = graphics.DrawsOf(theme->GetThemeImage(SCROLL_BALL_IMAGE));
    ASSERT_EQ(ball.size(), 1u);
    // The ball's place (-2, 100) is relative to the bar, which makes (298, 200) on screen. Its
    // image of 21 by 21 starts 2 to the left of that and 5 above it.
    EXPECT_EQ(ball[0].screen, Rect(296, 195, 317, 216));
    EXPECT_GT(ball[0].depth, track[0].depth) << "the ball lies over the track";

    std::vector<DrawRecord> arrows = graphics.DrawsOf(theme->GetThemeImage(SCROLL_END_IMAGE));
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_EQ(arrows[0].screen, Rect(300, 100, 313, 113));
    EXPECT_EQ(arrows[0].flip, Graphics::FLIP_NONE);
    EXPECT_EQ(arrows[1].screen, Rect(300, 287, 313, 300));
    EXPECT_EQ(arrows[1].flip, Graphics::FLIP_VERTICAL);
    EXPECT_EQ(graphics.GetPushDepth(), 0u);
}

TEST_F(GWScrollbarTest, ShortBarDrawsNoTrack)
{
    // The two arrows of 13 use up all 26, so no row is left for the track. The ball is drawn all
    // the same.
    bar->ChangeScrollbarLengthAndPosition(Vec3(300, 100, 0), Size(13, 26));
    bar->Draw(&app, &graphics);
    EXPECT_TRUE(graphics.DrawsOf(theme->GetThemeImage(SCROLL_MIDDLE_IMAGE)).empty());
    EXPECT_EQ(graphics.DrawsOf(theme->GetThemeImage(SCROLL_BALL_IMAGE)).size(), 1u);
}

TEST_F(GWScrollbarTest, MissingImagesDrawNothing)
{
    panel->AddControl(bar.Get());
    AddArrows();
    theme->SetLoaded(false);
    panel->OnDraw(&app, &graphics);
    EXPECT_TRUE(graphics.draws.empty());
}

TEST_F(GWScrollbarTest, NothingStaysRegisteredWhenTheBarGoesMidInteraction)
{
    panel->AddControl(bar.Get());
    AddArrows();
    content.EnableScrollWheel();
    MoveTo(305, 290);
    Press(MOUSE_LEFT);  // holds the down arrow
    ASSERT_EQ(UpdateHandlerCount(), 1u);

    // The screen drops the bar and its arrows while the arrow is held.
    RefPtr<GWScrollArrow> down = bar->GetGWScrollArrowDown();
    // The panel drops these from its list but still keeps the down arrow, which is hovered and
    // pressed. It owes the bar nothing, so clearing the test's reference below destroys the bar.
    panel->RemoveControl(bar->GetGWScrollArrowUp());
    panel->RemoveControl(down.Get());
    panel->RemoveControl(bar.Get());
    bar = nullptr;
    EXPECT_EQ(content.GetScrollBar(), nullptr);
    EXPECT_EQ(InputHandlerCount(), 1u) << "the content's wheel went with its bar";
    EXPECT_EQ(UpdateHandlerCount(), 0u) << "the arrow's repeat went with its bar";
    // The arrow outlives its bar (the panel owes it the release) and scrolls nothing.
    down->ShiftScrollable(&app, 1);
    app.AdvanceTime(16);
    app.RunUpdates();
    Release(MOUSE_LEFT);
    EXPECT_TRUE(content.fractions.empty());
    down = nullptr;
}

TEST_F(GWScrollbarTest, BarDroppedMidDragLivesUntilTheRelease)
{
    panel->AddControl(bar.Get());
    MoveTo(305, 150);
    Press(MOUSE_LEFT);
    panel->RemoveControl(bar.Get());
    bar = nullptr;
    MoveTo(400, 170);
    // One report came from the press and one from the motion after the bar was dropped. The
    // handler that runs the drag keeps the bar alive until the release removes it.
    EXPECT_EQ(content.fractions.size(), 2u) << "the drag goes on";
    Release(MOUSE_LEFT);
    EXPECT_EQ(InputHandlerCount(), 1u);
    EXPECT_EQ(content.GetScrollBar(), nullptr) << "the bar went at the release";
}

TEST_F(GWScrollbarTest, ContentGoneFirstLeavesNoWheelAndAnInertBar)
{
    {
        FakeContent other(&app, Vec3(100, 100, 0), Size(150, 200), 400, 6);
        // A bar serves one content at a time. Setting another also clears the link from the old
        // one, or the old content would go on pointing at a bar that no longer shows it.
        bar->SetScrollable(&other);
        EXPECT_EQ(content.GetScrollBar(), nullptr) << "the old content is let go";
        other.EnableScrollWheel();
        EXPECT_EQ(InputHandlerCount(), 2u);
    }
    // The end of the block destroyed the content with its wheel still on. That has to remove its
    // input handler and clear the bar's pointer to it, or both would refer to a dead object.
    EXPECT_EQ(InputHandlerCount(), 1u);
    EXPECT_EQ(bar->GetScrollable(), nullptr);
    panel->AddControl(bar.Get());
    MoveTo(305, 150);
    Press(MOUSE_LEFT);
    Release(MOUSE_LEFT);
    EXPECT_EQ(BallY(), 18);
}

}  // namespace
