/*
 * Checks the order, timing and lifetimes that HandlerStacks keeps when it passes input, focus,
 * updates and repaints to its handlers. The handlers here append their name to a log on every
 * call, so a test compares a whole walk with one expected list. Input and update handlers write to
 * the fixture's m_log, draw handlers to the call list of a RecordingGraphics. The `during`
 * callback lets a test push or remove handlers in the middle of a walk.
 */
#include "app/HandlerStacks.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/DrawHandler.h"
#include "app/FakeApplication.h"
#include "app/InputHandler.h"
#include "app/InputNullifier.h"
#include "app/RecordingGraphics.h"
#include "app/UpdateHandler.h"

namespace {

typedef std::vector<std::string> Log;

enum EventKind { KEY_PRESSED, KEY_RELEASED, MOUSE_PRESSED, MOUSE_RELEASED, MOUSE_MOVED };

// Logs every call as "<name>" (or "<name>:focus+/-") and consumes events
// when told; `during` runs inside the call, before it returns.
class LoggingInput final : public InputHandler {
public:
    // Both pointers are borrowed. `destroyed` is written from the destructor, so the flag has to
    // outlive the last reference to the handler.
    LoggingInput(Log* log, std::string name, bool consume = false, bool* destroyed = nullptr)
        : m_log(log), m_name(std::move(name)), m_consume(consume), m_destroyed(destroyed)
    {
    }

    std::function<void()> during;

    bool OnKeyPressed(Application*, KeyCode, char, KeyModifier) override { return Event(); }
    bool OnKeyReleased(Application*, KeyCode, char, KeyModifier) override { return Event(); }
    bool OnMousePressed(Application*, MouseButton, KeyModifier) override { return Event(); }
    bool OnMouseReleased(Application*, MouseButton, KeyModifier) override { return Event(); }
    bool OnMouseMoved(Application*, int, int, int, int) override { return Event(); }
    // Focus bypasses Event(): there is nothing to consume, and `during` doesn't run.
    void OnInputFocus(Application*, bool gained) override
    {
        m_log->push_back(m_name + (gained ? ":focus+" : ":focus-"));
    }

private:
    // Private, so a handler can't live on the stack or be deleted directly; it ends when its last
    // reference goes.
    ~LoggingInput() override
    {
        if (m_destroyed != nullptr) {
            *m_destroyed = true;
        }
    }

    // The name is logged before `during` runs, so whatever the callback causes shows up after it
    // in the log.
    bool Event()
    {
        // A handler removed by `during` must still be alive here.
        if (m_destroyed != nullptr) {
            EXPECT_FALSE(*m_destroyed);
        }
        m_log->push_back(m_name);
        if (during) {
            during();
        }
        // Reads a member after `during` returned, so the walk must keep a handler alive even when
        // the callback has just removed it.
        return m_consume;
    }

    Log* m_log;
    std::string m_name;
    bool m_consume;
    bool* m_destroyed;
};

class LoggingUpdate final : public UpdateHandler {
public:
    LoggingUpdate(Log* log, std::string name) : m_log(log), m_name(std::move(name)) {}

    std::function<void()> during;

    void OnUpdate(Application*, unsigned int elapsed) override
    {
        // Writes the elapsed time behind the name, as in "first@250", so one log shows both order
        // and timing.
        m_log->push_back(m_name + "@" + std::to_string(elapsed));
        if (during) {
            during();
        }
    }

private:
    ~LoggingUpdate() override = default;

    Log* m_log;
    std::string m_name;
};

// Logs "draw <name>" into the graphics' own log, so the order of draws and
// transforms shows in one list.
class LoggingDraw final : public DrawHandler {
public:
    LoggingDraw(std::string name, bool hideOlder = false) : m_name(std::move(name)), m_hideOlder(hideOlder) {}

    std::function<void()> during;

    bool OnDraw(Application*, Graphics* graphics) override
    {
        // The cast holds only because each repaint in these tests is given a RecordingGraphics.
        static_cast<RecordingGraphics*>(graphics)->calls.push_back("draw " + m_name);
        if (during) {
            during();
        }
        return m_hideOlder;
    }

private:
    ~LoggingDraw() override = default;

    std::string m_name;
    bool m_hideOlder;
};

// Sends one event of the given kind with fixed arguments and returns whether the stacks report it
// as consumed. The return after the switch is reached only by a value outside the enum.
bool Dispatch(HandlerStacks& stacks, Application* application, EventKind kind)
{
    switch (kind) {
    case KEY_PRESSED:
        return stacks.DispatchKeyPressed(application, 'a', 'a', KEYMOD_NONE);
    case KEY_RELEASED:
        return stacks.DispatchKeyReleased(application, 'a', 0, KEYMOD_NONE);
    case MOUSE_PRESSED:
        return stacks.DispatchMousePressed(application, MOUSE_LEFT, KEYMOD_NONE);
    case MOUSE_RELEASED:
        return stacks.DispatchMouseReleased(application, MOUSE_LEFT, KEYMOD_NONE);
    case MOUSE_MOVED:
        return stacks.DispatchMouseMoved(application, 10, 20, 1, 2);
    }
    return false;
}

class HandlerStacksTest : public ::testing::Test {
protected:
    // The stack keeps its own reference, so a caller may ignore the result and leave the handler
    // to the stack.
    RefPtr<LoggingInput> PushInput(const std::string& name, bool consume = false, bool* destroyed = nullptr)
    {
        RefPtr<LoggingInput> handler = MakeRef<LoggingInput>(&m_log, name, consume, destroyed);
        m_app.PushInputHandler(handler.Get());
        return handler;
    }
    // A handler "late" that `first` pushes the first time it hears an event.
    RefPtr<LoggingInput> PushedByFirstEvent(LoggingInput* first)
    {
        RefPtr<LoggingInput> late = MakeRef<LoggingInput>(&m_log, "late");
        // Plain pointers: the closure ends itself, and the caller holds `late`.
        FakeApplication* app = &m_app;
        LoggingInput* pushed = late.Get();
        // Clearing `during` destroys this closure and its captures, so it has to be the last
        // statement.
        first->during = [app, first, pushed] {
            app->PushInputHandler(pushed);
            first->during = nullptr;
        };
        return late;
    }
    // The clock at the time of this call is the zero point for the handler's elapsed time.
    RefPtr<LoggingUpdate> AddUpdate(const std::string& name)
    {
        RefPtr<LoggingUpdate> handler = MakeRef<LoggingUpdate>(&m_log, name);
        m_app.AddUpdateHandler(handler.Get());
        return handler;
    }

    // Declared before m_app and so destroyed after it: the handlers that the application still
    // holds point to this log.
    Log m_log;
    FakeApplication m_app;
};

struct ConsumeCase {
    const char* name;
    bool consume[3];  // oldest first: pushed as a, b, c
    // Newest first, the reverse of `consume`: {false, true, false} makes b the consumer, so c and
    // b are logged and a hears nothing.
    Log expected;
    bool consumed;
};

TEST_F(HandlerStacksTest, EventsWalkNewestFirstUntilOneIsConsumed)
{
    const ConsumeCase cases[] = {
        {"none consumes", {false, false, false}, {"c", "b", "a"}, false},
        {"newest consumes", {false, false, true}, {"c"}, true},
        {"middle consumes", {false, true, false}, {"c", "b"}, true},
        {"oldest consumes", {true, false, false}, {"c", "b", "a"}, true},
    };
    for (const ConsumeCase& c : cases) {
        for (EventKind kind : {KEY_PRESSED, KEY_RELEASED, MOUSE_PRESSED, MOUSE_RELEASED, MOUSE_MOVED}) {
            SCOPED_TRACE(std::string(c.name) + ", event " + std::to_string(kind));
            // Fresh stacks and a fresh log for each pair of case and event kind, so no handler or
            // entry carries over.
            HandlerStacks stacks;
            Log log;
            for (int i = 0; i < 3; ++i) {
                RefPtr<LoggingInput> handler = MakeRef<LoggingInput>(&log, std::string(1, 'a' + i), c.consume[i]);
                stacks.PushInputHandler(handler.Get());
            }
            EXPECT_EQ(Dispatch(stacks, &m_app, kind), c.consumed);
            EXPECT_EQ(log, c.expected);
        }
    }
}

TEST_F(HandlerStacksTest, NullifierBlocksKeysAndMouseButNotFocus)
{
    PushInput("below");
    RefPtr<InputNullifier> nullifier = MakeRef<InputNullifier>();
    m_app.PushInputHandler(nullifier.Get());
    for (EventKind kind : {KEY_PRESSED, KEY_RELEASED, MOUSE_PRESSED, MOUSE_RELEASED, MOUSE_MOVED}) {
        // The nullifier was pushed last and is asked first; it consumes all five kinds, which
        // keeps the log of "below" empty.
        EXPECT_TRUE(Dispatch(m_app.GetStacks(), &m_app, kind));
    }
    EXPECT_TRUE(m_log.empty());
    m_app.GetStacks().DispatchInputFocus(&m_app, false);
    EXPECT_EQ(m_log, Log({"below:focus-"}));
}

// Both handlers would consume an event, yet the focus change goes on from b to a.
TEST_F(HandlerStacksTest, FocusReachesEveryHandlerWhateverTheyConsume)
{
    PushInput("a", true);
    PushInput("b", true);
    m_app.GetStacks().DispatchInputFocus(&m_app, true);
    EXPECT_EQ(m_log, Log({"b:focus+", "a:focus+"}));
}

// Here c removes itself and a from inside its own call. The walk under way still visits a, and the
// check in Event() fails if a was destroyed before its turn. Both are gone once the dispatch
// returns, and the second key press reaches b alone.
TEST_F(HandlerStacksTest, RemovalDuringTheWalkLeavesTheWalkAndKeepsHandlersAlive)
{
    bool aDestroyed = false;
    bool cDestroyed = false;
    RefPtr<LoggingInput> a = PushInput("a", false, &aDestroyed);
    PushInput("b");
    RefPtr<LoggingInput> c = PushInput("c", false, &cDestroyed);
    LoggingInput* cRaw = c.Get();
    LoggingInput* aRaw = a.Get();
    // Only the stack holds a and c now.
    a = nullptr;
    c = nullptr;
    cRaw->during = [&] {
        m_app.RemoveInputHandler(cRaw);
        m_app.RemoveInputHandler(aRaw);
    };
    EXPECT_FALSE(m_app.GetStacks().DispatchKeyPressed(&m_app, 'x', 'x', KEYMOD_NONE));
    EXPECT_EQ(m_log, Log({"c", "b", "a"}));
    EXPECT_TRUE(aDestroyed);
    EXPECT_TRUE(cDestroyed);

    m_log.clear();
    m_app.GetStacks().DispatchKeyPressed(&m_app, 'x', 'x', KEYMOD_NONE);
    EXPECT_EQ(m_log, Log({"b"}));
}

// The first motion logs only "a", although `late` is on the stack by the time a returns. The
// second motion starts at `late`, now the newest.
TEST_F(HandlerStacksTest, HandlerPushedDuringTheWalkHearsOnlyLaterEvents)
{
    RefPtr<LoggingInput> a = PushInput("a");
    RefPtr<LoggingInput> late = PushedByFirstEvent(a.Get());
    m_app.GetStacks().DispatchMouseMoved(&m_app, 1, 1, 0, 0);
    EXPECT_EQ(m_log, Log({"a"}));
    m_app.GetStacks().DispatchMouseMoved(&m_app, 1, 1, 0, 0);
    EXPECT_EQ(m_log, Log({"a", "late", "a"}));
}

// The press comes at 1, 1, where the last motion was, but `late` was pushed during that motion and
// never heard it. The stacks therefore repeat the motion to both handlers before the press, which
// gives "late", "a" twice.
TEST_F(HandlerStacksTest, AHandlerPushedByAMotionSeesThatPlaceBeforeAPressThere)
{
    RefPtr<LoggingInput> a = PushInput("a");
    RefPtr<LoggingInput> late = PushedByFirstEvent(a.Get());
    m_app.GetStacks().DispatchMouseMoved(&m_app, 1, 1, 0, 0);
    m_app.GetStacks().DispatchMousePressedAt(&m_app, 1, 1, false, MOUSE_LEFT, KEYMOD_NONE);
    // The motion again, then the press.
    EXPECT_EQ(m_log, Log({"a", "late", "a", "late", "a"}));
}

// The stack is a, b, a before the removal. Taking off the newest a leaves a, b, which logs "b",
// "a"; taking off the oldest would have logged "a", "b".
TEST_F(HandlerStacksTest, RemoveTakesOffOnlyTheNewestRegistration)
{
    RefPtr<LoggingInput> a = PushInput("a");
    PushInput("b");
    m_app.PushInputHandler(a.Get());
    m_app.RemoveInputHandler(a.Get());
    m_app.GetStacks().DispatchKeyReleased(&m_app, 'x', 0, KEYMOD_NONE);
    EXPECT_EQ(m_log, Log({"b", "a"}));

    RefPtr<LoggingInput> stranger = MakeRef<LoggingInput>(&m_log, "stranger");
    // Removing a handler that was never pushed changes nothing.
    m_app.RemoveInputHandler(stranger.Get());
    EXPECT_EQ(m_app.GetStacks().GetInputHandlers().size(), 2u);
}

TEST_F(HandlerStacksTest, PushingNullIsFatal)
{
    HandlerStacks stacks;
    // GoogleTest runs each statement in a child process and looks for "VERIFY" in its error
    // output, so the test itself carries on to the second check.
    EXPECT_DEATH(stacks.PushInputHandler(nullptr), "VERIFY");
    EXPECT_DEATH(stacks.PushDrawHandler(nullptr), "VERIFY");
}

// Elapsed time counts from each handler's own addition, not from the previous run: at 1250 that is
// 250 and 150, and at 1266 it is 266 and 166.
TEST_F(HandlerStacksTest, UpdatesRunInOrderOfAdditionWithTimeSinceAdded)
{
    m_app.SetTime(1000);
    RefPtr<LoggingUpdate> first = AddUpdate("first");
    m_app.SetTime(1100);
    RefPtr<LoggingUpdate> second = AddUpdate("second");
    m_app.SetTime(1250);
    m_app.RunUpdates();
    m_app.SetTime(1266);
    m_app.RunUpdates();
    EXPECT_EQ(m_log, Log({"first@250", "second@150", "first@266", "second@166"}));
}

// The clock passes its 32-bit limit and reads 0x10. Unsigned subtraction of the start, 0xFFFFFFF0,
// still yields 0x20, which is 32.
TEST_F(HandlerStacksTest, ElapsedTimeWrapsWithTheClock)
{
    m_app.SetTime(0xFFFFFFF0u);
    AddUpdate("u");
    m_app.AdvanceTime(0x20);
    m_app.RunUpdates();
    EXPECT_EQ(m_log, Log({"u@32"}));
}

// The first run counts from 0 and gives 500. Removal and re-adding at 500 move the start, so the
// run at 504 gives 4 rather than 504.
TEST_F(HandlerStacksTest, ReaddingRestartsTheElapsedTime)
{
    RefPtr<LoggingUpdate> u = AddUpdate("u");
    m_app.SetTime(500);
    m_app.RunUpdates();
    m_app.RemoveUpdateHandler(u.Get());
    m_app.AddUpdateHandler(u.Get());
    m_app.SetTime(504);
    m_app.RunUpdates();
    EXPECT_EQ(m_log, Log({"u@500", "u@4"}));
}

// Two registrations mean two calls per run, but a single removal drops both, along with the
// activations they added.
TEST_F(HandlerStacksTest, AddedTwiceRemovedOnceLeavesNothing)
{
    RefPtr<LoggingUpdate> u = AddUpdate("u");
    m_app.AddUpdateHandler(u.Get());
    EXPECT_TRUE(u->IsActive());
    m_app.RunUpdates();
    EXPECT_EQ(m_log, Log({"u@0", "u@0"}));
    m_app.RemoveUpdateHandler(u.Get());
    EXPECT_FALSE(u->IsActive());
    EXPECT_TRUE(m_app.GetStacks().GetUpdateHandlers().empty());
    // A second Activate shows the count went back to exactly 0.
    u->Activate();
    EXPECT_TRUE(u->IsActive());
    u->Deactivate();
    EXPECT_FALSE(u->IsActive());
}

// Deactivating silences the handler without giving up its place, so Activate() alone brings it
// back. The clock never moves, hence "u@0".
TEST_F(HandlerStacksTest, DeactivatedHandlerIsSkippedButStaysRegistered)
{
    RefPtr<LoggingUpdate> u = AddUpdate("u");
    u->Deactivate();
    m_app.RunUpdates();
    EXPECT_TRUE(m_log.empty());
    EXPECT_EQ(m_app.GetStacks().GetUpdateHandlers().size(), 1u);
    u->Activate();
    m_app.RunUpdates();
    EXPECT_EQ(m_log, Log({"u@0"}));
}

// Unlike the input walk, which still calls a removed handler, the update walk skips b. The
// newcomer, added at 10, first runs at 30 with 20 elapsed.
TEST_F(HandlerStacksTest, RemovalAndAdditionDuringTheUpdateWalk)
{
    RefPtr<LoggingUpdate> a = AddUpdate("a");
    RefPtr<LoggingUpdate> b = AddUpdate("b");
    RefPtr<LoggingUpdate> c = AddUpdate("c");
    RefPtr<LoggingUpdate> late = MakeRef<LoggingUpdate>(&m_log, "late");
    // a removes b and itself and adds a newcomer; b is skipped, the newcomer waits.
    a->during = [&] {
        m_app.RemoveUpdateHandler(b.Get());
        m_app.RemoveUpdateHandler(a.Get());
        m_app.AddUpdateHandler(late.Get());
    };
    m_app.SetTime(10);
    m_app.RunUpdates();
    EXPECT_EQ(m_log, Log({"a@10", "c@10"}));
    m_app.SetTime(30);
    m_app.RunUpdates();
    EXPECT_EQ(m_log, Log({"a@10", "c@10", "c@30", "late@20"}));
}

TEST_F(HandlerStacksTest, UpdateHandlerRemovingItselfStaysAliveThroughItsCall)
{
    RefPtr<LoggingUpdate> u = AddUpdate("u");
    LoggingUpdate* raw = u.Get();
    // Leaves the stack with the only lasting reference, so the removal inside the call would
    // otherwise destroy the handler.
    u = nullptr;
    raw->during = [&] {
        m_app.RemoveUpdateHandler(raw);
        // Still alive: the walk holds it.
        EXPECT_FALSE(raw->IsActive());
    };
    m_app.RunUpdates();
    m_app.RunUpdates();
    EXPECT_EQ(m_log, Log({"u@0"}));
}

// Four handlers get a quarter of the depth each: the newest starts at 0 and each older one lies
// 0.25 further back. The identity before every translation keeps the offsets from adding up.
TEST_F(HandlerStacksTest, DrawingGivesEachHandlerItsDepthBandNewestFirst)
{
    RecordingGraphics graphics;
    for (const char* name : {"a", "b", "c", "d"}) {
        m_app.PushDrawHandler(MakeRef<LoggingDraw>(name).Get());
    }
    m_app.GetStacks().DispatchRepaint(&m_app, &graphics);
    EXPECT_EQ(graphics.calls, Log({"PushTransform",
                                   "TransformIdentity", "Translate 0 0 -0", "Scale 1 1 0.25", "draw d",
                                   "TransformIdentity", "Translate 0 0 -0.25", "Scale 1 1 0.25", "draw c",
                                   "TransformIdentity", "Translate 0 0 -0.5", "Scale 1 1 0.25", "draw b",
                                   "TransformIdentity", "Translate 0 0 -0.75", "Scale 1 1 0.25", "draw a",
                                   "PopTransform"}));
}

// The dialog returns false, so the walk goes on to "screen", whose true ends it before "oldest".
// The transform is still popped after this early end.
TEST_F(HandlerStacksTest, HandlerReportingTrueHidesEveryOlderOne)
{
    RecordingGraphics graphics;
    m_app.PushDrawHandler(MakeRef<LoggingDraw>("oldest").Get());
    m_app.PushDrawHandler(MakeRef<LoggingDraw>("screen", true).Get());
    m_app.PushDrawHandler(MakeRef<LoggingDraw>("dialog").Get());
    m_app.GetStacks().DispatchRepaint(&m_app, &graphics);
    EXPECT_EQ(graphics.CallsStartingWith("draw "), Log({"draw dialog", "draw screen"}));
    EXPECT_EQ(graphics.calls.back(), "PopTransform");
}

TEST_F(HandlerStacksTest, EmptyDrawStackOnlyBracketsTheTransform)
{
    RecordingGraphics graphics;
    m_app.GetStacks().DispatchRepaint(&m_app, &graphics);
    EXPECT_EQ(graphics.calls, Log({"PushTransform", "PopTransform"}));
}

// After its removal `top` still has to return m_hideOlder, so the walk must hold it; the handler
// below is drawn all the same.
TEST_F(HandlerStacksTest, DrawHandlerRemovingItselfWhileDrawingIsSafe)
{
    RecordingGraphics graphics;
    m_app.PushDrawHandler(MakeRef<LoggingDraw>("below").Get());
    RefPtr<LoggingDraw> top = MakeRef<LoggingDraw>("top");
    m_app.PushDrawHandler(top.Get());
    LoggingDraw* raw = top.Get();
    top = nullptr;
    raw->during = [&] { m_app.RemoveDrawHandler(raw); };
    m_app.GetStacks().DispatchRepaint(&m_app, &graphics);
    EXPECT_EQ(graphics.CallsStartingWith("draw "), Log({"draw top", "draw below"}));
    EXPECT_EQ(m_app.GetStacks().GetDrawHandlers().size(), 1u);
}

}  // namespace
