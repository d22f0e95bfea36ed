/*
 * Checks GWDialog through what it draws and what its controls write to a log, with test doubles in
 * place of the theme, the graphics and the application. A test builds a dialog, adds TestControls,
 * and then either calls OnDraw and OnMouseMoved on it directly or pushes it on the application's
 * handler stacks and dispatches events there. Results are read back from graphics.draws and from
 * the event log the doubles share, which is cleared where earlier steps have left records in it.
 * Tests that push handlers leave the stacks empty again.
 */
#include "gw/GWDialog.h"

#include <gtest/gtest.h>

#include "gw/GWTestDoubles.h"
#include "gw/GWTextBox.h"

namespace {

// Border widths of the frame round the content. The expected rectangles below give 338 - 326 = 12
// for the left and 268 - 232 = 36 for the top.
const float ML = FakeTheme::DIALOG_LEFT;
const float MT = FakeTheme::DIALOG_TOP;
const float MR = FakeTheme::DIALOG_RIGHT;
const float MB = FakeTheme::DIALOG_BOTTOM;

class GWDialogTest : public ::testing::Test, protected WidgetFixture {
protected:
    // The frame images have to be in the theme before a dialog is built and drawn: without loaded
    // images the frame has no borders, and every expected frame corner would shift.
    GWDialogTest() { theme->AddDialogImages(); }

    RefPtr<GWDialog> MakeDialog() { return MakeRef<GWDialog>(theme.Get(), &graphics); }
    // The control logs under this name, even its own destruction ("cancel destroyed"), so controls
    // of one test need different names to be told apart.
    RefPtr<TestControl> MakeControl(const std::string& name, Vec3 position, Size size)
    {
        return MakeRef<TestControl>(&log, name, position, size);
    }
    // Shows the dialog over a screen that records the keys it gets.
    void Show(GWDialog* dialog)
    {
        // Pushed first, so it stands beneath the dialog and hears only what the dialog lets
        // through. The temporary reference ends with this statement, so the stack's own reference
        // is what keeps the recorder alive.
        app.PushInputHandler(MakeRef<BelowRecorder>(&log).Get());
        app.PushDrawHandler(dialog);
        app.PushInputHandler(dialog);
    }
    // Sends the character 0 with the key, so it suits keys that act by their code, such as Return.
    // A test that wants text typed dispatches the press itself with a character.
    void PressAndRelease(KeyCode key)
    {
        app.GetStacks().DispatchKeyPressed(&app, key, 0, KEYMOD_NONE);
        app.GetStacks().DispatchKeyReleased(&app, key, 0, KEYMOD_NONE);
    }
    // The result points into graphics.draws, so it has to be used before the next draw or Clear.
    // It is null when nothing was drawn with that image.
    const DrawRecord* FirstDrawOf(const std::string& name)
    {
        for (const DrawRecord& draw : graphics.draws) {
            if (draw.ImageName() == name) {
                return &draw;
            }
        }
        return nullptr;
    }
};

// Follows one layout through three steps that must agree: the content rectangle, the drawing, and
// the mouse. Taking the offset from a screen point gives the control's own point: 360 - 350 = 10
// and 290 - 283 = 7.
TEST_F(GWDialogTest, ContentIsCentredAndTheMouseMappedIntoTheControlsCoordinates)
{
    struct Control {
        Vec3 position;
        Size size;
    };
    struct Case {
        const char* name;
        std::vector<Control> controls;
        const char* title;
        // In the coordinates the controls were given, with the margin and any room for the title
        // added, so left and top are negative here.
        Rect content;
        // Where the controls' origin lands on the screen. A 100 by 40 content centred on (400,
        // 300) gives 400 - 50 = 350 and 300 - 20 + 3 = 283. The extra 3 lowers the controls only;
        // frameTop is reckoned without it, 280 - 12 = 268 less the border.
        Vec3 offset;
        float frameLeft;       // the frame's top-left corner on the screen
        float frameTop;
        // Differs from the offset where the offset has a fraction: 349.5 is drawn at 349.
        Vec3 firstDrawn;       // where the first control is drawn
        int mouseX, mouseY;    // a point over the first control
        // The logged point is a whole number: in the half pixel case 360 - 349.5 = 10.5 is heard
        // as 10.
        std::string moved;     // what that control hears
    } const cases[] = {
        // The content keeps a margin of 12 on every side.
        {"one control", {{Vec3(0, 0, 0), Size(100, 40)}}, "", Rect(-12, -12, 112, 52), Vec3(350, 283, 0),
         338 - ML, 268 - MT, Vec3(350, 283, 0), 360, 290, "c0 moved 10 7"},
        // A label centred over narrower buttons starts left of them; the
        // whole stays centred.
        {"negative x", {{Vec3(-50, 0, 0), Size(60, 20)}, {Vec3(0, 30, 0), Size(100, 20)}}, "",
         Rect(-62, -12, 112, 62), Vec3(375, 278, 0), 313 - ML, 263 - MT, Vec3(325, 278, 0), 330, 283, "c0 moved 5 5"},
        // 20 characters of 7 pixels and the margins: 164 wide, 40 more than
        // the content, which grows by 20 on each side and stays centred.
        {"wide title", {{Vec3(0, 0, 0), Size(100, 40)}}, "A rather long title.", Rect(-32, -12, 132, 52),
         Vec3(350, 283, 0), 318 - ML, 268 - MT, Vec3(350, 283, 0), 360, 290, "c0 moved 10 7"},
        // Odd width: the frame truncates to 349, the mouse keeps 349.5.
        {"half pixel", {{Vec3(0, 0, 0), Size(101, 40)}}, "", Rect(-12, -12, 113, 52), Vec3(349.5f, 283, 0),
         337 - ML, 268 - MT, Vec3(349, 283, 0), 360, 290, "c0 moved 10 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The dialog of the previous pass has gone by now, and its controls logged their
        // destruction on the way. Without this the exact comparison of the log below would fail
        // from the second case on.
        log.clear();
        graphics.Clear();
        RefPtr<GWDialog> dialog = MakeDialog();
        for (size_t i = 0; i < c.controls.size(); ++i) {
            dialog->AddControl(
                MakeControl("c" + std::to_string(i), c.controls[i].position, c.controls[i].size).Get());
        }
        dialog->SetTitle(c.title);
        EXPECT_EQ(dialog->GetContentRect(), c.content);
        EXPECT_EQ(dialog->GetContentOffset(), c.offset);

        dialog->OnDraw(&app, &graphics);
        const DrawRecord* corner = FirstDrawOf("dialog_topleft");
        // Stops the test here, since the next lines read through the pointer.
        ASSERT_NE(corner, nullptr);
        EXPECT_EQ(corner->screen.left, c.frameLeft);
        EXPECT_EQ(corner->screen.top, c.frameTop);
        std::vector<DrawRecord> rects;
        // The frame is made of images and each TestControl draws one rectangle, so picking out the
        // rectangles leaves just the controls.
        for (const DrawRecord& draw : graphics.draws) {
            if (draw.kind == DrawRecord::RECT) {
                rects.push_back(draw);
            }
        }
        ASSERT_EQ(rects.size(), c.controls.size());  // oldest first: c0
        EXPECT_EQ(rects[0].screen.left, c.firstDrawn.x);
        EXPECT_EQ(rects[0].screen.top, c.firstDrawn.y);

        dialog->OnMouseMoved(&app, c.mouseX, c.mouseY, 0, 0);
        EXPECT_EQ(log, (EventLog{"c0 over", c.moved}));
        dialog->OnMouseMoved(&app, 0, 0, 0, 0);  // lets go of the control before it goes
    }
}

// The order is part of the result, because later draws cover earlier ones: the frame must lie
// under the title, and the white copy of the title under the black one.
TEST_F(GWDialogTest, DrawsTheNinePiecesThenTheTitleWhiteThenBlackThenTheControls)
{
    RefPtr<GWDialog> dialog = MakeDialog();
    dialog->AddControl(MakeControl("c", Vec3(0, 0, 0), Size(100, 40)).Get());
    dialog->SetTitle("Hi");
    EXPECT_FALSE(dialog->OnDraw(&app, &graphics));

    // The frame's top-left corner is at (326, 232); the content is 100 by 40
    // with 12 round it, drawn 3 low, so the face is 124 by 67.
    struct Piece {
        std::string image;
        DrawRecord::Kind kind;
        Rect screen;
    } const pieces[] = {
        {"dialog_topleft", DrawRecord::IMAGE, Rect(326, 232, 338, 268)},
        {"dialog_topmid", DrawRecord::IMAGE_TILED, Rect(338, 232, 462, 268)},
        {"dialog_topright", DrawRecord::IMAGE, Rect(462, 232, 476, 268)},
        {"dialog_midleft", DrawRecord::IMAGE_TILED, Rect(326, 268, 338, 335)},
        {"dialog_mid", DrawRecord::IMAGE_TILED, Rect(338, 268, 462, 335)},
        {"dialog_midright", DrawRecord::IMAGE_TILED, Rect(462, 268, 462 + MR, 335)},
        {"dialog_botleft", DrawRecord::IMAGE, Rect(326, 335, 338, 335 + MB)},
        {"dialog_botmid", DrawRecord::IMAGE_TILED, Rect(338, 335, 462, 335 + MB)},
        {"dialog_botright", DrawRecord::IMAGE, Rect(462, 335, 462 + MR, 335 + MB)},
    };
    // Nine pieces, two copies of the title and one control. It has to be an assertion that stops,
    // as the indexes up to 11 below depend on it.
    ASSERT_EQ(graphics.draws.size(), 12u);
    for (size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(pieces[i].image);
        const DrawRecord& draw = graphics.draws[i];
        EXPECT_EQ(draw.ImageName(), pieces[i].image);
        EXPECT_EQ(draw.kind, pieces[i].kind);
        EXPECT_EQ(draw.screen, pieces[i].screen);
        EXPECT_EQ(draw.flip, Graphics::FLIP_NONE);
        EXPECT_EQ(draw.color, Color::White);
    }
    // "Hi" is 14 wide: x = 12 + 62 - 7 from the frame's left, 14 below its top.
    const DrawRecord& shadow = graphics.draws[9];
    const DrawRecord& title = graphics.draws[10];
    EXPECT_EQ(shadow.text, "Hi");
    EXPECT_EQ(shadow.color, Color::White);
    EXPECT_EQ(shadow.screen.left, 394);
    EXPECT_EQ(shadow.screen.top, 247);
    EXPECT_EQ(title.text, "Hi");
    EXPECT_EQ(title.color, Color::Black);
    EXPECT_EQ(title.screen.left, 393);
    EXPECT_EQ(title.screen.top, 246);
    EXPECT_EQ(title.FontName(), "VeraBd.ttf 14");
    EXPECT_EQ(graphics.draws[11].kind, DrawRecord::RECT);
    // A push left on the graphics would carry over into whatever is drawn after the dialog.
    EXPECT_EQ(graphics.GetPushDepth(), 0u);
}

// The recorder beneath the dialog would log a key that got past, so an empty list of heard events
// proves two things: no control was clicked, and the dialog kept the key although it had no use
// for it.
TEST_F(GWDialogTest, ReturnAndEscapeClickTheirControlsOnReleaseAndNoKeyGetsPast)
{
    struct Case {
        const char* name;
        bool returnControl;
        bool escapeControl;
        KeyCode key;
        EventLog heard;
    } const cases[] = {
        {"Return", true, true, KEY_RETURN, {"ok click 1"}},
        {"Escape", true, true, KEY_ESCAPE, {"cancel click 1"}},
        {"Return without its control", false, true, KEY_RETURN, {}},
        {"Escape without its control", true, false, KEY_ESCAPE, {}},
        {"another key", true, true, KEY_A, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<GWDialog> dialog = MakeDialog();
        RefPtr<TestControl> ok = MakeControl("ok", Vec3(0, 0, 0), Size(40, 20));
        RefPtr<TestControl> cancel = MakeControl("cancel", Vec3(50, 0, 0), Size(40, 20));
        if (c.returnControl) {
            dialog->AddControl(ok.Get(), ACCELERATOR_RETURN);
        }
        if (c.escapeControl) {
            dialog->AddControl(cancel.Get(), ACCELERATOR_ESCAPE);
        }
        Show(dialog.Get());
        // Drops what the controls of the previous pass logged when they were destroyed.
        log.clear();
        PressAndRelease(c.key);
        EXPECT_EQ(log, c.heard);
        // The stacks would otherwise keep this pass's dialog and recorder under those of the next
        // one.
        app.GetStacks().Clear();
    }
}

// A dialog opened over one whose text box has the keyboard: the box's
// handler stands below the new dialog, which keeps every key from it.
TEST_F(GWDialogTest, ADialogInFrontKeepsEveryKeyFromTheTextBoxItCovers)
{
    RefPtr<GWDialog> covered = MakeDialog();
    RefPtr<GWTextBox> box = MakeRef<GWTextBox>(theme.Get(), font.Get());
    box->SetSize(Size(100, 0));
    covered->AddControl(box.Get());
    RefPtr<TestControl> use = MakeControl("use", Vec3(0, 40, 0), Size(40, 20));
    covered->AddControl(use.Get(), ACCELERATOR_RETURN);
    Show(covered.Get());
    // Must come before the second dialog is pushed. Handlers pushed later are asked first, so
    // focusing afterwards would put the box's handler in front of that dialog and the key would be
    // typed.
    box->Focus(&app);

    RefPtr<GWDialog> front = MakeDialog();
    front->AddControl(MakeControl("front", Vec3(0, 0, 0), Size(40, 20)).Get());
    app.PushDrawHandler(front.Get());
    app.PushInputHandler(front.Get());
    log.clear();
    app.GetStacks().DispatchKeyPressed(&app, KEY_A, 'a', KEYMOD_NONE);
    app.GetStacks().DispatchKeyReleased(&app, KEY_A, 0, KEYMOD_NONE);
    PressAndRelease(KEY_RETURN);
    EXPECT_EQ(std::string(box->GetText().GetText()), "");
    EXPECT_TRUE(box->IsFocused());
    EXPECT_TRUE(log.empty());

    // Once it has gone the box types again, and Return reaches its dialog.
    app.RemoveInputHandler(front.Get());
    app.RemoveDrawHandler(front.Get());
    app.GetStacks().DispatchKeyPressed(&app, KEY_A, 'a', KEYMOD_NONE);
    app.GetStacks().DispatchKeyReleased(&app, KEY_A, 0, KEYMOD_NONE);
    // The focused box lets Return through to the dialog beneath it, where the release clicks
    // "use". The recorder at the bottom still hears nothing.
    PressAndRelease(KEY_RETURN);
    EXPECT_EQ(std::string(box->GetText().GetText()), "a");
    EXPECT_EQ(log, (EventLog{"use click 1"}));
    app.GetStacks().Clear();
}

// No press is dispatched at all: a release alone is enough for a click. Two releases give two
// clicks, and both go to the control added last for Escape, even though it is hidden.
TEST_F(GWDialogTest, EachEscapeReleaseClicksOnceWhereverThePressWentEvenOnAHiddenControl)
{
    RefPtr<GWDialog> dialog = MakeDialog();
    RefPtr<TestControl> first = MakeControl("first", Vec3(0, 0, 0), Size(40, 20));
    RefPtr<TestControl> second = MakeControl("second", Vec3(50, 0, 0), Size(40, 20));
    dialog->AddControl(first.Get(), ACCELERATOR_ESCAPE);
    dialog->AddControl(second.Get(), ACCELERATOR_ESCAPE);  // takes the slot
    second->SetVisible(false);
    Show(dialog.Get());
    log.clear();
    app.GetStacks().DispatchKeyReleased(&app, KEY_ESCAPE, 0, KEYMOD_NONE);
    app.GetStacks().DispatchKeyReleased(&app, KEY_ESCAPE, 0, KEYMOD_NONE);
    EXPECT_EQ(log, (EventLog{"second click 1", "second click 1"}));
    app.GetStacks().Clear();
}

TEST_F(GWDialogTest, NoMouseEventGetsPastIt)
{
    RefPtr<GWDialog> dialog = MakeDialog();
    dialog->AddControl(MakeControl("c", Vec3(0, 0, 0), Size(40, 20)).Get());
    Show(dialog.Get());
    log.clear();
    // The point (5, 5) is far outside the frame, so the control hears nothing, yet each dispatch
    // returns true: the dialog takes the event wherever the pointer is.
    EXPECT_TRUE(app.GetStacks().DispatchMouseMoved(&app, 5, 5, 0, 0));
    EXPECT_TRUE(app.GetStacks().DispatchMousePressed(&app, MOUSE_LEFT, KEYMOD_NONE));
    EXPECT_TRUE(app.GetStacks().DispatchMouseReleased(&app, MOUSE_LEFT, KEYMOD_NONE));
    EXPECT_TRUE(log.empty());
    app.GetStacks().Clear();
}

// The handler removes the dialog from both stacks while the dialog is still handling the key.
// After the references below are dropped, the stacks are its last owners, so the dispatch itself
// has to keep it alive until it returns.
TEST_F(GWDialogTest, AnEscapeHandlerMayHideAndDropTheDialog)
{
    RefPtr<GWDialog> dialog = MakeDialog();
    RefPtr<TestControl> cancel = MakeControl("cancel", Vec3(0, 0, 0), Size(40, 20));
    RefPtr<LoggingHandler> handler = MakeRef<LoggingHandler>(&log, "answer");
    // The lambda needs a pointer that outlasts the reset of the RefPtr below, and a raw one adds
    // no reference that would keep the dialog alive.
    GWDialog* shown = dialog.Get();
    handler->then = [&](const std::string&) {
        app.RemoveInputHandler(shown);
        app.RemoveDrawHandler(shown);
    };
    cancel->AddEventHandler(handler.Get());
    dialog->AddControl(cancel.Get(), ACCELERATOR_ESCAPE);
    app.PushDrawHandler(shown);
    app.PushInputHandler(shown);
    // From here the control lives through the dialog alone and the handler through the control,
    // which is why the log ends with "cancel destroyed" followed by the handler.
    dialog = nullptr;
    cancel = nullptr;
    handler = nullptr;
    log.clear();
    EXPECT_TRUE(app.GetStacks().DispatchKeyReleased(&app, KEY_ESCAPE, 0, KEYMOD_NONE));
    // Everything lived until the key's dispatch was over.
    EXPECT_EQ(log, (EventLog{"cancel click 1", "answer click 1", "cancel destroyed", "answer handler destroyed"}));
    EXPECT_TRUE(app.GetStacks().GetInputHandlers().empty());
}

// The images count as not loaded both while the dialog is built and while it is drawn; they are
// switched on just for adding the control. The layout of the content stays the same as with a
// frame, so the control is still at (350, 283).
TEST_F(GWDialogTest, FrameImagesThatAreNotLoadedGiveNoBordersAndDrawNothing)
{
    theme->SetLoaded(false);
    RefPtr<GWDialog> dialog = MakeDialog();
    theme->SetLoaded(true);
    dialog->AddControl(MakeControl("c", Vec3(0, 0, 0), Size(100, 40)).Get());
    theme->SetLoaded(false);
    dialog->OnDraw(&app, &graphics);
    ASSERT_EQ(graphics.draws.size(), 3u);  // the title twice, the control
    EXPECT_EQ(graphics.draws[1].screen.left, 400);  // an empty title over the content's middle
    EXPECT_EQ(graphics.draws[1].screen.top, 268 + 14);  // the margin above the control
    EXPECT_EQ(graphics.draws[2].screen.left, 350);
    EXPECT_EQ(graphics.draws[2].screen.top, 283);
}

}  // namespace
