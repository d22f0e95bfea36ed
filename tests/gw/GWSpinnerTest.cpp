/*
 * Drives the spinner as a panel would, through mouse calls, and through SetValue and SetBounds,
 * then checks the value, the size, the logged events and the recorded draws. The fixture fills the
 * theme with images before a test builds a spinner, and MakeSpinner hooks a logging handler to it,
 * so value changes show up as "spinner changed" in the shared log. Tests clear that log, or the
 * recorded graphics, between a setup step and the step they measure. The last test chains two
 * spinners through handlers that copy values into plain ints.
 */
#include "gw/GWSpinner.h"

#include <climits>

#include <gtest/gtest.h>

#include "gw/GWTestDoubles.h"
#include "gw/IntSpinner.h"

namespace {

class GWSpinnerTest : public ::testing::Test, protected WidgetFixture {
protected:
    // The image members below have their initialisers run before this body, and the theme comes
    // from the base, so the pointers handed over here are valid.
    GWSpinnerTest()
    {
        theme->SetImage(253, edge.Get());
        theme->SetImage(254, middle.Get());
        theme->SetImage(255, up.Get());
        theme->SetImage(256, upOver.Get());
        theme->SetImage(257, down.Get());
        theme->SetImage(258, downOver.Get());
    }

    RefPtr<GWSpinner> MakeSpinner(int value, int minimum, int maximum)
    {
        // The handler is attached after construction, so a clamp made by the constructor leaves no
        // line in the log. Spinners made in one test share the name "spinner" and cannot be told
        // apart there.
        RefPtr<GWSpinner> spinner = MakeRef<GWSpinner>(theme.Get(), &graphics, value, minimum, maximum);
        RefPtr<LoggingHandler> handler = MakeRef<LoggingHandler>(&log, "spinner");
        spinner->AddEventHandler(handler.Get());
        return spinner;
    }
    // A click on an arrow as the panel delivers it, in the spinner's frame.
    void ClickAt(GWSpinner* spinner, int x, int y)
    {
        // The press and the release carry no position, so this move decides which arrow they act
        // on. Without it the click would land wherever the pointer was last.
        spinner->MouseMoved(&app, x, y);
        spinner->MousePressed(&app, MOUSE_LEFT);
        spinner->MouseReleased(&app, MOUSE_LEFT);
    }
    // Arrow centres; the arrows' left edge is the width minus 3 minus 12.
    void ClickUp(GWSpinner* spinner) { ClickAt(spinner, static_cast<int>(spinner->GetSize().width) - 9, 10); }
    // For a spinner 47 wide, x is 38, inside the arrows' span from 32 to 44. The lower arrow is
    // drawn from 15 to 27, so y 20 hits it, while y 10 hits the upper one.
    void ClickDown(GWSpinner* spinner) { ClickAt(spinner, static_cast<int>(spinner->GetSize().width) - 9, 20); }
    int Changes() const
    {
        // Compares whole lines, so a "handler destroyed" line or another event is not counted.
        int count = 0;
        for (const std::string& line : log) {
            count += line == "spinner changed" ? 1 : 0;
        }
        return count;
    }

    // Edge 6 wide, field 30 high, arrows 12 by 12 around the middle line at 15.
    RefPtr<FakeImage> edge = MakeRef<FakeImage>("edge", 6, 30);
    RefPtr<FakeImage> middle = MakeRef<FakeImage>("middle", 4, 30);
    RefPtr<FakeImage> up = MakeRef<FakeImage>("up", 12, 12);
    RefPtr<FakeImage> upOver = MakeRef<FakeImage>("up_ro", 12, 12);
    RefPtr<FakeImage> down = MakeRef<FakeImage>("down", 12, 12);
    RefPtr<FakeImage> downOver = MakeRef<FakeImage>("down_ro", 12, 12);
    // Hides the log of WidgetFixture, and MakeSpinner's handlers write here. They also write when
    // they are destroyed, so a spinner must go before the fixture does, as the ones local to a
    // test body do.
    EventLog log;
};

TEST_F(GWSpinnerTest, ItIsSizedForItsMaximumAndStepsOnePerClickUpToTheEnds)
{
    RefPtr<GWSpinner> spinner = MakeSpinner(14, 5, 30);
    // The arrow's width, the widest value "30" in the 14-point font, 21.
    EXPECT_EQ(spinner->GetSize().width, 12 + 2 * 7 + 21);
    EXPECT_EQ(spinner->GetSize().height, 30);

    ClickUp(spinner.Get());
    EXPECT_EQ(spinner->GetValue(), 15);
    EXPECT_EQ(log, (EventLog{"spinner changed"}));

    spinner->SetValue(30);
    // Going from 15 to 30 is itself announced, so the log is emptied after the jump to an end.
    log.clear();
    ClickUp(spinner.Get());
    EXPECT_EQ(spinner->GetValue(), 30);
    EXPECT_EQ(spinner->GetUpState(), 1) << "the arrow is back to its hover look";
    spinner->SetValue(5);
    log.clear();
    ClickDown(spinner.Get());
    EXPECT_EQ(spinner->GetValue(), 5);
    EXPECT_TRUE(log.empty());
    // Three clicks, two changes: 5 goes to 6, back to 5, and the last click is refused at the
    // minimum.
    ClickUp(spinner.Get());
    ClickDown(spinner.Get());
    ClickDown(spinner.Get());
    EXPECT_EQ(spinner->GetValue(), 5);
    EXPECT_EQ(Changes(), 2);
}

TEST_F(GWSpinnerTest, APointerMovedBetweenPressAndReleaseCancelsTheStep)
{
    RefPtr<GWSpinner> spinner = MakeSpinner(14, 5, 30);
    int x = static_cast<int>(spinner->GetSize().width) - 9;
    spinner->MouseMoved(&app, x, 10);
    spinner->MousePressed(&app, MOUSE_LEFT);
    // State 2 is the pressed look, where the first test saw 1 for hover.
    EXPECT_EQ(spinner->GetUpState(), 2);
    // One unit to the right is still inside the same arrow, so it is the move itself that cancels
    // the step, not leaving the arrow.
    spinner->MouseMoved(&app, x + 1, 10);
    spinner->MouseReleased(&app, MOUSE_LEFT);
    EXPECT_EQ(spinner->GetValue(), 14);
    EXPECT_TRUE(log.empty());
}

TEST_F(GWSpinnerTest, SetValueOutsideTheBoundsIsIgnoredAndInsideIsAlwaysAnnounced)
{
    RefPtr<GWSpinner> spinner = MakeSpinner(14, 5, 30);
    // 31 and 4 each lie one past a bound. The bounds themselves are valid values, as the first
    // test shows with 30 and 5.
    spinner->SetValue(31);
    spinner->SetValue(4);
    EXPECT_EQ(spinner->GetValue(), 14);
    EXPECT_TRUE(log.empty());
    // The value already is 14, yet the handlers run: a change event does not prove that the number
    // differs.
    spinner->SetValue(14);
    EXPECT_EQ(Changes(), 1);
}

TEST_F(GWSpinnerTest, BoundsClampTheValueAtConstructionAndWhenTheyChangeWithoutShrinking)
{
    RefPtr<GWSpinner> built = MakeSpinner(0, 1, 29);
    EXPECT_EQ(built->GetValue(), 1);

    RefPtr<GWSpinner> spinner = MakeSpinner(12, 1, 29);
    // Measured while the maximum is 29, so that the later comparison shows the narrower "8" does
    // not pull the width in.
    float width = spinner->GetSize().width;
    spinner->SetBounds(1, 8);
    EXPECT_EQ(spinner->GetValue(), 8);
    // The clamp from 12 to 8 is announced like any other change. The constructor's clamp of the
    // other spinner from 0 to 1 came before its handler was attached.
    EXPECT_EQ(log, (EventLog{"spinner changed"}));
    EXPECT_EQ(spinner->GetSize().width, width) << "a spinner never shrinks";

    // The value stays right-aligned against the arrows of the wider field.
    graphics.Clear();
    spinner->Draw(&app, &graphics);
    const DrawRecord* text = graphics.FindText("8");
    ASSERT_NE(text, nullptr);
    // Right to left: a margin of 3, the arrow's 12, then a gap of 6 before the text ends.
    EXPECT_EQ(text->local.right, width - 3 - 12 - 6);
    EXPECT_EQ(graphics.DrawsOf(up.Get())[0].local.left, width - 3 - 12);
}

TEST_F(GWSpinnerTest, AMinimumAboveTheMaximumFreezesTheValue)
{
    RefPtr<GWSpinner> spinner = MakeSpinner(12, 20, 10);
    EXPECT_EQ(spinner->GetValue(), 12);
    // 15 lies between the two numbers but is still refused, because no value is both at least 20
    // and at most 10. For the same reason neither arrow can step.
    spinner->SetValue(15);
    ClickUp(spinner.Get());
    ClickDown(spinner.Get());
    EXPECT_EQ(spinner->GetValue(), 12);
    EXPECT_TRUE(log.empty());
}

TEST_F(GWSpinnerTest, StepsAtTheEndsOfTheIntRangeDoNotOverflow)
{
    // Adding one to INT_MAX is undefined for a signed int, so the step must be refused before the
    // sum is formed. The click the other way shows that the spinner still works next to the limit.
    RefPtr<GWSpinner> high = MakeSpinner(INT_MAX, INT_MAX - 1, INT_MAX);
    ClickUp(high.Get());
    EXPECT_EQ(high->GetValue(), INT_MAX);
    ClickDown(high.Get());
    EXPECT_EQ(high->GetValue(), INT_MAX - 1);

    RefPtr<GWSpinner> low = MakeSpinner(INT_MIN, INT_MIN, INT_MIN + 1);
    ClickDown(low.Get());
    EXPECT_EQ(low->GetValue(), INT_MIN);
    ClickUp(low.Get());
    EXPECT_EQ(low->GetValue(), INT_MIN + 1);
}

TEST_F(GWSpinnerTest, TheArrowUnderThePointerShowsItsHoverImageUntilPressed)
{
    RefPtr<GWSpinner> spinner = MakeSpinner(14, 5, 30);
    int x = static_cast<int>(spinner->GetSize().width) - 9;
    // The rows run in order on one spinner and each starts from the state the previous one left,
    // so they cannot be reordered. A press puts the plain image back, and (2, 2) is inside the
    // spinner but on neither arrow.
    const struct {
        const char* step;
        std::function<void()> action;
        std::vector<std::string> arrows;
    } steps[] = {
        {"nothing", [] {}, {"up", "down"}},
        {"over up", [&] { spinner->MouseMoved(&app, x, 10); }, {"up_ro", "down"}},
        {"pressed", [&] { spinner->MousePressed(&app, MOUSE_LEFT); }, {"up", "down"}},
        {"over down", [&] { spinner->MouseMoved(&app, x, 20); }, {"up", "down_ro"}},
        {"outside both", [&] { spinner->MouseMoved(&app, 2, 2); }, {"up", "down"}},
        {"over up again", [&] { spinner->MouseMoved(&app, x, 10); }, {"up_ro", "down"}},
        {"out", [&] { spinner->MouseOut(&app); }, {"up", "down"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.action();
        graphics.Clear();
        spinner->Draw(&app, &graphics);
        std::vector<std::string> names = graphics.ImageNames();
        // The field takes the first three images and the arrows the last two. Stopping here on
        // another count keeps the indexes 3 and 4 in range.
        ASSERT_EQ(names.size(), 5u);
        EXPECT_EQ((std::vector<std::string>{names[3], names[4]}), step.arrows);
    }
    EXPECT_TRUE(log.empty()) << "looks reach no handler";
}

TEST_F(GWSpinnerTest, TheFieldIsDrawnFromItsEndsAndStretchedMiddleAndNothingWithoutImages)
{
    RefPtr<GWSpinner> spinner = MakeSpinner(14, 5, 30);
    spinner->Draw(&app, &graphics);
    EXPECT_EQ(graphics.ImageNames(), (std::vector<std::string>{"edge", "middle", "edge", "up", "down"}));
    // The spinner is 47 wide, so the middle runs from 6 to 41: one draw stretches the 4 wide image
    // over 35 units.
    EXPECT_EQ(graphics.DrawsOf(middle.Get())[0].local, Rect(6, 0, 47 - 6, 30));
    EXPECT_EQ(graphics.DrawsOf(edge.Get())[1].flip, Graphics::FLIP_HORIZONTAL);
    EXPECT_EQ(graphics.DrawsOf(down.Get())[0].local.top, 15);

    // Unloaded before the second spinner is built, so it never sees the images. Its value is still
    // drawn as text.
    theme->SetLoaded(false);
    RefPtr<GWSpinner> unloaded = MakeSpinner(3, 1, 9);
    graphics.Clear();
    unloaded->Draw(&app, &graphics);
    EXPECT_TRUE(graphics.ImageNames().empty());
    EXPECT_NE(graphics.FindText("3"), nullptr);
}

TEST_F(GWSpinnerTest, IntSpinnersCopyEachChangeAndAnUpperBoundFollowsWithItsOffset)
{
    int rows = 12;
    int startingRows = 12;
    RefPtr<GWSpinner> rowsSpinner = MakeSpinner(12, 5, 30);
    RefPtr<GWSpinner> startSpinner = MakeSpinner(12, 1, 29);
    RefPtr<IntSpinner> start = MakeRef<IntSpinner>(startSpinner.Get(), startingRows);
    // Needed for the last checks: the clamp reaches startingRows through this handler.
    startSpinner->AddEventHandler(start.Get());
    RefPtr<UpperBoundIntSpinner> bound =
        MakeRef<UpperBoundIntSpinner>(rowsSpinner.Get(), rows, startSpinner.Get(), -1);
    rowsSpinner->AddEventHandler(bound.Get());

    // Setting 10 runs the bound's handler, which stores 10 in rows and gives the other spinner the
    // maximum 10 - 1 = 9. That clamps its 12 to 9, and its own handler then stores 9 in
    // startingRows.
    rowsSpinner->SetValue(10);
    EXPECT_EQ(rows, 10);
    EXPECT_EQ(startSpinner->GetMaxValue(), 9);
    EXPECT_EQ(startSpinner->GetMinValue(), 1);
    EXPECT_EQ(startSpinner->GetValue(), 9);
    EXPECT_EQ(startingRows, 9) << "the clamp ran the other spinner's handlers";
    EXPECT_EQ(start->GetValue(), 9);
}

}  // namespace
