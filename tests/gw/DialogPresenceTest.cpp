/*
 * These tests pin down how DialogPresence puts a panel on the application's draw and input stacks
 * and takes it off again. CallLoggingApplication records the requests in order and passes nearly
 * all of them on to the fake, so a test can compare both the exact sequence of calls and the state
 * they leave behind. Each row of the table runs through a whole life: hidden, shown, shown again
 * in vain, hidden, and shown with another panel.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/FakeApplication.h"
#include "gw/DialogPresence.h"
#include "gw/GWPanel.h"
#include "util/RefPtr.h"

namespace {

// Logs, in order, what a presence asks of the application, then lets the
// fake do it.
class CallLoggingApplication final : public FakeApplication {
public:
    // Tests clear this between steps, so each comparison sees only the calls of the step just
    // taken.
    std::vector<std::string> calls;

    void PushDrawHandler(DrawHandler* handler) override
    {
        calls.push_back("push draw");
        FakeApplication::PushDrawHandler(handler);
    }
    void RemoveDrawHandler(DrawHandler* handler) override
    {
        calls.push_back("remove draw");
        FakeApplication::RemoveDrawHandler(handler);
    }
    void PushInputHandler(InputHandler* handler) override
    {
        calls.push_back("push input");
        FakeApplication::PushInputHandler(handler);
    }
    void RemoveInputHandler(InputHandler* handler) override
    {
        calls.push_back("remove input");
        FakeApplication::RemoveInputHandler(handler);
    }
    // Unlike the other overrides, this one only logs and does not call the base class.
    void Repaint() override { calls.push_back("repaint"); }
    void CaptureMouse(bool capture) override
    {
        calls.push_back(capture ? "capture mouse" : "free mouse");
        FakeApplication::CaptureMouse(capture);
    }
    void HoldMenuBar(bool hold) override
    {
        calls.push_back(hold ? "hold menu bar" : "release menu bar");
        FakeApplication::HoldMenuBar(hold);
    }
};

using Calls = std::vector<std::string>;

// Whether the stacks hold `panel` alone, drawn and taking input; with
// null, whether they are empty.
bool StacksHoldOnly(FakeApplication& app, const GWPanel* panel)
{
    const auto& draw = app.GetStacks().GetDrawHandlers();
    const auto& input = app.GetStacks().GetInputHandlers();
    if (panel == nullptr) {
        return draw.empty() && input.empty();
    }
    // The size is tested before front() on each stack, because front() on an empty container is
    // undefined.
    return draw.size() == 1 && draw.front().Get() == panel && input.size() == 1 && input.front().Get() == panel;
}

TEST(DialogPresenceTest, ShowAndHideEachChangeTheStacksOnceInTheirOrder)
{
    const struct {
        const char* name;
        // The options are bits that can be combined, as the "both" row does.
        int options;
        // The order is part of the contract: draw goes before input both on showing and on hiding,
        // the mouse or menu bar follows, and the repaint comes last, once the stacks have changed.
        Calls shown;
        Calls hidden;
    } cases[] = {
        {"plain", DialogPresence::PLAIN, {"push draw", "push input"}, {"remove draw", "remove input"}},
        {"repaint", DialogPresence::REPAINT, {"push draw", "push input", "repaint"},
         {"remove draw", "remove input", "repaint"}},
        {"free mouse", DialogPresence::FREE_MOUSE, {"push draw", "push input", "free mouse"},
         {"remove draw", "remove input", "capture mouse"}},
        {"both", DialogPresence::FREE_MOUSE | DialogPresence::REPAINT,
         {"push draw", "push input", "free mouse", "repaint"},
         {"remove draw", "remove input", "capture mouse", "repaint"}},
        {"hold menu bar", DialogPresence::HOLD_MENU_BAR, {"push draw", "push input", "hold menu bar"},
         {"remove draw", "remove input", "release menu bar"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CallLoggingApplication app;
        RefPtr<GWPanel> panel = MakeRef<GWPanel>();
        RefPtr<GWPanel> other = MakeRef<GWPanel>();
        // Declared after the application and the panels, so it is destroyed before them.
        DialogPresence presence(&app, c.options);
        EXPECT_FALSE(presence.IsShown());
        // Hiding what was never shown must report false and ask nothing of the application; a
        // stray "capture mouse" here would upset the balance of captures.
        EXPECT_FALSE(presence.Hide());
        EXPECT_EQ(app.calls, Calls{});

        EXPECT_TRUE(presence.Show(panel.Get()));
        EXPECT_TRUE(presence.IsShown());
        EXPECT_EQ(app.calls, c.shown);
        // A second Show, of any panel, changes nothing.
        app.calls.clear();
        EXPECT_FALSE(presence.Show(panel.Get()));
        EXPECT_FALSE(presence.Show(other.Get()));
        EXPECT_EQ(app.calls, Calls{});
        // Both refused calls must leave the first panel in place: `other` neither replaces it nor
        // joins it on the stacks.
        EXPECT_TRUE(StacksHoldOnly(app, panel.Get()));

        EXPECT_TRUE(presence.Hide());
        EXPECT_FALSE(presence.IsShown());
        EXPECT_EQ(app.calls, c.hidden);
        EXPECT_TRUE(StacksHoldOnly(app, nullptr));
        // The capture given up and the hold taken while shown are undone exactly.
        EXPECT_EQ(app.GetCaptureCount(), 0);
        // The release must really have reached the fake, not just the log.
        EXPECT_FALSE(app.IsMenuBarHeld());
        app.calls.clear();
        // A second Hide is refused like the first one before any Show, so the removals are not
        // asked for twice.
        EXPECT_FALSE(presence.Hide());
        EXPECT_EQ(app.calls, Calls{});

        // Shown again it pushes whichever panel it is given.
        EXPECT_TRUE(presence.Show(other.Get()));
        EXPECT_TRUE(StacksHoldOnly(app, other.Get()));
        EXPECT_TRUE(presence.Hide());
        EXPECT_TRUE(StacksHoldOnly(app, nullptr));
    }
}

}  // namespace
