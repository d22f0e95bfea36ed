/*
 * Checks a horizontal slider with a knob and an arrow on either side, by moving a simulated
 * pointer over a panel and reading the knob's place, the percentage and the logged events. A press
 * on the slider moves the knob and starts a drag, while an arrow steps it by one pixel at the
 * press and again from the frame updates as long as it is held. Changes made by the pointer or the
 * arrows announce "changed"; those made through SetPercentage stay silent. The handler counts show
 * whether a drag or a repeat is still running, also after the slider has been dropped.
 */
#include <gtest/gtest.h>

#include <string>

#include "gw/GWSlider.h"
#include "gw/GWSliderArrow.h"
#include "gw/ScrollFixture.h"

namespace {

// A slider 200 by 13 at (100, 300) with 13-pixel arrows and knob, as the
// sound settings have it: the knob runs from 0 to 190.
class GWSliderTest : public ::testing::Test, public ScrollFixture {
protected:
    GWSliderTest() : ScrollFixture(13)
    {
        slider.Own(new GWSlider(&app, Vec3(100, 300, 0), Size(200, 13)));
        // The temporary reference ends with this statement, so from then on the slider keeps the
        // handler alive.
        slider->AddEventHandler(MakeRef<LoggingHandler>(&log, "s").Get());
        panel->AddControl(slider.Get());
        panel->AddControl(slider->GetArrowLeft());
        panel->AddControl(slider->GetArrowRight());
    }

    float KnobX() const { return slider->GetSliderKnob()->GetPosition().x; }
    // Counts since the last clearing of the log, so a test clears it just before the action it
    // measures.
    int Changes() const { return static_cast<int>(std::count(log.begin(), log.end(), "s changed")); }
    // Five pixels in from the arrow's left edge and five below its top are well inside its 13 by
    // 13. Press and release follow without a frame between them, so exactly the step of the press
    // is seen and no repeat.
    void PressArrow(GWSliderArrow* arrow)
    {
        MoveTo(static_cast<int>(arrow->GetPosition().x) + 5, 305);
        Press(MOUSE_LEFT);
        Release(MOUSE_LEFT);
    }

    RefPtr<GWSlider> slider;
};

TEST_F(GWSliderTest, ArrowsSitOnEitherSideOfTheTrack)
{
    EXPECT_EQ(slider->GetArrowLeft()->GetPosition(), Vec3(87, 300, 0));
    // The left arrow ends where the slider begins, 100 - 13 = 87. The right one stands 3 beyond
    // its end, 100 + 200 + 3 = 303.
    EXPECT_EQ(slider->GetArrowRight()->GetPosition(), Vec3(303, 300, 0));
    EXPECT_EQ(slider->GetArrowLeft()->GetSize(), Size(13, 13));
    EXPECT_EQ(slider->GetArrowLeft()->GetDirection(), -1);
    EXPECT_EQ(slider->GetArrowRight()->GetDirection(), +1);
    EXPECT_EQ(slider->GetTrackSpan(), 190);
    EXPECT_EQ(slider->GetSliderKnob()->GetPosition(), Vec3(0, -5, 0));
    EXPECT_EQ(slider->GetPercentage(), 0);
}

TEST_F(GWSliderTest, PressPutsTheKnobUnderThePointer)
{
    struct Case {
        int x;
        float knob;
        float percentage;
    };
    // x counts from the slider's left edge, and the percentage is the knob's place over the span
    // of 190: 19 / 190 = 0.1. The slider is 200 wide, so a press at 195 still hits it but is held
    // at 190.
    const Case cases[] = {{95, 95, 0.5f}, {195, 190, 1}, {190, 190, 1}, {0, 0, 0}, {19, 19, 0.1f}};
    for (const Case& c : cases) {
        MoveTo(100 + c.x, 305);
        log.clear();
        int repaints = app.GetRepaintCount();
        Press(MOUSE_RIGHT);  // any button
        EXPECT_EQ(KnobX(), c.knob) << "press at " << c.x;
        EXPECT_FLOAT_EQ(slider->GetPercentage(), c.percentage) << "press at " << c.x;
        EXPECT_EQ(log, (EventLog{"s press 2", "s changed"})) << "press at " << c.x;
        EXPECT_GT(app.GetRepaintCount(), repaints);
        Release(MOUSE_RIGHT);
        EXPECT_EQ(InputHandlerCount(), 1u) << "the release ends the drag";
    }
}

TEST_F(GWSliderTest, DragPastEitherEndStopsAtItAndAnnouncesEveryMove)
{
    MoveTo(195, 305);
    Press(MOUSE_LEFT);
    ASSERT_EQ(slider->GetPercentage(), 0.5f);
    log.clear();
    struct Step {
        int x;  // the pointer; off the slider only the relative motion counts
        float knob;
        float percentage;
    };
    // The knob is held at the ends but the dragged place is not. From 95 the moves lead to 133,
    // then 600, 550, -80 and -150. That is why the knob stays at 190 when the pointer comes back
    // from 700 to 650, and starts to follow again only once the pointer is back within the track.
    const Step steps[] = {{233, 133, 0.7f}, {700, 190, 1}, {650, 190, 1}, {20, 0, 0}, {-50, 0, 0}};
    for (const Step& step : steps) {
        MoveTo(step.x, 400);
        EXPECT_FLOAT_EQ(KnobX(), step.knob) << "pointer at " << step.x;
        EXPECT_FLOAT_EQ(slider->GetPercentage(), step.percentage) << "pointer at " << step.x;
    }
    // Five moves give five announcements, including those that left the knob at an end.
    EXPECT_EQ(Changes(), 5);
    // Any button's release anywhere ends the drag.
    Release(MOUSE_MIDDLE);
    EXPECT_EQ(InputHandlerCount(), 1u);
    MoveTo(300, 400);
    EXPECT_EQ(KnobX(), 0);
}

TEST_F(GWSliderTest, DragInATwiceSizedWindowMovesByTheLogicalDistance)
{
    graphics.scale = 0.5f;
    MoveTo(195, 305);
    Press(MOUSE_LEFT);
    // 38 window pixels at 0.5 are 19 logical ones, so the knob goes from 95 to 114, and 114 / 190
    // = 0.6.
    MoveBy(19, 100, 38, 200);  // off the slider, 38 window pixels to the right
    EXPECT_FLOAT_EQ(KnobX(), 114);
    EXPECT_FLOAT_EQ(slider->GetPercentage(), 0.6f);
    Release(MOUSE_LEFT);
}

TEST_F(GWSliderTest, ArrowStepsOnePixelAndMayPassAnEndByOne)
{
    struct Case {
        int arrow;    // +1 right, -1 left
        float from;   // the knob before the press
        float knob;   // after
        float percentage;
        bool changed;
    };
    // The percentage comes from the place before the step: from 95 the knob goes to 96 but the
    // value is 95 / 190 = 0.5. Going left, the check lets a knob at 0 step to -1 and stops it
    // there. A percentage of -1 in a row is not compared, since nothing changes in it.
    const Case cases[] = {
        {+1, 95, 96, 0.5f, true},
        {+1, 189, 190, 189.0f / 190, true},  // the value is the place before the step
        {+1, 190, 190, -1, false},           // at the end: nothing
        {-1, 0, -1, 0, true},
        {-1, -1, -1, -1, false},
        {-1, 95, 94, 0.5f, true},
    };
    for (const Case& c : cases) {
        // 0.25 is none of the results in the table. Moving the knob directly afterwards leaves
        // that value in place, so a step that failed to update it would show.
        slider->SetPercentage(0.25f);
        slider->GetSliderKnob()->SetPosition(Vec3(c.from, -5, 0));
        float before = slider->GetPercentage();
        log.clear();
        PressArrow(c.arrow > 0 ? slider->GetArrowRight() : slider->GetArrowLeft());
        std::string what = (c.arrow > 0 ? "right from " : "left from ") + std::to_string(c.from);
        EXPECT_EQ(KnobX(), c.knob) << what;
        EXPECT_FLOAT_EQ(slider->GetPercentage(), c.changed ? c.percentage : before) << what;
        EXPECT_EQ(Changes(), c.changed ? 1 : 0) << what;
        EXPECT_EQ(UpdateHandlerCount(), 0u) << "released at once: " << what;
    }
}

TEST_F(GWSliderTest, HeldArrowStepsEveryFrameButOnWholeHalfSecondsUntilReleasedOrLeft)
{
    slider->SetPercentage(0.5f);
    app.SetTime(2000);
    MoveTo(308, 305);
    Press(MOUSE_LEFT);
    Press(MOUSE_RIGHT);  // a second button steps once more, but repeats once
    // Unlike the scroll bar's arrows, these step at the press itself: 95 and two presses give 97.
    // The frames at 16, 32 and 516 ms then add three.
    EXPECT_EQ(KnobX(), 97);
    EXPECT_EQ(UpdateHandlerCount(), 1u);
    const unsigned frames[] = {0, 16, 32, 500, 516, 1000};
    for (unsigned at : frames) {
        int repaints = app.GetRepaintCount();
        app.SetTime(2000 + at);
        app.RunUpdates();
        EXPECT_GT(app.GetRepaintCount(), repaints) << at;
    }
    EXPECT_EQ(KnobX(), 100) << "three of six frames step";
    MoveTo(350, 305);  // leaving the arrow stops it
    EXPECT_EQ(UpdateHandlerCount(), 0u);
    // 1100 ms after the first press is no multiple of 500, so a repeat still running would step
    // here.
    app.SetTime(3100);
    app.RunUpdates();
    EXPECT_EQ(KnobX(), 100);
    Release(MOUSE_LEFT);
    Release(MOUSE_RIGHT);

    // The same repeat starts again with the next press, its clock from 0.
    MoveTo(308, 305);
    Press(MOUSE_LEFT);
    app.RunUpdates();
    EXPECT_EQ(KnobX(), 101) << "the press steps; the frame at 0 ms does not";
    Release(MOUSE_LEFT);
    EXPECT_EQ(UpdateHandlerCount(), 0u);
}

TEST_F(GWSliderTest, SetPercentageLimitsSilently)
{
    struct Case {
        float value;
        float stored;
        float knob;
    };
    const Case cases[] = {{1.5f, 1, 190}, {-0.2f, 0, 0}, {0.25f, 0.25f, 47.5f}, {1, 1, 190}};
    for (const Case& c : cases) {
        int repaints = app.GetRepaintCount();
        slider->SetPercentage(c.value);
        // Gets the same unlimited value as SetPercentage, so it must hold the knob within 0 to 190
        // by itself: 1.5 gives 190 and not 285.
        slider->ChangePositionFromPercentage(c.value);
        EXPECT_EQ(slider->GetPercentage(), c.stored) << c.value;
        EXPECT_EQ(slider->GetSliderKnob()->GetPosition(), Vec3(c.knob, -5, 0)) << c.value;
        EXPECT_EQ(app.GetRepaintCount(), repaints);
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(GWSliderTest, SliderWithoutATrackMovesNothing)
{
    // 13 wide: the knob's run is 13 + 6 - 3 - 13 = 3; 9 wide leaves none.
    RefPtr<GWSlider> narrow;
    narrow.Own(new GWSlider(&app, Vec3(500, 300, 0), Size(9, 13)));
    // By the same sum, 9 + 6 - 3 - 13 = -1. A span of zero or less cannot serve as a divisor, so a
    // press, a drag and a direct move must all leave the percentage at 0.
    ASSERT_LE(narrow->GetTrackSpan(), 0);
    panel->AddControl(narrow.Get());
    MoveTo(505, 305);
    Press(MOUSE_LEFT);
    MoveTo(520, 305);
    Release(MOUSE_LEFT);
    narrow->ChangeKnobLocation(Vec3(1, 0, 0));
    EXPECT_EQ(narrow->GetPercentage(), 0);
    EXPECT_EQ(narrow->GetSliderKnob()->GetPosition(), Vec3(0, -5, 0));
}

TEST_F(GWSliderTest, DrawsATurnedTrackAlongTheTopAndTheKnobAtItsPlace)
{
    slider->SetPercentage(0.5f);
    panel->OnDraw(&app, &graphics);

    // 13 * 1.5 + 200 - 13 + 13 = 219.5, less 13: 206 columns, the last one left out.
    std::vector<DrawRecord> track = graphics.DrawsOf(theme->GetThemeImage(SCROLL_MIDDLE_IMAGE));
    ASSERT_EQ(track.size(), 205u);
    // The track and arrows are drawn turned, which brings in small rounding errors, so their edges
    // are compared with a tolerance.
    const float near = 0.01f;
    EXPECT_NEAR(track.front().screen.left, 100, near);
    EXPECT_NEAR(track.front().screen.right, 101, near);
    EXPECT_NEAR(track.front().screen.top, 300, near);
    EXPECT_NEAR(track.front().screen.bottom, 313, near);
    // The columns are one pixel wide and start at 100, so the 205th begins at 304.
    EXPECT_NEAR(track.back().screen.left, 304, near);

    std::vector<DrawRecord> knob = graphics.DrawsOf(theme->GetThemeImage(SCROLL_BALL_IMAGE));
    ASSERT_EQ(knob.size(), 1u);
    // Half of 190 puts the knob at 95, and with its y of -5 that is (195, 295) on screen.
    EXPECT_EQ(knob[0].screen, Rect(195, 295, 208, 308));

    // The arrows turn the scroll bar's up arrow to point right and left.
    std::vector<DrawRecord> arrows = graphics.DrawsOf(theme->GetThemeImage(SCROLL_END_IMAGE));
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_EQ(arrows[0].flip, Graphics::FLIP_VERTICAL) << "left";
    EXPECT_NEAR(arrows[0].screen.left, 87, near);
    EXPECT_NEAR(arrows[0].screen.top, 300, near);
    EXPECT_NEAR(arrows[0].screen.right, 100, near);
    EXPECT_EQ(arrows[1].flip, Graphics::FLIP_NONE) << "right";
    EXPECT_NEAR(arrows[1].screen.left, 303, near);
    EXPECT_NEAR(arrows[1].screen.bottom, 313, near);
    EXPECT_EQ(graphics.GetPushDepth(), 0u);
}

TEST_F(GWSliderTest, SliderDroppedMidDragLivesUntilTheRelease)
{
    MoveTo(195, 305);
    Press(MOUSE_LEFT);
    panel->RemoveControl(slider.Get());
    slider->GetSliderKnob();
    // This plain pointer is valid only while the drag holds the slider. It must not be used after
    // the release below, which gives up that last reference.
    GWSlider* dragged = slider.Get();
    slider = nullptr;
    MoveTo(233, 400);
    EXPECT_FLOAT_EQ(dragged->GetPercentage(), 0.7f) << "the drag still holds it";
    Release(MOUSE_LEFT);
    EXPECT_EQ(InputHandlerCount(), 1u);
}

TEST_F(GWSliderTest, SliderDroppedWhileAnArrowIsHeldLeavesNothingRepeating)
{
    MoveTo(308, 305);
    Press(MOUSE_LEFT);
    ASSERT_EQ(UpdateHandlerCount(), 1u);
    RefPtr<GWSliderArrow> right = slider->GetArrowRight();
    // The panel lets go of the slider but still keeps the pressed arrow, as does the test. The
    // slider therefore has to stop the arrow's repeat when it is destroyed, or the next frame
    // would step a knob that is gone.
    panel->RemoveControl(slider->GetArrowLeft());
    panel->RemoveControl(right.Get());
    panel->RemoveControl(slider.Get());
    slider = nullptr;
    EXPECT_EQ(UpdateHandlerCount(), 0u);
    // The arrow outlives its slider (the panel owes it the release) and moves nothing.
    app.AdvanceTime(16);
    app.RunUpdates();
    Release(MOUSE_LEFT);
    EXPECT_FALSE(right->IsRepeating());
    right = nullptr;
}

}  // namespace
