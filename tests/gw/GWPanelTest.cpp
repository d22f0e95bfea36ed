/*
 * Drives GWPanel with mouse, key and draw events and checks which controls hear them, in what
 * order, and whether the panel consumes them. Controls and handlers write what they receive into
 * one shared log, so an expected list checks order and absence as well as presence. Some tests
 * call the panel directly, mostly through Run, while others go through the application's handler
 * stacks. The panel carries its hover and pending press from one event to the next, so the table
 * tests build a new panel for each case. The last tests drop controls, or the panel itself, and
 * read the "destroyed" entries to see when they go.
 */
#include "gw/GWPanel.h"

#include <sstream>

#include <gtest/gtest.h>

#include "gw/GWTestDoubles.h"

namespace {

class GWPanelTest : public ::testing::Test, protected WidgetFixture {
protected:
    GWPanelTest() { panel.Own(new GWPanel()); }

    // The caller gets a reference of its own beside the one the panel keeps. A test that wants the
    // panel to be the last holder must therefore set its variable to nullptr.
    RefPtr<TestControl> Add(const std::string& name, Vec3 position, Size size)
    {
        RefPtr<TestControl> control = MakeRef<TestControl>(&log, name, position, size);
        panel->AddControl(control.Get());
        return control;
    }

    // Runs steps such as "move 15 15", "press 1", "release 1" on the panel
    // and gives what each returned, "1" for consumed and "0" for not.
    std::string Run(const std::vector<std::string>& steps)
    {
        std::string results;
        for (const std::string& step : steps) {
            std::istringstream words(step);
            std::string verb;
            int a = 0;
            int b = 0;
            // A press or release carries one number. Reading b then fails at the end of the text
            // and leaves it at 0.
            words >> verb >> a >> b;
            bool consumed = false;
            if (verb == "move") {
                // The relative motion is left at zero, so the hovering seen through Run comes from
                // the absolute position alone.
                consumed = panel->OnMouseMoved(&app, a, b, 0, 0);
            } else if (verb == "press") {
                // A press has no position here: the panel has to act on the place of the last
                // move. The numbers are the button values, 1 left, 2 right, 4 middle, 8 and 16 the
                // wheel up and down.
                consumed = panel->OnMousePressed(&app, static_cast<MouseButton>(a), KEYMOD_NONE);
            } else if (verb == "release") {
                consumed = panel->OnMouseReleased(&app, static_cast<MouseButton>(a), KEYMOD_NONE);
            } else {
                // This marks the test as failed but does not stop it, and the step still adds a
                // "0", so the result keeps one character per step.
                ADD_FAILURE() << "unknown step " << step;
            }
            results += consumed ? "1" : "0";
        }
        return results;
    }

    // As a member of the derived class it is released before the inherited log, so controls that
    // go with the panel can still write their "destroyed" entries.
    RefPtr<GWPanel> panel;
};

// One row of a table test. The words allowed in steps depend on the test that reads them: Run has
// its own verbs, the stacks test another set. The whole log is compared with expected, so an extra
// call fails as surely as a missing one.
struct RoadCase {
    const char* name;
    std::vector<std::string> steps;
    EventLog expected;
};

// Controls A at (10, 10) and B at (50, 10), both 20 by 20; (15, 15) is in
// A, (55, 15) in B, (40, 15) between them.
TEST_F(GWPanelTest, MouseEventsBecomeTheControlsCalls)
{
    // Positions in the log are relative to the control: (29, 24) in A at (10, 10) gives "19 14".
    // The click cases fit a single pending press, made of a control and a button. A later press
    // replaces it and the next release of a button other than the wheel ends it, with a click only
    // if both control and button match. So press 1, press 2, release 2, release 1 clicks once, for
    // button 2.
    const RoadCase cases[] = {
        {"moves over, within and out of a control",
         {"move 15 15", "move 29 24", "move 40 15"},
         {"A over", "A moved 5 5", "A moved 19 14", "A out"}},
        {"a press and a release over a control click it",
         {"move 15 15", "press 1", "release 1"},
         {"A over", "A moved 5 5", "A press 1", "A release 1", "A click 1"}},
        {"press over A and release over B clicks neither",
         {"move 15 15", "press 1", "move 55 15", "release 1"},
         {"A over", "A moved 5 5", "A press 1", "A out", "B over", "B moved 5 5", "B release 1"}},
        {"leaving and coming back before the release still clicks",
         {"move 15 15", "press 1", "move 40 15", "move 16 15", "release 1"},
         {"A over", "A moved 5 5", "A press 1", "A out", "A over", "A moved 6 5", "A release 1", "A click 1"}},
        {"a release over nothing ends the press without a click",
         {"move 15 15", "press 1", "move 40 15", "release 1", "move 15 15", "release 1"},
         {"A over", "A moved 5 5", "A press 1", "A out", "A over", "A moved 5 5", "A release 1"}},
        {"a press over nothing then a release over a control clicks nothing",
         {"move 40 15", "press 1", "move 15 15", "release 1"},
         {"A over", "A moved 5 5", "A release 1"}},
        {"the right button clicks", {"move 15 15", "press 2", "release 2"},
         {"A over", "A moved 5 5", "A press 2", "A release 2", "A click 2"}},
        {"the middle button clicks", {"move 15 15", "press 4", "release 4"},
         {"A over", "A moved 5 5", "A press 4", "A release 4", "A click 4"}},
        {"a wheel tick up neither presses nor clicks", {"move 15 15", "press 8", "release 8"},
         {"A over", "A moved 5 5"}},
        {"a wheel tick down neither presses nor clicks", {"move 15 15", "press 16", "release 16"},
         {"A over", "A moved 5 5"}},
        {"a wheel tick during a press leaves its click alone",
         {"move 15 15", "press 1", "press 8", "release 8", "release 1"},
         {"A over", "A moved 5 5", "A press 1", "A release 1", "A click 1"}},
        {"with two buttons held the first release clicks and the second clicks nothing",
         {"move 15 15", "press 1", "press 2", "release 2", "release 1"},
         {"A over", "A moved 5 5", "A press 1", "A press 2", "A release 2", "A click 2", "A release 1"}},
        {"releasing a button that was not pressed clicks nothing",
         {"move 15 15", "press 1", "release 2", "release 1"},
         {"A over", "A moved 5 5", "A press 1", "A release 2", "A release 1"}},
    };
    for (const RoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        panel.Own(new GWPanel());
        RefPtr<TestControl> a = Add("A", Vec3(10, 10, 0), Size(20, 20));
        RefPtr<TestControl> b = Add("B", Vec3(50, 10, 0), Size(20, 20));
        // The clearing has to follow the new panel and its controls, because the controls of the
        // previous case log their "destroyed" when the old panel goes.
        log.clear();
        Run(c.steps);
        EXPECT_EQ(log, c.expected);
    }
}

// Through the application's stacks, which see the pointer only at moves
// and presses: "show" pushes the panel, "cover" and "uncover" an exclusive
// panel over it, "move x y" a motion, "click x y" a press and release with
// the pointer at (x, y), "held click x y" the same with the pointer captured.
TEST_F(GWPanelTest, APressActsOnTheControlUnderItWithOrWithoutAMotionFirst)
{
    // A press must bring the hover up to date before it acts. In the uncovering case the pointer
    // is already at (55, 15), but the exclusive cover took that motion and the panel still hovers
    // A. The click at the same place therefore first gives "A out", "B over" and "B moved 5 5".
    // When the panel itself saw the last motion at that place, no second "moved" is logged.
    const RoadCase cases[] = {
        {"a panel shown under a pointer that never moved",
         {"show", "click 15 15"},
         {"A over", "A moved 5 5", "A press 1", "A release 1", "A click 1"}},
        {"a panel shown under a pointer resting where its control appears",
         {"move 15 15", "show", "click 15 15"},
         {"A over", "A moved 5 5", "A press 1", "A release 1", "A click 1"}},
        {"a panel shown after the last motion went elsewhere",
         {"move 100 100", "show", "click 15 15"},
         {"A over", "A moved 5 5", "A press 1", "A release 1", "A click 1"}},
        {"a press away from the last motion, which was over another control",
         {"show", "move 55 15", "click 15 15"},
         {"B over", "B moved 5 5", "B out", "A over", "A moved 5 5", "A press 1", "A release 1", "A click 1"}},
        {"a press where the pointer moved last gets no second motion",
         {"show", "move 15 15", "click 15 15"},
         {"A over", "A moved 5 5", "A press 1", "A release 1", "A click 1"}},
        {"a panel uncovered under a pointer that moved over the cover",
         {"show", "move 15 15", "cover", "move 55 15", "uncover", "click 55 15"},
         {"A over", "A moved 5 5", "A out", "B over", "B moved 5 5", "B press 1", "B release 1", "B click 1"}},
        {"a captured pointer steers by its deltas and gets no motion",
         {"show", "held click 15 15"},
         {}},
    };
    for (const RoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        panel.Own(new GWPanel());
        RefPtr<TestControl> a = Add("A", Vec3(10, 10, 0), Size(20, 20));
        RefPtr<TestControl> b = Add("B", Vec3(50, 10, 0), Size(20, 20));
        RefPtr<GWPanel> cover;
        cover.Own(new GWPanel());
        // Being exclusive, the cover consumes the motion even though it holds no controls, which
        // is what leaves the panel beneath with an outdated hover.
        cover->SetExclusive(true);
        HandlerStacks& stacks = app.GetStacks();
        log.clear();
        for (const std::string& step : c.steps) {
            std::istringstream words(step);
            std::string verb;
            words >> verb;
            // "held" is a prefix and not a verb: it sets the flag, and the real verb is read after
            // it.
            bool captured = verb == "held";
            if (captured) {
                words >> verb;
            }
            int x = 0;
            int y = 0;
            // For "show", "cover" and "uncover" there is nothing left to read, so both stay 0 and
            // go unused.
            words >> x >> y;
            if (verb == "show") {
                stacks.PushInputHandler(panel.Get());
            } else if (verb == "cover") {
                stacks.PushInputHandler(cover.Get());
            } else if (verb == "uncover") {
                stacks.RemoveInputHandler(cover.Get());
            } else if (verb == "move") {
                stacks.DispatchMouseMoved(&app, x, y, 1, 1);
            } else if (verb == "click") {
                // The press carries its position and the release does not, so the release relies
                // on the hover that the press has just set.
                stacks.DispatchMousePressedAt(&app, x, y, captured, MOUSE_LEFT, KEYMOD_NONE);
                stacks.DispatchMouseReleased(&app, MOUSE_LEFT, KEYMOD_NONE);
            } else {
                ADD_FAILURE() << "unknown step " << step;
            }
        }
        EXPECT_EQ(log, c.expected);
        // The application outlives the case. Without this the panel pushed here would stay in the
        // stacks and take part in the next case's dispatch.
        stacks.Clear();
    }
}

TEST_F(GWPanelTest, MovesAreRelativeToTheHitBoxAndTruncatedTowardZero)
{
    RefPtr<TestControl> centred = Add("C", Vec3(100, 100, 0), Size(20, 10));
    centred->SetBoundOffset(Vec3(10, 5, 0));  // hit box 90..110 by 95..105
    RefPtr<TestControl> fractional = Add("F", Vec3(200.5f, 10.75f, 0), Size(20, 20));
    // The first move gives 95 - 90 = 5 and 96 - 95 = 1. The second lands exactly on the top-left
    // corner, which counts as inside and gives "0 0". For F, 205 - 200.5 = 4.5 and 15 - 10.75 =
    // 4.25 both lose their fractions and become 4.
    Run({"move 95 96", "move 90 95", "move 205 15"});
    EXPECT_EQ(log, (EventLog{"C over", "C moved 5 1", "C moved 0 0", "C out", "F over", "F moved 4 4"}));
}

TEST_F(GWPanelTest, OfOverlappingControlsTheNewerIsHitAndDrawnOver)
{
    RefPtr<TestControl> older = Add("older", Vec3(10, 10, 0), Size(40, 40));
    RefPtr<TestControl> newer = Add("newer", Vec3(30, 30, 0), Size(40, 40));
    // (35, 35) lies in both boxes, 10..50 and 30..70, so the order of adding decides. Hit testing
    // has to favour the control drawn last, or a click would go to something the user sees
    // covered.
    EXPECT_EQ(panel->FindControlAt(35, 35), newer.Get());
    EXPECT_EQ(panel->FindControlAt(15, 15), older.Get());
    EXPECT_EQ(panel->FindControlAt(75, 75), nullptr);
    EXPECT_FALSE(panel->OnDraw(&app, &graphics));
    ASSERT_EQ(graphics.draws.size(), 2u);
    EXPECT_EQ(graphics.draws[0].screen, Rect(10, 10, 50, 50));
    EXPECT_EQ(graphics.draws[1].screen, Rect(30, 30, 70, 70));
    // Each transform pushed for a control must be popped again, or it would shift whatever is
    // drawn after the panel.
    EXPECT_EQ(graphics.GetPushDepth(), 0u);
}

TEST_F(GWPanelTest, HiddenControlsAreNeitherHitNorDrawnAndAHiddenHoverGetsOutOnTheNextMove)
{
    RefPtr<TestControl> under = Add("under", Vec3(10, 10, 0), Size(20, 20));
    RefPtr<TestControl> top = Add("top", Vec3(10, 10, 0), Size(20, 20));
    Run({"move 15 15"});
    // Hiding sends nothing by itself. The panel notices at the next move, when its search skips
    // the hidden control and finds the one beneath, and then sends the out before the over.
    top->SetVisible(false);
    Run({"move 16 16"});
    EXPECT_EQ(log, (EventLog{"top over", "top moved 5 5", "top out", "under over", "under moved 6 6"}));
    graphics.Clear();
    panel->OnDraw(&app, &graphics);
    ASSERT_EQ(graphics.draws.size(), 1u);
    // Element 12 is the x of the translation. Both controls stand at x 10, so it is the count of
    // one above that shows the hidden control was skipped.
    EXPECT_EQ(graphics.draws[0].transform.m[12], 10);
}

TEST_F(GWPanelTest, ControlsDrawAtTheirPositionAndDepthInsideTheirOwnTransform)
{
    RefPtr<TestControl> control = Add("c", Vec3(100, 50, 0.25f), Size(30, 20));
    control->SetBoundOffset(Vec3(15, 10, 0));
    graphics.Translate(Vec3(0, 0, -0.5f));  // the handler's own depth band
    panel->OnDraw(&app, &graphics);
    ASSERT_EQ(graphics.draws.size(), 1u);
    // The bound offset moves the box up and left of the position: 100 - 15 = 85 and 50 - 10 = 40,
    // and the size of 30 by 20 then gives 115 and 60. The depths add up: -0.5 from the band and
    // 0.25 from the control make -0.25.
    EXPECT_EQ(graphics.draws[0].screen, Rect(85, 40, 115, 60));
    EXPECT_FLOAT_EQ(graphics.draws[0].depth, -0.25f);
    EXPECT_EQ(graphics.CallsStartingWith("PushTransform").size(), 1u);
    EXPECT_EQ(graphics.GetPushDepth(), 0u);
}

TEST_F(GWPanelTest, AnEmptyPanelDrawsNothingAndLetsOlderHandlersShow)
{
    EXPECT_FALSE(panel->OnDraw(&app, &graphics));
    // This looks at all recorded calls, not just the draws, so an empty panel may not even push a
    // transform.
    EXPECT_TRUE(graphics.calls.empty());
}

// The result of a handler decides whether older handlers get the event. Run's digits show it per
// step, in the order of the steps. The same panel is used throughout, so each group starts with a
// move that sets the hover it needs.
TEST_F(GWPanelTest, OnlyAControlOrExclusivenessConsumesAnEvent)
{
    RefPtr<TestControl> a = Add("A", Vec3(10, 10, 0), Size(20, 20));
    // Nothing under the pointer: every event passes on.
    EXPECT_EQ(Run({"move 40 40", "press 1", "release 1"}), "000");
    // Over a control the move still passes on; the buttons are taken, the
    // wheel's too.
    EXPECT_EQ(Run({"move 15 15", "press 1", "release 1", "press 16", "release 16"}), "01111");
    EXPECT_EQ(Run({"move 40 40", "press 16", "release 16"}), "000");
    EXPECT_FALSE(panel->OnKeyPressed(&app, KEY_SPACE, ' ', KEYMOD_NONE));
    EXPECT_FALSE(panel->OnKeyReleased(&app, KEY_SPACE, ' ', KEYMOD_NONE));

    // From here the panel takes everything, moves over empty space and keys included, which is how
    // a dialog keeps input from what lies under it.
    panel->SetExclusive(true);
    EXPECT_EQ(Run({"move 40 40", "press 1", "release 1", "move 15 15", "press 2", "release 2"}), "111111");
    EXPECT_TRUE(panel->OnKeyPressed(&app, KEY_SPACE, ' ', KEYMOD_NONE));
    EXPECT_TRUE(panel->OnKeyReleased(&app, KEY_SPACE, ' ', KEYMOD_NONE));
}

TEST_F(GWPanelTest, APanelCoveredByAnExclusiveOneKeepsItsHoverUntilThePointerMovesAgain)
{
    RefPtr<TestControl> a = Add("A", Vec3(10, 10, 0), Size(20, 20));
    app.PushDrawHandler(panel.Get());
    app.PushInputHandler(panel.Get());
    app.GetStacks().DispatchMouseMoved(&app, 15, 15, 0, 0);
    RefPtr<GWPanel> dialog;
    dialog.Own(new GWPanel());
    dialog->SetExclusive(true);
    app.PushDrawHandler(dialog.Get());
    app.PushInputHandler(dialog.Get());
    // The dialog is empty, so it is exclusiveness alone that consumes these three events. The log
    // checked below still ends with A hovered.
    EXPECT_TRUE(app.GetStacks().DispatchMouseMoved(&app, 100, 100, 0, 0));
    EXPECT_TRUE(app.GetStacks().DispatchMousePressed(&app, MOUSE_LEFT, KEYMOD_NONE));
    EXPECT_TRUE(app.GetStacks().DispatchMouseReleased(&app, MOUSE_LEFT, KEYMOD_NONE));
    EXPECT_EQ(log, (EventLog{"A over", "A moved 5 5"}));
    app.RemoveInputHandler(dialog.Get());
    app.RemoveDrawHandler(dialog.Get());
    // The pointer is where the dialog last saw it, but for the panel this is news: its own last
    // motion was at (15, 15), so A now gets its out.
    app.GetStacks().DispatchMouseMoved(&app, 100, 100, 0, 0);
    EXPECT_EQ(log.back(), "A out");
}

TEST_F(GWPanelTest, AHoveredControlRemovedAndDroppedGetsItsOutAliveAndIsThenFreed)
{
    RefPtr<TestControl> a = Add("A", Vec3(10, 10, 0), Size(20, 20));
    Run({"move 15 15", "press 1"});
    panel->RemoveControl(a.Get());
    // From here the panel holds the last references, through its hover and its pending press and
    // no longer through its list. That is why the hit test below finds nothing while A is still
    // alive.
    a = nullptr;
    EXPECT_EQ(panel->FindControlAt(15, 15), nullptr);
    // Still hovered and pressed: the release and the click it is owed reach it.
    Run({"release 1", "move 16 16", "move 40 40", "press 1", "release 1"});
    EXPECT_EQ(log, (EventLog{"A over", "A moved 5 5", "A press 1", "A release 1", "A click 1", "A out",
                             "A destroyed"}));
}

// The removal happens while the control is still calling its handlers, so without a reference held
// elsewhere the control would be freed in the middle of its own call.
TEST_F(GWPanelTest, AControlRemovedAndDroppedByItsOwnHandlerStaysAliveThroughTheEvent)
{
    // Whichever handler event removes it, the control still gets the rest
    // of the click and its out, and goes when the pointer has left it.
    const EventLog expected = {"A over", "h over", "A moved 5 5", "A press 1", "h press 1", "A release 1",
                               "h release 1", "A click 1", "h click 1", "A out", "h out", "A destroyed",
                               "h handler destroyed"};
    for (const char* removingEvent : {"press", "release", "click"}) {
        SCOPED_TRACE(removingEvent);
        panel.Own(new GWPanel());
        log.clear();
        RefPtr<TestControl> a = Add("A", Vec3(10, 10, 0), Size(20, 20));
        RefPtr<LoggingHandler> handler = MakeRef<LoggingHandler>(&log, "h");
        std::string removing = removingEvent;
        // The captured variable is the test's own reference. Clearing it inside the handler leaves
        // the panel as the one that keeps the control alive.
        handler->then = [&, removing](const std::string& event) {
            if (event == removing) {
                panel->RemoveControl(a.Get());
                a = nullptr;
            }
        };
        a->AddEventHandler(handler.Get());
        // The control now holds the handler alone, so "h handler destroyed" must come right after
        // "A destroyed".
        handler = nullptr;
        Run({"move 15 15", "press 1", "release 1", "move 40 40"});
        EXPECT_EQ(log, expected);
    }
}

TEST_F(GWPanelTest, APanelDroppedByItsControlsHandlerFinishesTheEventFirst)
{
    RefPtr<TestControl> a = Add("A", Vec3(10, 10, 0), Size(20, 20));
    RefPtr<LoggingHandler> close = MakeRef<LoggingHandler>(&log, "close");
    // A plain pointer, because the test gives up its reference below and must not keep the panel
    // alive. It is used while the stacks still hold the panel.
    GWPanel* shown = panel.Get();
    close->then = [&](const std::string& event) {
        if (event == "click") {
            // These two calls take the panel out of both stacks while it is still dispatching the
            // release. The dispatch has to hold it until the event is done.
            app.RemoveInputHandler(shown);
            app.RemoveDrawHandler(shown);
        }
    };
    a->AddEventHandler(close.Get());
    close = nullptr;
    app.PushDrawHandler(shown);
    app.PushInputHandler(shown);
    panel = nullptr;
    a = nullptr;
    app.GetStacks().DispatchMouseMoved(&app, 15, 15, 0, 0);
    app.GetStacks().DispatchMousePressed(&app, MOUSE_LEFT, KEYMOD_NONE);
    EXPECT_TRUE(app.GetStacks().DispatchMouseReleased(&app, MOUSE_LEFT, KEYMOD_NONE));
    EXPECT_TRUE(app.GetStacks().GetInputHandlers().empty());
    // Stops the test if the log is too short, since the range below starts three entries before
    // the end.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ((EventLog(log.end() - 3, log.end())),
              (EventLog{"close click 1", "A destroyed", "close handler destroyed"}));
}

// The panel does not filter out duplicates when adding. Removing takes out all entries of the
// control, so a single call is enough however often it was added.
TEST_F(GWPanelTest, AControlAddedTwiceIsDrawnTwiceAndRemovedAtOnce)
{
    RefPtr<TestControl> a = Add("A", Vec3(10, 10, 0), Size(20, 20));
    panel->AddControl(a.Get());
    panel->OnDraw(&app, &graphics);
    EXPECT_EQ(graphics.draws.size(), 2u);
    panel->RemoveControl(a.Get());
    graphics.Clear();
    panel->OnDraw(&app, &graphics);
    EXPECT_TRUE(graphics.draws.empty());
    EXPECT_EQ(panel->FindControlAt(15, 15), nullptr);
}

}  // namespace
