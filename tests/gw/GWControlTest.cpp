/*
 * Checks what controls have in common: notifying handlers, hit testing, default values and
 * centring. A TestControl and its handlers write to one log, including their own destruction, so
 * the order of lines shows who ran, when, and how long each object lived. The lifetime tests
 * matter most, because handlers may clear the handler list or drop the last reference to the
 * control while it is still notifying.
 */
#include "gw/GWControl.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include <gtest/gtest.h>

#include "gw/GWTestDoubles.h"

namespace {

class GWControlTest : public ::testing::Test, protected WidgetFixture {
protected:
    RefPtr<TestControl> MakeControl(const std::string& name, Vec3 position = Vec3(), Size size = Size())
    {
        return MakeRef<TestControl>(&log, name, position, size);
    }
    // A handler held only by the control it is added to.
    LoggingHandler* AddHandler(GWControl* control, const std::string& name)
    {
        RefPtr<LoggingHandler> handler = MakeRef<LoggingHandler>(&log, name);
        control->AddEventHandler(handler.Get());
        return handler.Get();
    }

};

struct Notification {
    const char* name;
    std::function<void(GWControl*, Application*)> call;
    const char* event;  // as the handlers log it
};

TEST_F(GWControlTest, EachNotificationCallsItsHandlersInTheOrderAddedOncePerEntry)
{
    // The trailing number in an event is the mouse button's value: 1 left, 2 right, 4 middle.
    const Notification notifications[] = {
        {"MouseOver", [](GWControl* c, Application* a) { c->MouseOver(a); }, "over"},
        {"MouseOut", [](GWControl* c, Application* a) { c->MouseOut(a); }, "out"},
        {"Click", [](GWControl* c, Application* a) { c->Click(a, MOUSE_RIGHT); }, "click 2"},
        {"MousePressed", [](GWControl* c, Application* a) { c->MousePressed(a, MOUSE_MIDDLE); }, "press 4"},
        {"MouseReleased", [](GWControl* c, Application* a) { c->MouseReleased(a, MOUSE_LEFT); }, "release 1"},
        {"Changed", [](GWControl* c, Application*) { c->Changed(); }, "changed"},
    };
    RefPtr<TestControl> control = MakeControl("c");
    RefPtr<LoggingHandler> a = MakeRef<LoggingHandler>(&log, "a");
    RefPtr<LoggingHandler> b = MakeRef<LoggingHandler>(&log, "b");
    control->AddEventHandler(a.Get());
    control->AddEventHandler(b.Get());
    // Adding the same handler again makes a second entry rather than being ignored, so "a" is
    // called twice, before and after "b".
    control->AddEventHandler(a.Get());
    for (const Notification& notification : notifications) {
        SCOPED_TRACE(notification.name);
        log.clear();
        notification.call(control.Get(), &app);
        std::string event = notification.event;
        EventLog handlers;
        // The control logs some of these calls under its own name "c"; those lines are left out,
        // so only the handlers' order is compared.
        std::copy_if(log.begin(), log.end(), std::back_inserter(handlers),
                     [](const std::string& line) { return line.compare(0, 2, "c ") != 0; });
        EXPECT_EQ(handlers, (EventLog{"a " + event, "b " + event, "a " + event}));
    }
}

TEST_F(GWControlTest, ChangedNotifiesAtEveryCallAndMovesNotifyNoHandler)
{
    RefPtr<TestControl> control = MakeControl("c");
    AddHandler(control.Get(), "h");
    control->Changed();
    control->Changed();
    control->MouseMoved(&app, 3, 4);
    // Moves reach the control's own method but not its handlers, and two calls to Changed are not
    // merged into one.
    EXPECT_EQ(log, (EventLog{"h changed", "h changed", "c moved 3 4"}));
}

TEST_F(GWControlTest, HandlerClearingItsControlFromOnClickEndsTheWalkAfterItselfAndLivesUntilItReturns)
{
    RefPtr<TestControl> control = MakeControl("c");
    LoggingHandler* first = AddHandler(control.Get(), "first");
    AddHandler(control.Get(), "second");
    // Clearing drops the list's reference to the handler that is running. The notification must
    // keep that handler alive meanwhile, or this callback would be destroyed under its own feet.
    first->then = [&](const std::string&) {
        control->ClearEventHandlers();
        log.push_back("cleared");
        // Added after the clear: heard from the next notification on.
        AddHandler(control.Get(), "late");
    };
    control->Click(&app, MOUSE_LEFT);
    // "cleared" comes before the first handler's destruction, which shows it outlived its call.
    // The second is destroyed without being called, and "late" stays silent for this click.
    EXPECT_EQ(log, (EventLog{"c click 1", "first click 1", "cleared", "first handler destroyed",
                             "second handler destroyed"}));

    log.clear();
    control->Click(&app, MOUSE_LEFT);
    EXPECT_EQ(log, (EventLog{"c click 1", "late click 1"}));
}

TEST_F(GWControlTest, ControlDroppedByItsOwnHandlerLivesUntilItsHandlersHaveRun)
{
    RefPtr<TestControl> holder = MakeControl("c");
    LoggingHandler* first = AddHandler(holder.Get(), "first");
    AddHandler(holder.Get(), "second");
    first->then = [&](const std::string&) { holder = nullptr; };
    // A plain pointer adds no reference, so holder has the only one and the callback really does
    // drop the last.
    GWControl* control = holder.Get();
    control->MousePressed(&app, MOUSE_LEFT);
    // The second handler still runs although the control has no owner left. The control goes only
    // after the walk, and its handlers follow it because it held them.
    EXPECT_EQ(log, (EventLog{"c press 1", "first press 1", "second press 1", "c destroyed",
                             "first handler destroyed", "second handler destroyed"}));
}

TEST_F(GWControlTest, StartsVisibleAtTheOriginWithNoSizeAndChangesNeedNoRepaint)
{
    RefPtr<TestControl> control = MakeControl("c");
    EXPECT_TRUE(control->IsVisible());
    EXPECT_EQ(control->GetPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(control->GetBoundOffset(), Vec3(0, 0, 0));
    EXPECT_EQ(control->GetSize(), Size(0, 0));
    control->SetVisible(false);
    control->SetPosition(Vec3(1, 2, 3));
    EXPECT_FALSE(control->IsVisible());
    EXPECT_EQ(control->GetPosition(), Vec3(1, 2, 3));
    // None of the setters asks for a repaint; whoever moves or hides a visible control has to do
    // so.
    EXPECT_EQ(app.GetRepaintCount(), 0);
}

TEST_F(GWControlTest, HitBoxIsHalfOpenAndStartsAtPositionMinusBoundOffset)
{
    struct Case {
        Vec3 position;
        Vec3 offset;
        Size size;
        float x, y;
        bool inside;
    };
    // Left and top edges belong to the box, right and bottom do not, so neighbours that touch
    // never both claim a point. With the offset, the box starts at 100 - 15 = 85 and 100 - 10 =
    // 90, and x = 115 is already outside.
    const Case cases[] = {
        {{10, 20, 0}, {}, {30, 40}, 10, 20, true},            // top-left corner
        {{10, 20, 0}, {}, {30, 40}, 39.9f, 59.9f, true},      // just inside the far corner
        {{10, 20, 0}, {}, {30, 40}, 40, 30, false},           // right edge is outside
        {{10, 20, 0}, {}, {30, 40}, 20, 60, false},           // bottom edge is outside
        {{10, 20, 0}, {}, {30, 40}, 9.9f, 30, false},
        {{10, 20, 0}, {}, {0, 0}, 10, 20, false},             // no size: never hit
        {{100, 100, 0}, {15, 10, 0}, {30, 20}, 85, 90, true},  // centred by its offset
        {{100, 100, 0}, {15, 10, 0}, {30, 20}, 115, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        RefPtr<TestControl> control = MakeControl("c", c.position, c.size);
        control->SetBoundOffset(c.offset);
        EXPECT_EQ(control->Contains(c.x, c.y), c.inside);
    }
}

TEST_F(GWControlTest, CenterRelativeToCentresTheBoxesAlongXOnly)
{
    struct Case {
        float otherX, otherWidth, width, expectedX;
    };
    // The new x is the other's x plus half the difference in width: 100 + (200 - 50) / 2 = 175.
    // When the control is wider the difference turns negative: 100 + (50 - 200) / 2 = 25.
    const Case cases[] = {
        {100, 200, 50, 175},  // narrower: inside the other's box
        {100, 50, 200, 25},   // wider: starts left of the other's x
        {10, 41, 20, 20.5f},  // halves in floats, not rounded
        {10, 40, 40, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedX);
        // The other control's y and z differ from this one's, so copying them by mistake would
        // show; only x may change.
        RefPtr<TestControl> other = MakeControl("other", Vec3(c.otherX, 300, 2), Size(c.otherWidth, 30));
        RefPtr<TestControl> control = MakeControl("c", Vec3(-7, 40, 5), Size(c.width, 10));
        control->CenterRelativeTo(other.Get());
        EXPECT_EQ(control->GetPosition(), Vec3(c.expectedX, 40, 5));
    }
}

TEST_F(GWControlTest, CentringAChainLinesUpEveryCentre)
{
    // A text box centred on its label, and a button on the text box.
    RefPtr<TestControl> label = MakeControl("label", Vec3(300, 200, 0), Size(140, 13));
    RefPtr<TestControl> box = MakeControl("box", Vec3(0, 220, 0), Size(100, 20));
    RefPtr<TestControl> button = MakeControl("button", Vec3(0, 250, 0), Size(61, 24));
    // The box has to be placed before the button, which reads the box's position at the moment of
    // the call and does not follow it later.
    box->CenterRelativeTo(label.Get());
    button->CenterRelativeTo(box.Get());
    EXPECT_EQ(box->GetPosition().x, 320);
    EXPECT_EQ(button->GetPosition().x, 339.5f);
    // The shared centre is 370: 300 + 70 for the label, 320 + 50 for the box, 339.5 + 30.5 for the
    // button. Rounding the half away would put the button off it.
    EXPECT_EQ(button->GetPosition().x + 61 / 2.0f, label->GetPosition().x + 70);
}

}  // namespace
