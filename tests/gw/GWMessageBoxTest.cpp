/*
 * Checks a modal message box: its layout, its answers to keys and clicks, and its lifetime. Some
 * tests own a box and show and hide it themselves; others call the static `Show`, whose box lives
 * in the application's handler stacks until it is answered or the stacks are cleared. Input and
 * drawing go through those stacks, and results are read from the draw records and from the shared
 * `log`. Handlers log their own destruction too, so the tests use the log to follow ownership and
 * clear it once their setup is done.
 */
#include "gw/GWMessageBox.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "gw/GWTestDoubles.h"

namespace {

// "Hello there" in the fake font: 77 by 13. Buttons are their caption's
// width (7 per byte) plus two 9-pixel caps wide and 24 high: "Ok" 32, "Yes"
// 39, "No" 32, "Cancel" 60.
const char* const MESSAGE = "Hello there";

class GWMessageBoxTest : public ::testing::Test, protected WidgetFixture {
protected:
    // The theme needs its dialog images before a box is drawn. The recorder goes in first and so
    // lies under any box shown later: it logs input that a box lets through.
    GWMessageBoxTest()
    {
        theme->AddDialogImages();
        app.PushInputHandler(MakeRef<BelowRecorder>(&log).Get());
    }

    // Counts draw handlers, not input handlers, because the recorder is an input handler and would
    // be counted as well.
    size_t DialogsShown() { return app.GetStacks().GetDrawHandlers().size(); }
    void Draw()
    {
        graphics.Clear();
        app.GetStacks().DispatchRepaint(&app, &graphics);
    }
    // Sends the release alone, without a press before it; the box answers to the release.
    void Release(KeyCode key) { app.GetStacks().DispatchKeyReleased(&app, key, 0, KEYMOD_NONE); }
    // The left edges of the drawn buttons: the first end cap of each.
    std::vector<float> ButtonLefts() const
    {
        std::vector<float> lefts;
        // Image 247 is drawn twice for each button, once per end, so the loop takes the even
        // records. The result follows the drawing order, with the first button at index 0.
        std::vector<DrawRecord> caps = graphics.DrawsOf(theme->GetThemeImage(247));
        for (size_t i = 0; i < caps.size(); i += 2) {
            lefts.push_back(caps[i].screen.left);
        }
        return lefts;
    }
    RefPtr<LoggingHandler> Handler(const std::string& name) { return MakeRef<LoggingHandler>(&log, name); }
};

TEST_F(GWMessageBoxTest, ButtonsStandInARowUnderTheMessageCentredOverThem)
{
    // Flag 1 asks for the first button and 2 for the second, while 4 changes the captions from
    // "Ok" and "Cancel" to "Yes" and "No". Buttons stand 5 apart: "Yes" is 39 wide, so "No" starts
    // at 44. A negative `messageX` means the message sticks out to the left of the row, as with
    // "Cancel": (77 - 60) / 2 = 8.
    struct Case {
        unsigned int flags;
        std::vector<std::string> captions;
        std::vector<float> buttonsX;  // from the first button's left edge
        float messageX;               // the message's left edge less the row's
        EventLog returnThenEscape;
    } const cases[] = {
        // Centred on each other in whole pixels: (77 - 32) / 2 = 22.
        {1, {"Ok"}, {0}, -22, {"ok click 1"}},
        {7, {"Yes", "No"}, {0, 44}, 0, {"ok click 1", "cancel click 1"}},
        // A row wider than the message: (97 - 77) / 2 = 10.
        {3, {"Ok", "Cancel"}, {0, 37}, 10, {"ok click 1", "cancel click 1"}},
        {2, {"Cancel"}, {0}, -8, {"cancel click 1"}},
        {6, {"No"}, {0}, -22, {"cancel click 1"}},
        // No button asked for: one "Ok", so the box can be closed.
        {0, {"Ok"}, {0}, -22, {"ok click 1"}},
        {4, {"Yes"}, {0}, -19, {"ok click 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        GWMessageBox box(&app, "Note", MESSAGE, c.flags);
        // Both handlers are offered even when the box has one button. Destruction entries from a
        // handler that is not kept, or from the box of the last round, are cleared from the log
        // before the keys are tried.
        box.AddOkHandler(Handler("ok").Get());
        box.AddCancelHandler(Handler("cancel").Get());
        box.Show();
        Draw();
        std::vector<float> lefts = ButtonLefts();
        ASSERT_EQ(lefts.size(), c.captions.size());
        for (size_t i = 0; i < c.captions.size(); ++i) {
            const DrawRecord* caption = graphics.FindText(c.captions[i].c_str());
            ASSERT_NE(caption, nullptr) << c.captions[i];
            EXPECT_EQ(lefts[i] - lefts[0], c.buttonsX[i]) << c.captions[i];
            // The caption starts to the right of the cap that marks the button's left edge.
            EXPECT_GT(caption->screen.left, lefts[i]);
        }
        const DrawRecord* message = graphics.FindText(MESSAGE);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->screen.left - lefts[0], c.messageX);
        // A line of 13 and a gap of 12.
        EXPECT_EQ(graphics.DrawsOf(theme->GetThemeImage(247))[0].screen.top - message->screen.top, 25);
        EXPECT_EQ(message->color, Color::Black);
        EXPECT_EQ(message->FontName(), "VeraBd.ttf 12");
        ASSERT_NE(graphics.FindText("Note"), nullptr);

        // Return clicks the first button and Escape the second; a key
        // without a button goes no further than the box.
        log.clear();
        box.Hide();
        box.Show();
        Release(KEY_RETURN);
        // Brings the box back if Return closed it. If no button took the key the box is still up,
        // and showing it again changes nothing.
        box.Show();
        Release(KEY_ESCAPE);
        EXPECT_EQ(log, c.returnThenEscape);
    }
}

TEST_F(GWMessageBoxTest, ATitleWiderThanTheContentWidensTheFrameAndTheMessageStaysCentred)
{
    GWMessageBox box(&app, "A title of thirty characters..", MESSAGE, 1);
    box.Show();
    Draw();
    // Image 280 is the frame's face, drawn once and stretched to the content, so its record gives
    // the inner size of the box.
    std::vector<DrawRecord> middle = graphics.DrawsOf(theme->GetThemeImage(280));
    ASSERT_EQ(middle.size(), 1u);
    // 30 bytes of 7 and the margin of 12 on each side.
    EXPECT_EQ(middle[0].size.width, 234);
    const DrawRecord* message = graphics.FindText(MESSAGE);
    ASSERT_NE(message, nullptr);
    // The message leaves 234 - 77 = 157 pixels free, which can't be halved evenly, so the two
    // sides may differ by one.
    EXPECT_NEAR(message->screen.left - middle[0].screen.left, middle[0].screen.right - message->screen.right, 1);
}

// Every line of the message and every button lies inside the frame's face
// with the margin kept clear, lines one under another, the buttons below them.
TEST_F(GWMessageBoxTest, TheMessageWrapsInsideTheFrameWithItsMarginsClearOfTheButtons)
{
    const float MARGIN = 12;
    // At 7 per byte a line holds 51 bytes, 357 pixels; a 52nd would make 364.
    const float WIDEST = 360;  // the width the text wraps at
    struct Case {
        const char* name;
        const char* message;
        size_t lines;
    } const cases[] = {
        {"short", "Go on?", 1},
        {"empty", "", 1},
        {"long", "Your pieces are not saved. Leave without saving them? They will be lost when the game "
                 "ends, and nothing can bring them back afterwards.", 3},
        {"paragraphs", "First paragraph.\n\nSecond paragraph after a blank line.", 3},
        // 80 bytes of 7: 560, cut after 51 bytes.
        {"one long word", "Averyveryverylongwordwithoutanyspacesthatcannotbebrokenanywhereelsebutinsideit.", 2},
        {"long word amid words", "See /home/player/.local/share/glorp-brixel/pieces/a-set-with-a-very-long-name.cgs now",
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GWMessageBox box(&app, "Note", c.message, GWMessageBox::OK_BUTTON | GWMessageBox::CANCEL_BUTTON);
        box.Show();
        Draw();
        std::vector<DrawRecord> middle = graphics.DrawsOf(theme->GetThemeImage(280));
        ASSERT_EQ(middle.size(), 1u);
        // The face less its margin on all four sides is the area that lines and buttons must keep
        // to.
        Rect inner(middle[0].screen.left + MARGIN, middle[0].screen.top + MARGIN, middle[0].screen.right - MARGIN,
                   middle[0].screen.bottom - MARGIN);
        auto inside = [&](const Rect& r) {
            return r.left >= inner.left && r.top >= inner.top && r.right <= inner.right && r.bottom <= inner.bottom;
        };

        // Nothing is lost at the breaks but the spaces.
        std::vector<Rect> lines;
        std::string read;
        for (const DrawRecord& draw : graphics.draws) {
            // The font leaves out the title, and the captions are left out by their text. What
            // remains are the message's lines, from top to bottom.
            if (draw.kind == DrawRecord::STRING && draw.FontName() == "VeraBd.ttf 12" && draw.text != "Ok" &&
                draw.text != "Cancel") {
                lines.push_back(draw.screen);
                read += draw.text.GetText();
                EXPECT_LE(draw.size.width, WIDEST) << draw.text.GetText();
            }
        }
        EXPECT_EQ(lines.size(), c.lines);
        // Spaces and newlines are taken out of the message, but only spaces out of the drawn text.
        // A newline left in a drawn line would therefore fail the comparison, as would a lost or
        // repeated letter.
        std::string letters = c.message;
        letters.erase(std::remove_if(letters.begin(), letters.end(), [](char b) { return b == ' ' || b == '\n'; }),
                      letters.end());
        read.erase(std::remove(read.begin(), read.end(), ' '), read.end());
        EXPECT_EQ(read, letters);
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_TRUE(inside(lines[i])) << i;
            if (i > 0) {
                EXPECT_GE(lines[i].top, lines[i - 1].bottom) << i;
            }
        }

        std::vector<DrawRecord> caps = graphics.DrawsOf(theme->GetThemeImage(247));
        ASSERT_EQ(caps.size(), 4u);
        for (size_t i = 0; i < caps.size(); i += 2) {
            // A button reaches from the left edge of its first cap to the right edge of its
            // second, hence the four caps for two buttons.
            Rect button(caps[i].screen.left, caps[i].screen.top, caps[i + 1].screen.right, caps[i].screen.bottom);
            EXPECT_TRUE(inside(button)) << "button " << i / 2;
            EXPECT_GE(button.top, lines.back().bottom + MARGIN) << "button " << i / 2;
        }
        const DrawRecord* title = graphics.FindText("Note");
        ASSERT_NE(title, nullptr);
        EXPECT_LT(title->screen.bottom, middle[0].screen.top);
    }
}

TEST_F(GWMessageBoxTest, ShowAndHideAreIdempotentAndLendOutOneCaptureLevelAndHoldTheMenuBar)
{
    // Puts the capture count at 1. Showing the box must bring it to 0 and hiding it back to 1; a
    // repeated call that counted again would leave it wrong.
    app.CaptureMouse(true);  // during play
    auto box = std::make_unique<GWMessageBox>(&app, "Note", MESSAGE, 1);
    // The steps run in order on one box, and each starts from the state the last one left. The
    // final step destroys the box while it is up, which must undo the showing just as `Hide` does.
    struct Step {
        const char* name;
        std::function<void()> act;
        bool shown;
        size_t dialogs;
        bool captured;
    } const steps[] = {
        {"built", [] {}, false, 0, true},
        {"shown", [&] { box->Show(); }, true, 1, false},
        {"shown again", [&] { box->Show(); }, true, 1, false},
        {"hidden", [&] { box->Hide(); }, false, 0, true},
        {"hidden again", [&] { box->Hide(); }, false, 0, true},
        {"shown once more", [&] { box->Show(); }, true, 1, false},
        {"destroyed while shown", [&] { box.reset(); }, false, 0, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        if (box != nullptr) {
            EXPECT_EQ(box->IsShown(), step.shown);
        }
        EXPECT_EQ(DialogsShown(), step.dialogs);
        // The one extra input handler is the recorder under the box.
        EXPECT_EQ(app.GetStacks().GetInputHandlers().size(), step.dialogs + 1);
        EXPECT_EQ(app.IsMouseCaptured(), step.captured);
        EXPECT_EQ(app.GetCaptureCount(), step.captured ? 1 : 0);
        EXPECT_EQ(app.IsMenuBarHeld(), step.shown) << "the menu bar rests under the box";
    }
}

TEST_F(GWMessageBoxTest, ShowRunsTheCallersHandlerWithTheBoxHiddenThenDeletesTheBox)
{
    struct Case {
        const char* name;
        KeyCode key;
        const char* answer;
    } const cases[] = {{"Escape", KEY_ESCAPE, "no"}, {"Return", KEY_RETURN, "yes"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round captures the mouse and lets it go at the end, so both start from the same
        // count.
        app.CaptureMouse(true);
        log.clear();
        RefPtr<LoggingHandler> yes = Handler("yes");
        RefPtr<LoggingHandler> no = Handler("no");
        // Neither start value is one the handler should see: 9 dialogs can't be up, and the mouse
        // should be captured again by then. A handler that was not called would fail both checks.
        size_t dialogsSeen = 9;
        bool capturedSeen = false;
        for (LoggingHandler* handler : {yes.Get(), no.Get()}) {
            handler->then = [&](const std::string&) {
                dialogsSeen = DialogsShown();
                capturedSeen = app.IsMouseCaptured();
            };
        }
        GWMessageBox::Show(&app, "Question", MESSAGE, 7, yes.Get(), no.Get());
        EXPECT_EQ(DialogsShown(), 1u);
        EXPECT_FALSE(app.IsMouseCaptured());
        // With the test's own references gone, the handlers die with the box. That is what puts
        // their two destruction entries into the log during the key release.
        yes = nullptr;
        no = nullptr;  // the buttons hold them now
        int repaints = app.GetRepaintCount();

        Release(c.key);
        // The answer once; then the box is gone, and both handlers with it.
        ASSERT_EQ(log.size(), 3u);
        EXPECT_EQ(log[0], std::string(c.answer) + " click 1");
        // Compared as a set, so the order in which the two handlers are freed does not matter.
        EXPECT_EQ(std::set<std::string>(log.begin() + 1, log.end()),
                  (std::set<std::string>{"yes handler destroyed", "no handler destroyed"}));
        EXPECT_EQ(dialogsSeen, 0u);
        EXPECT_TRUE(capturedSeen);
        EXPECT_EQ(DialogsShown(), 0u);
        EXPECT_GT(app.GetRepaintCount(), repaints);  // the closed box leaves the screen
        app.CaptureMouse(false);
    }
}

TEST_F(GWMessageBoxTest, AnUnansweredBoxGoesWithTheStacksThatHoldItWithoutCallingBack)
{
    RefPtr<LoggingHandler> ok = Handler("ok");
    GWMessageBox::Show(&app, "Note", MESSAGE, 1, ok.Get(), nullptr);
    ok = nullptr;
    // The button must hold the handler by now. Had it died with the test's reference, its entry
    // would be cleared here and missing below.
    log.clear();
    // Both counts are read with the box already up, so the check covers clearing the stacks alone.
    // A box dropped this way asks for no repaint and leaves the capture count as it is, unlike one
    // that is answered.
    int repaints = app.GetRepaintCount();
    int captures = app.GetCaptureCount();

    // What the program does at exit, and a screen that drops its stacks.
    app.GetStacks().Clear();
    EXPECT_EQ(log, (EventLog{"ok handler destroyed"})) << "the box, its buttons and their handlers are freed";
    EXPECT_EQ(app.GetRepaintCount(), repaints);
    EXPECT_EQ(app.GetCaptureCount(), captures);
}

TEST_F(GWMessageBoxTest, AClickOnAButtonAnswersAndLaterInputReachesTheScreenBelow)
{
    GWMessageBox::Show(&app, "Question", MESSAGE, 7, Handler("yes").Get(), Handler("no").Get());
    Draw();
    std::vector<float> lefts = ButtonLefts();
    ASSERT_EQ(lefts.size(), 2u);
    // The buttons share one row, so the top of the first serves for the second as well.
    float top = graphics.DrawsOf(theme->GetThemeImage(247))[0].screen.top;
    HandlerStacks& stacks = app.GetStacks();
    log.clear();
    // A press beside the buttons is swallowed, not clicked.
    stacks.DispatchMouseMoved(&app, 5, 5, 0, 0);
    stacks.DispatchMousePressed(&app, MOUSE_LEFT, KEYMOD_NONE);
    stacks.DispatchMouseReleased(&app, MOUSE_LEFT, KEYMOD_NONE);
    EXPECT_TRUE(log.empty());

    // Five pixels inside the second button, which is "No" for flags 7.
    stacks.DispatchMouseMoved(&app, static_cast<int>(lefts[1]) + 5, static_cast<int>(top) + 5, 0, 0);
    stacks.DispatchMousePressed(&app, MOUSE_LEFT, KEYMOD_NONE);
    stacks.DispatchMouseReleased(&app, MOUSE_LEFT, KEYMOD_NONE);
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(EventLog(log.begin(), log.begin() + 4), (EventLog{"no over", "no press 1", "no release 1", "no click 1"}));
    EXPECT_EQ(std::set<std::string>(log.begin() + 4, log.end()),
              (std::set<std::string>{"yes handler destroyed", "no handler destroyed"}));
    EXPECT_EQ(DialogsShown(), 0u);

    // The pointer has not moved, yet the press now lands on the recorder, so the answered box no
    // longer takes input.
    log.clear();
    stacks.DispatchMousePressed(&app, MOUSE_LEFT, KEYMOD_NONE);
    EXPECT_EQ(log, (EventLog{"below mouse"}));
}

TEST_F(GWMessageBoxTest, TheCallersHandlerMayShowTheNextBox)
{
    RefPtr<LoggingHandler> ok = Handler("ok");
    // Runs inside the first box's click, before that box is deleted. The deletion must take away
    // its own box and leave the new one on the stacks.
    ok->then = [&](const std::string&) { GWMessageBox::Show(&app, "Next", "And another thing", 1, nullptr, nullptr); };
    GWMessageBox::Show(&app, "First", MESSAGE, 1, ok.Get(), nullptr);
    ok = nullptr;
    Release(KEY_RETURN);
    EXPECT_EQ(DialogsShown(), 1u);
    Draw();
    EXPECT_NE(graphics.FindText("Next"), nullptr);
    EXPECT_EQ(graphics.FindText("First"), nullptr);
    // The second box was given null handlers, and its button still closes it.
    Release(KEY_RETURN);
    EXPECT_EQ(DialogsShown(), 0u);
}

TEST_F(GWMessageBoxTest, AHandlerForAButtonTheBoxLacksIsNeverKept)
{
    RefPtr<LoggingHandler> cancel = Handler("cancel");
    GWMessageBox::Show(&app, "Note", MESSAGE, 1, nullptr, cancel.Get());
    // `Retain` returns the new count, so 2 means there was one reference before the call. The
    // release after it restores the balance.
    EXPECT_EQ(cancel->Retain(), 2);  // only this test holds it
    cancel->Release();
    // Escape has no button here, so the box stays and the recorder hears nothing. Return then
    // closes it through "Ok", and the log stays empty because no handler was given for that
    // button.
    Release(KEY_ESCAPE);
    Release(KEY_RETURN);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(DialogsShown(), 0u);
}

}  // namespace
