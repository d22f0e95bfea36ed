#include "gw/GWMessageBox.h"

#include <functional>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "gw/GWTestDoubles.h"

namespace {

// "Hello there" in the fake font: 77 by 13. Buttons are their caption's
// width (7 per byte) plus two 9-pixel caps wide and 24 high.
const char* const MESSAGE = "Hello there";

class GWMessageBoxTest : public ::testing::Test, protected WidgetFixture {
protected:
    GWMessageBoxTest()
    {
        theme->AddDialogImages();
        app.PushInputHandler(MakeRef<BelowRecorder>(&log).Get());
    }

    size_t DialogsShown() { return app.GetStacks().GetDrawHandlers().size(); }
    void Draw()
    {
        graphics.Clear();
        app.GetStacks().DispatchRepaint(&app, &graphics);
    }
    void Release(KeyCode key) { app.GetStacks().DispatchKeyReleased(&app, key, 0, KEYMOD_NONE); }
    // The left edges of the drawn buttons: the first end cap of each.
    std::vector<float> ButtonLefts() const
    {
        std::vector<float> lefts;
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
    struct Case {
        unsigned int flags;
        std::vector<std::string> captions;
        std::vector<float> buttonsX;  // from the first button's left edge
        float messageX;               // the row's width with its last gap, halved, minus 38.5
        EventLog returnThenEscape;
    } const cases[] = {
        {1, {"Ok"}, {0}, 18 - 38.5f, {"ok click 1", "below released 27"}},
        {7, {"Yes", "No"}, {0, 44}, 40 - 38.5f, {"ok click 1", "cancel click 1"}},
        {3, {"Ok", "Cancel"}, {0, 37}, 51 - 38.5f, {"ok click 1", "cancel click 1"}},
        {2, {"Cancel"}, {0}, 32 - 38.5f, {"below released 13", "cancel click 1"}},
        {6, {"No"}, {0}, 18 - 38.5f, {"below released 13", "cancel click 1"}},
        // No button asked for: one "Ok", so the box can be closed.
        {0, {"Ok"}, {0}, 18 - 38.5f, {"ok click 1", "below released 27"}},
        {4, {"Yes"}, {0}, 22 - 38.5f, {"ok click 1", "below released 27"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        GWMessageBox box(&app, "Note", MESSAGE, c.flags);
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
            EXPECT_GT(caption->screen.left, lefts[i]);
        }
        const DrawRecord* message = graphics.FindText(MESSAGE);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->screen.left - lefts[0], c.messageX);
        EXPECT_EQ(graphics.DrawsOf(theme->GetThemeImage(247))[0].screen.top - message->screen.top, 23 - 5);
        EXPECT_EQ(message->color, Color::Black);
        EXPECT_EQ(message->FontName(), "VeraBd.ttf 12");
        ASSERT_NE(graphics.FindText("Note"), nullptr);

        // Return clicks the first button and Escape the second; a key
        // without a button goes on to the screen below.
        log.clear();
        box.Hide();
        box.Show();
        Release(KEY_RETURN);
        box.Show();
        Release(KEY_ESCAPE);
        EXPECT_EQ(log, c.returnThenEscape);
    }
}

TEST_F(GWMessageBoxTest, ATitleWiderThanTheContentWidensTheFrame)
{
    GWMessageBox box(&app, "A title of thirty characters..", MESSAGE, 1);
    box.Show();
    Draw();
    std::vector<DrawRecord> middle = graphics.DrawsOf(theme->GetThemeImage(280));
    ASSERT_EQ(middle.size(), 1u);
    EXPECT_EQ(middle[0].size.width, 210);
}

TEST_F(GWMessageBoxTest, ShowAndHideAreIdempotentAndLendOutOneCaptureLevel)
{
    app.CaptureMouse(true);  // during play
    auto box = std::make_unique<GWMessageBox>(&app, "Note", MESSAGE, 1);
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
        EXPECT_EQ(app.GetStacks().GetInputHandlers().size(), step.dialogs + 1);
        EXPECT_EQ(app.IsMouseCaptured(), step.captured);
        EXPECT_EQ(app.GetCaptureCount(), step.captured ? 1 : 0);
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
        app.CaptureMouse(true);
        log.clear();
        RefPtr<LoggingHandler> yes = Handler("yes");
        RefPtr<LoggingHandler> no = Handler("no");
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
        yes = nullptr;
        no = nullptr;  // the buttons hold them now
        int repaints = app.GetRepaintCount();

        Release(c.key);
        // The answer once; then the box is gone, and both handlers with it.
        ASSERT_EQ(log.size(), 3u);
        EXPECT_EQ(log[0], std::string(c.answer) + " click 1");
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
    log.clear();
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
    float top = graphics.DrawsOf(theme->GetThemeImage(247))[0].screen.top;
    HandlerStacks& stacks = app.GetStacks();
    log.clear();
    // A press beside the buttons is swallowed, not clicked.
    stacks.DispatchMouseMoved(&app, 5, 5, 0, 0);
    stacks.DispatchMousePressed(&app, MOUSE_LEFT, KEYMOD_NONE);
    stacks.DispatchMouseReleased(&app, MOUSE_LEFT, KEYMOD_NONE);
    EXPECT_TRUE(log.empty());

    stacks.DispatchMouseMoved(&app, static_cast<int>(lefts[1]) + 5, static_cast<int>(top) + 5, 0, 0);
    stacks.DispatchMousePressed(&app, MOUSE_LEFT, KEYMOD_NONE);
    stacks.DispatchMouseReleased(&app, MOUSE_LEFT, KEYMOD_NONE);
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(EventLog(log.begin(), log.begin() + 4), (EventLog{"no over", "no press 1", "no release 1", "no click 1"}));
    EXPECT_EQ(std::set<std::string>(log.begin() + 4, log.end()),
              (std::set<std::string>{"yes handler destroyed", "no handler destroyed"}));
    EXPECT_EQ(DialogsShown(), 0u);

    log.clear();
    stacks.DispatchMousePressed(&app, MOUSE_LEFT, KEYMOD_NONE);
    EXPECT_EQ(log, (EventLog{"below mouse"}));
}

TEST_F(GWMessageBoxTest, TheCallersHandlerMayShowTheNextBox)
{
    RefPtr<LoggingHandler> ok = Handler("ok");
    ok->then = [&](const std::string&) { GWMessageBox::Show(&app, "Next", "And another thing", 1, nullptr, nullptr); };
    GWMessageBox::Show(&app, "First", MESSAGE, 1, ok.Get(), nullptr);
    ok = nullptr;
    Release(KEY_RETURN);
    EXPECT_EQ(DialogsShown(), 1u);
    Draw();
    EXPECT_NE(graphics.FindText("Next"), nullptr);
    EXPECT_EQ(graphics.FindText("First"), nullptr);
    Release(KEY_RETURN);
    EXPECT_EQ(DialogsShown(), 0u);
}

TEST_F(GWMessageBoxTest, AHandlerForAButtonTheBoxLacksIsNeverKept)
{
    RefPtr<LoggingHandler> cancel = Handler("cancel");
    GWMessageBox::Show(&app, "Note", MESSAGE, 1, nullptr, cancel.Get());
    EXPECT_EQ(cancel->Retain(), 2);  // only this test holds it
    cancel->Release();
    Release(KEY_ESCAPE);
    Release(KEY_RETURN);
    EXPECT_EQ(log, (EventLog{"below released 27"}));
    EXPECT_EQ(DialogsShown(), 0u);
}

}  // namespace
