// The journey map between levels: the road revealed up to the newest
// segment, its glow blinking, and closing on a release or after ten
// seconds, which goes on to the next level once.
#include <gtest/gtest.h>

#include "app/InputValues.h"
#include "game/GameViewsFixture.h"
#include "game/MapDisplay.h"

namespace {

// Checks the journey map shown between levels against a fake application and a recording graphics
// object. A test shows a map over the fixture's screen, then either draws a frame and inspects the
// recorded clips and images, or feeds it time and input and counts the screen's level advances.
// Show puts the display on the application's handler stacks, and it has to come off them, by
// closing or by Dismiss, before the next one is shown.
class MapDisplayTest : public GameViewsFixture {
protected:
    MapDisplayTest()
        : map(MakeRef<FakeImage>("map", 450, 400)), lines(MakeRef<FakeImage>("lines", 450, 400)),
          glow(MakeRef<FakeImage>("glow", 450, 400))
    {
    }

    // The returned reference keeps the display alive after it leaves the stacks, so tests can
    // still call its handlers directly.
    RefPtr<MapDisplay> Show(int segments)
    {
        RefPtr<MapDisplay> display = MakeRef<MapDisplay>(segments, &screen, map.Get(), lines.Get(), glow.Get());
        display->Show(&app);
        return display;
    }

    void Draw(MapDisplay* display)
    {
        // Dropping earlier records makes the counts that follow describe a single frame.
        graphics.Clear();
        EXPECT_FALSE(display->OnDraw(&app, &graphics));
    }

    bool OnEveryStack(MapDisplay* display)
    {
        // Draw and input handlers are looked up at the front of their lists, update handlers at
        // the back. Each emptiness test must come first, since front() or back() on an empty
        // container is undefined.
        HandlerStacks& stacks = app.GetStacks();
        bool drawn = !stacks.GetDrawHandlers().empty() && stacks.GetDrawHandlers().front() == display;
        bool input = !stacks.GetInputHandlers().empty() && stacks.GetInputHandlers().front() == display;
        bool updated = !stacks.GetUpdateHandlers().empty() && stacks.GetUpdateHandlers().back().handler == display;
        return drawn && input && updated;
    }

    bool OnNoStack()
    {
        HandlerStacks& stacks = app.GetStacks();
        return stacks.GetDrawHandlers().empty() && stacks.GetInputHandlers().empty() &&
               stacks.GetUpdateHandlers().empty();
    }

    // The displays receive raw pointers to these images, and the tests use the same pointers to
    // pick out which draws belong to which image.
    RefPtr<FakeImage> map, lines, glow;
};

TEST_F(MapDisplayTest, RoadIsRevealedUpToTheSegmentOfTheCompletedLevel)
{
    // The map centred on the screen: its top-left at (175, 100).
    for (int segments = 1; segments <= 5; ++segments) {
        SCOPED_TRACE(testing::Message() << segments << " segments");
        RefPtr<MapDisplay> display = Show(segments);
        Draw(display.Get());
        std::vector<DrawRecord> road = graphics.DrawsOf(lines.Get());
        ASSERT_EQ(road.size(), size_t(segments));
        for (int i = 0; i < segments; ++i) {
            // The clip regions are relative to the map, so they shift by its corner: (800 - 450) /
            // 2 = 175 and (600 - 400) / 2 = 100. The whole line image is drawn each time and only
            // the clip differs.
            const Rect& region = MapDisplay::LINE_CLIP_REGIONS[i];
            EXPECT_TRUE(road[i].clipped);
            EXPECT_TRUE(NearRect(road[i].clip, Rect(region.left + 175, region.top + 100, region.right + 175,
                                                    region.bottom + 100)));
            EXPECT_TRUE(NearRect(road[i].screen, Rect(175, 100, 625, 500)));
        }
        EXPECT_TRUE(NearRect(graphics.DrawsOf(map.Get()).at(0).screen, Rect(175, 100, 625, 500)));
        EXPECT_EQ(graphics.CallsStartingWith("ClearClip").size(), 1u);
        EXPECT_EQ(graphics.GetPushDepth(), 0u);
        // Takes this map off the stacks before the next pass shows another, without counting as a
        // level advance.
        display->Dismiss(&app);
    }
    EXPECT_EQ(screen.levelAdvances, 0);
}

TEST_F(MapDisplayTest, NewestSegmentGlowsBeneathItsLineOnAlternateSecondsThenSteadily)
{
    RefPtr<MapDisplay> display = Show(3);
    struct Case {
        unsigned elapsed;
        bool glows;
    };
    // Odd seconds glow until 7000 ms, after which the glow stays on: 6999 is dark, 7000 lit, and
    // 8000 still lit although its second is even.
    const Case cases[] = {{0, false},    {999, false},  {1000, true},  {1999, true}, {2000, false},
                          {5500, true},  {6000, false},  {6999, false}, {7000, true},  {7001, true},  {8000, true},
                          {9999, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.elapsed << " ms");
        // The value is the total time shown, not a step: 2000 is dark even though larger sums have
        // gone before it.
        display->OnUpdate(&app, c.elapsed);
        Draw(display.Get());
        std::vector<DrawRecord> glowing = graphics.DrawsOf(glow.Get());
        ASSERT_EQ(glowing.size(), c.glows ? 1u : 0u);
        if (c.glows) {
            // Clipped to the newest segment and drawn before its line.
            const Rect& region = MapDisplay::LINE_CLIP_REGIONS[2];
            EXPECT_TRUE(NearRect(glowing[0].clip, Rect(region.left + 175, region.top + 100, region.right + 175,
                                                       region.bottom + 100)));
            // Second to last leaves the newest line as the final draw, on top of its glow.
            EXPECT_EQ(graphics.draws[graphics.draws.size() - 2].image, glow.Get());
        }
    }
    EXPECT_EQ(screen.levelAdvances, 0);
}

TEST_F(MapDisplayTest, ReleaseOrTenSecondsCloseTheMapAndStartTheNextLevelOnce)
{
    struct Case {
        const char* name;
        // Lambdas without captures convert to this plain function pointer, so the application has
        // to come in as an argument.
        void (*close)(FakeApplication& app);
    };
    const Case cases[] = {
        {"key", [](FakeApplication& app) {
             app.GetStacks().DispatchKeyPressed(&app, 32, ' ', 0);
             app.GetStacks().DispatchKeyReleased(&app, 32, ' ', 0);
         }},
        {"mouse", [](FakeApplication& app) {
             app.GetStacks().DispatchMousePressed(&app, MOUSE_LEFT, 0);
             app.GetStacks().DispatchMouseReleased(&app, MOUSE_LEFT, 0);
         }},
        {"time", [](FakeApplication& app) {
             app.RunFor(10000, 100);
             app.AdvanceTime(1);
             app.RunUpdates();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture screen, so the count restarts for each.
        screen.levelAdvances = 0;
        RefPtr<MapDisplay> display = Show(2);
        ASSERT_TRUE(OnEveryStack(display.Get()));
        // Nothing below it hears the input; a press alone does not close it.
        EXPECT_TRUE(app.GetStacks().DispatchMouseMoved(&app, 10, 10, 1, 1));
        EXPECT_TRUE(app.GetStacks().DispatchKeyPressed(&app, 32, ' ', 0));
        EXPECT_TRUE(app.GetStacks().DispatchMousePressed(&app, MOUSE_WHEEL_DOWN, 0));
        EXPECT_TRUE(app.GetStacks().DispatchMouseReleased(&app, MOUSE_WHEEL_DOWN, 0));  // no click
        EXPECT_TRUE(app.GetStacks().DispatchMousePressed(&app, MOUSE_LEFT, 0));
        // Reaching exactly ten seconds leaves the map open; the time case has to go beyond that.
        app.RunFor(10000, 500);
        EXPECT_EQ(screen.levelAdvances, 0);
        EXPECT_TRUE(display->IsShown());

        c.close(app);
        EXPECT_EQ(screen.levelAdvances, 1);
        EXPECT_TRUE(OnNoStack());
        // A late release or update changes nothing.
        display->OnKeyReleased(&app, 32, ' ', 0);
        // Called directly because the display is off the stacks; 20000 is well past the limit, yet
        // the count stays at one.
        display->OnUpdate(&app, 20000);
        EXPECT_EQ(screen.levelAdvances, 1);
    }
}

TEST_F(MapDisplayTest, DismissedMapLeavesWithoutStartingALevel)
{
    RefPtr<MapDisplay> display = Show(1);
    display->Dismiss(&app);
    EXPECT_TRUE(OnNoStack());
    display->OnMouseReleased(&app, MOUSE_LEFT, 0);
    EXPECT_EQ(screen.levelAdvances, 0);
}

}  // namespace
