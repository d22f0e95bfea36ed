/*
 * Drives the credits screen through the app's handler stacks, clock and music player, and checks
 * the traces it leaves. Showing it puts a handler on the input, draw and update stacks and starts
 * its own music; updates move the scroll offset by the clock, drawing turns that offset into rows,
 * and a key or mouse button release closes it. The fakes record stream calls, draws and the input
 * that gets past the screen, so several tests clear those records just before the step they check.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/FakeImage.h"
#include "gw/GWTestDoubles.h"
#include "mmenu/AboutDialog.h"
#include "mmenu/ShowAboutDialogMenuHandler.h"
#include "records/PreferenceTestDoubles.h"

namespace {

// Keeps the one music stream as the real player does, and logs the calls.
class TrackPlayer : public RecordingSoundPlayer {
public:
    // Tests write these fields directly to pretend that a title was already playing, which leaves
    // no entry in streamCalls.
    SString path;
    bool looping = false;
    bool paused = false;

    void PlayStream(SString newPath, bool loop) override
    {
        path = newPath;
        looping = loop;
        // A new stream starts unpaused, so a paused title can only come back as a play followed by
        // a pause.
        paused = false;
        streamCalls.push_back(std::string("play ") + newPath.GetText() + (loop ? " looping" : ""));
    }
    void StopStream() override
    {
        path = SString();
        paused = false;
        streamCalls.push_back("stop");
    }
    void PauseStream() override
    {
        paused = true;
        streamCalls.push_back("pause");
    }
    SString GetActiveStreamPath() override { return path; }
    bool IsStreamLooping() override { return looping; }
    bool IsStreamPaused() override { return paused; }
};

class AboutDialogTest : public ::testing::Test, public WidgetFixture {
protected:
    AboutDialogTest()
    {
        // The dialog member is built before this body runs, so it exists before the app is given
        // this player and image.
        app.SetSoundPlayer(&music);
        theme->SetImage(53, background.Get());
        app.PushInputHandler(MakeRef<BelowRecorder>(&log).Get());
    }
    // Handlers leave the stacks while the members they work with still exist.
    ~AboutDialogTest() override { app.GetStacks().Clear(); }

    void Draw()
    {
        graphics.Clear();
        EXPECT_FALSE(dialog->GetHandler()->OnDraw(&app, &graphics));
    }
    // The credit rows drawn in white, with their tops and alphas.
    std::vector<DrawRecord> WhiteRows() const
    {
        // Blue tells the white rows from the yellow header, red tells them from the black shadows.
        std::vector<DrawRecord> rows;
        for (const DrawRecord& draw : graphics.draws) {
            if (draw.kind == DrawRecord::STRING_CENTERED && draw.color.r == 1 && draw.color.b == 1) {
                rows.push_back(draw);
            }
        }
        return rows;
    }
    int HandlerCount()
    {
        // Input and draw entries are matched by identity, so the recorder below the dialog is not
        // counted; update entries are counted by number alone. A screen shown once gives 1 + 1 + 1
        // = 3.
        int count = 0;
        for (const RefPtr<InputHandler>& handler : app.GetStacks().GetInputHandlers()) {
            count += handler.Get() == dialog->GetHandler();
        }
        for (const RefPtr<DrawHandler>& handler : app.GetStacks().GetDrawHandlers()) {
            count += handler.Get() == dialog->GetHandler();
        }
        return count + static_cast<int>(app.GetStacks().GetUpdateHandlers().size());
    }

    // Declared before the dialog and so destroyed after it: a dialog that goes while shown can
    // still stop the stream.
    TrackPlayer music;
    RefPtr<FakeImage> background = MakeRef<FakeImage>("blue", 512, 512);
    RefPtr<AboutDialog> dialog = MakeRef<AboutDialog>(&app);
};

TEST_F(AboutDialogTest, TheShippedCreditsScrollFiftyThreeRowsIn28Seconds)
{
    EXPECT_EQ(dialog->GetLineCount(), 53);
    // In milliseconds. It fits 53 rows 30 apart plus the area's height of 370, together 1960,
    // climbing 70 a second.
    EXPECT_EQ(dialog->GetHandler()->GetPeriod(), 28000u);
    EXPECT_STREQ(CREDITS_ROWS[0], "Glorp Brixel");
    EXPECT_STREQ(CREDITS_ROWS[51], "And Glorp Fans Everywhere!");
}

TEST_F(AboutDialogTest, ShowingTwiceChangesNothingAndTheMenuItemShowsIt)
{
    MakeRef<ShowAboutDialogMenuHandler>(dialog.Get())->OnMenuSelect(&app);
    // The second showing must neither add handlers nor start the stream again.
    dialog->Show();
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(HandlerCount(), 3);
    EXPECT_EQ(music.streamCalls, (std::vector<std::string>{"play BGM/Rumo's Glide.ogg looping"}));
}

TEST_F(AboutDialogTest, ReleasesCloseItAndEverythingElseIsSwallowed)
{
    // The second pass also shows that a closed screen can be opened again.
    for (bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "key" : "mouse");
        dialog->Show();
        app.GetStacks().DispatchKeyPressed(&app, 'a', 'a', 0);
        app.GetStacks().DispatchMousePressed(&app, MOUSE_LEFT, 0);
        app.GetStacks().DispatchMouseMoved(&app, 10, 10, 1, 1);
        // A wheel tick is no click.
        EXPECT_TRUE(app.GetStacks().DispatchMouseReleased(&app, MOUSE_WHEEL_UP, 0));
        // Input that got past the dialog would have reached the recorder beneath it and left an
        // entry here.
        EXPECT_TRUE(log.empty());
        EXPECT_TRUE(dialog->IsShown());
        if (byKey) {
            EXPECT_TRUE(app.GetStacks().DispatchKeyReleased(&app, 'a', 0, 0));
        } else {
            EXPECT_TRUE(app.GetStacks().DispatchMouseReleased(&app, MOUSE_LEFT, 0));
        }
        EXPECT_FALSE(dialog->IsShown());
        EXPECT_EQ(HandlerCount(), 0);
        EXPECT_TRUE(log.empty());
    }
}

TEST_F(AboutDialogTest, ClosingGivesBackTheMusicThatPlayedBefore)
{
    struct Case {
        const char* what;
        const char* path;
        bool looping;
        bool paused;
        std::vector<std::string> afterClosing;
    };
    const std::vector<Case> cases = {
        {"no music", "", false, false, {"stop"}},
        {"a looping title", "BGM/Lirra Breeze.ogg", true, false, {"stop", "play BGM/Lirra Breeze.ogg looping"}},
        {"a title played once", "BGM/Lirra Breeze.ogg", false, false, {"stop", "play BGM/Lirra Breeze.ogg"}},
        {"a paused game's title", "BGM/Lirra Breeze.ogg", true, true,
         {"stop", "play BGM/Lirra Breeze.ogg looping", "pause"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        music.path = c.path;
        music.looping = c.looping;
        music.paused = c.paused;
        dialog->Show();
        EXPECT_EQ(std::string(music.path.GetText()), "BGM/Rumo's Glide.ogg");
        // Drops the call made by Show, so that only those of Hide are compared.
        music.streamCalls.clear();
        dialog->Hide();
        EXPECT_EQ(music.streamCalls, c.afterClosing);
        EXPECT_EQ(music.paused, c.paused);
    }
}

TEST_F(AboutDialogTest, TheScrollRestartsAtEachShowingAndWrapsAfterAPeriod)
{
    app.SetTime(1000);
    dialog->Show();
    app.SetTime(6000);
    app.RunUpdates();
    EXPECT_EQ(dialog->GetHandler()->GetScrollOffset(), 5000u);
    // 28250 ms after the showing: one full period of 28000 and 250 over.
    app.SetTime(1000 + 28000 + 250);
    app.RunUpdates();
    EXPECT_EQ(dialog->GetHandler()->GetScrollOffset(), 250u);
    dialog->Hide();
    // Counting on from the first showing would give 49000 - 28000 = 21000 here, so an offset of 0
    // proves a new start.
    app.SetTime(50000);
    dialog->Show();
    // Read after Show, so the rise is owed to the update, which asks for a repaint even at offset
    // 0.
    const int repaints = app.GetRepaintCount();
    app.RunUpdates();
    EXPECT_EQ(dialog->GetHandler()->GetScrollOffset(), 0u);
    EXPECT_GT(app.GetRepaintCount(), repaints);

    // Row 0 enters at the area's bottom.
    Draw();
    ASSERT_FALSE(WhiteRows().empty());
    EXPECT_EQ(std::string(WhiteRows()[0].text.GetText()), "Glorp Brixel");
    EXPECT_FLOAT_EQ(WhiteRows()[0].screen.top, 500);
}

TEST_F(AboutDialogTest, RowsFadeAtTheEdgesAndThoseFarOutsideAreNotDrawn)
{
    dialog->Show();
    // No time is set before Show; the numbers below take the app's clock to start at 0.
    app.SetTime(8500);
    app.RunUpdates();
    Draw();
    // 8.5 seconds up, row 8 stands 15 into the area; rows 7 to 20 lie
    // between 30 above the area and 30 below it.
    std::vector<std::string> texts;
    for (const DrawRecord& row : WhiteRows()) {
        texts.push_back(row.text.GetText());
    }
    // Rows 9, 13, 16 and 19 lie in that range too but leave no white text.
    const std::vector<std::string> expected = {
        CREDITS_ROWS[7],  CREDITS_ROWS[8],  CREDITS_ROWS[10], CREDITS_ROWS[11], CREDITS_ROWS[12],
        CREDITS_ROWS[14], CREDITS_ROWS[15], CREDITS_ROWS[17], CREDITS_ROWS[18], CREDITS_ROWS[20]};
    EXPECT_EQ(texts, expected);
    const std::vector<DrawRecord> rows = WhiteRows();
    // Row 8 fits a start at 500 + 8 * 30 = 740, less 8.5 * 70 = 595 climbed.
    EXPECT_FLOAT_EQ(rows[1].screen.top, 145);
    // 15 into the area gives half, which fits a fade over 30; row 11, at 235, is far enough in to
    // be opaque.
    EXPECT_FLOAT_EQ(rows[1].color.a, 0.5f);
    EXPECT_FLOAT_EQ(rows[3].color.a, 1);
    // Every row is clipped to the credit area; its shadow sits 2 right, 2 down.
    EXPECT_TRUE(rows[1].clipped);
    EXPECT_EQ(rows[1].clip, Rect(100, 130, 700, 500));
    for (const DrawRecord& draw : graphics.draws) {
        // The shadow carries the same text and fades with its row; its top is 145 + 2 = 147.
        if (draw.kind == DrawRecord::STRING_CENTERED && draw.color.r == 0 && draw.text == rows[1].text) {
            EXPECT_FLOAT_EQ(draw.screen.top, 147);
            EXPECT_FLOAT_EQ(draw.color.a, 0.5f);
        }
    }
}

TEST_F(AboutDialogTest, HeaderAndBackgroundStandAboveTheCredits)
{
    dialog->Show();
    Draw();
    ASSERT_FALSE(graphics.draws.empty());
    EXPECT_EQ(graphics.draws[0].image, background.Get());
    // The 512 by 512 image is stretched to 700 by 500.
    EXPECT_EQ(graphics.draws[0].screen, Rect(70, 50, 770, 550));
    std::vector<DrawRecord> header;
    for (const DrawRecord& draw : graphics.draws) {
        if (std::string(draw.text.GetText()) == "About Glorp Brixel") {
            header.push_back(draw);
        }
    }
    // The shadow is drawn first so that the yellow text covers it.
    ASSERT_EQ(header.size(), 2u);
    // Taken from the record, so the checks hold for whatever height the font gives.
    const float height = header[1].size.height;
    EXPECT_EQ(header[0].color, Color::Black);
    EXPECT_EQ(header[1].color, Color::Yellow);
    EXPECT_FALSE(header[1].clipped);
    EXPECT_FLOAT_EQ(header[1].screen.bottom, 100);
    EXPECT_FLOAT_EQ(header[1].screen.top, 100 - height);
    // The header's shadow sits 3 down, not 2 as for the rows.
    EXPECT_FLOAT_EQ(header[0].screen.top, 103 - height);
    // The double records a centred text from its anchor, its top centre.
    EXPECT_FLOAT_EQ(header[1].screen.left, 400);
    // Each push made while drawing must have been popped again, or later draws would inherit its
    // state.
    EXPECT_EQ(graphics.GetPushDepth(), 0u);
}

TEST_F(AboutDialogTest, DestroyingAShownScreenHidesIt)
{
    dialog->Show();
    // Kept only to compare addresses, since the handler may be gone once the dialog is.
    AboutDialogHandler* handler = dialog->GetHandler();
    dialog = nullptr;
    // The recorder still stands on the input stack, so this one is searched instead of being
    // expected empty.
    for (const RefPtr<InputHandler>& entry : app.GetStacks().GetInputHandlers()) {
        EXPECT_NE(entry.Get(), handler);
    }
    EXPECT_TRUE(app.GetStacks().GetDrawHandlers().empty());
    EXPECT_TRUE(app.GetStacks().GetUpdateHandlers().empty());
    EXPECT_EQ(music.streamCalls.back(), "stop");
}

}  // namespace
