// The play-time corner and the Timer and Window menu commands.
#include <gtest/gtest.h>

#include "app/PlayTimer.h"
#include "game/GameViewsFixture.h"
#include "game/TimerDisplay.h"
#include "game/TimerMenuHandlers.h"

namespace {

class TimerDisplayTest : public GameViewsFixture {
protected:
    TimerDisplayTest()
    {
        PlayTimer::Init(&app);
        PlayTimer::GetInstance()->SetExpiredText("Last Game");
        display = MakeRef<TimerDisplay>(&graphics);
    }

    void Draw()
    {
        graphics.Clear();
        EXPECT_FALSE(display->OnDraw(&app, &graphics));
    }

    void Choose(MenuHandler* handler) { handler->OnMenuSelect(&app); }

    RefPtr<TimerDisplay> display;
};

TEST_F(TimerDisplayTest, CornerShowsTheTimeLeftInABlackBox)
{
    Draw();
    EXPECT_TRUE(graphics.draws.empty()) << "no limit set";

    struct Case {
        unsigned elapsed;  // since "Play for 5 Minutes"
        const char* text;
        Color color;
    };
    const Case cases[] = {
        {0, "0:05:00", Color::Yellow},     {1, "0:04:59", Color::Yellow},     {240000, "0:01:00", Color::Yellow},
        {240001, "0:00:59", Color::Red},   {299999, "0:00:00", Color::Red},   {300000, "Last Game", Color::Red},
        {900000, "Last Game", Color::Red},
    };
    Choose(MakeRef<SetTimerMenuHandler>(5).Get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        app.SetTime(5000 + c.elapsed);
        Draw();
        ASSERT_EQ(graphics.draws.size(), 2u);
        const DrawRecord& box = graphics.draws[0];
        const DrawRecord& text = graphics.draws[1];
        EXPECT_EQ(text.text.CompareTo(c.text), 0) << text.text.GetText();
        EXPECT_EQ(text.color, c.color);
        EXPECT_EQ(text.FontName(), "VeraBd.ttf 12");
        float w = 7.0f * text.text.GetLength();
        EXPECT_TRUE(NearRect(text.screen, Rect(2, 2, 2 + w, 15)));
        EXPECT_EQ(box.kind, DrawRecord::RECT);
        EXPECT_EQ(box.color, Color::Black);
        EXPECT_TRUE(NearRect(box.screen, Rect(0, 0, w + 4, 17)));
    }
}

TEST_F(TimerDisplayTest, MenuCommandsSetRestartAndCancelTheLimit)
{
    Choose(MakeRef<SetTimerMenuHandler>(60).Get());
    Draw();
    ASSERT_NE(graphics.FindText("1:00:00"), nullptr);

    // A new choice restarts the countdown.
    app.AdvanceTime(30 * 60000);
    Choose(MakeRef<SetTimerMenuHandler>(10).Get());
    Draw();
    EXPECT_NE(graphics.FindText("0:10:00"), nullptr);

    // Cancelling after the deadline clears the expired state.
    app.AdvanceTime(11 * 60000);
    EXPECT_TRUE(PlayTimer::GetInstance()->IsExpired());
    Choose(MakeRef<ClearTimerMenuHandler>().Get());
    EXPECT_FALSE(PlayTimer::GetInstance()->IsExpired());
    Draw();
    EXPECT_TRUE(graphics.draws.empty());

    app.SetWindowSize(Size(1200, 900));
    Choose(MakeRef<ResetWindowSizeMenuHandler>().Get());
    EXPECT_EQ(app.GetWindowSize(), Size(800, 600));
}

TEST_F(TimerDisplayTest, AsksForAFrameOnlyWhenItsTextChanges)
{
    // No limit: a still screen stays still.
    for (unsigned elapsed : {0u, 16u, 1017u, 5000u}) {
        display->OnUpdate(&app, elapsed);
    }
    EXPECT_EQ(app.GetRepaintCount(), 0);

    // A limit set shows at once, then once a second as the text changes
    // ("0:05:00", "0:04:59" a moment later, "0:04:58" a second after that).
    PlayTimer::GetInstance()->SetCountdown(5);
    struct Step {
        unsigned advance;
        int repaints;
    };
    for (Step step : {Step{0, 1}, Step{1, 2}, Step{500, 2}, Step{499, 2}, Step{1, 3}, Step{16, 3}, Step{1000, 4}}) {
        app.AdvanceTime(step.advance);
        display->OnUpdate(&app, 0);
        EXPECT_EQ(app.GetRepaintCount(), step.repaints) << step.advance;
        Draw();  // the frame, asked for or drawn for another reason
    }

    // Cleared: one frame takes the corner away, then none.
    PlayTimer::GetInstance()->Reset();
    display->OnUpdate(&app, 0);
    EXPECT_EQ(app.GetRepaintCount(), 5);
    Draw();
    display->OnUpdate(&app, 0);
    EXPECT_EQ(app.GetRepaintCount(), 5);
}

}  // namespace
