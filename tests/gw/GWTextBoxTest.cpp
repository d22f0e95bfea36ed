/*
 * Exercises the text box from the keyboard, the mouse and direct calls, with input sent through
 * the application's handler stacks. Focusing the box puts an input handler on top of the stack,
 * and a held key adds an update handler that repeats it, so many tests check what is registered as
 * well as the text. A recorder sits at the bottom of the stack and shows which events the box lets
 * through. The widget's own events go to a separate log, and the caret and the scrolling are read
 * from recorded draws.
 */
#include "gw/GWTextBox.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "app/InputHandler.h"
#include "gw/GWDialog.h"
#include "gw/GWTestDoubles.h"

namespace {

// These are the ASCII codes, so a plain character can serve as its own key code, as Type does.
// KEY_B is 'b', which the log of the handler below shows as 98.
const KeyCode KEY_BACKSPACE = 8;
const KeyCode KEY_RETURN = 13;
const KeyCode KEY_TAB = 9;
const KeyCode KEY_DELETE = 127;
const KeyCode KEY_B = 98;

// Counts what reaches it from below the text box's focus handler.
class BelowHandler final : public InputHandler {
public:
    // Returning true takes the event, so a dispatch that ends here reports it as handled.
    bool OnKeyPressed(Application*, KeyCode key, char, KeyModifier) override
    {
        log.push_back("press " + std::to_string(key));
        return true;
    }
    bool OnKeyReleased(Application*, KeyCode key, char, KeyModifier) override
    {
        log.push_back("release " + std::to_string(key));
        return true;
    }
    bool OnMousePressed(Application*, MouseButton, KeyModifier) override
    {
        log.push_back("mouse press");
        return true;
    }
    // Kept apart from the fixture's log, so what passes the box and what the box announces can be
    // checked separately.
    EventLog log;
};

class GWTextBoxTest : public ::testing::Test, protected WidgetFixture {
protected:
    GWTextBoxTest()
    {
        // The images go into the theme before the box is built from it.
        theme->SetImage(261, edge.Get());
        theme->SetImage(262, middle.Get());
        box = MakeRef<GWTextBox>(theme.Get(), font.Get());
        box->SetPosition(Vec3(100, 50, 0));
        // The height of 999 is deliberately absurd: the box takes its height from the middle
        // image, 40, and keeps only the width.
        box->SetSize(Size(200, 999));
        changes = MakeRef<LoggingHandler>(&log, "box");
        box->AddEventHandler(changes.Get());
        // Pushed before any test focuses the box, so the box's focus handler always lands above
        // it.
        app.PushInputHandler(below.Get());
    }

    int ChangeCount() const
    {
        // Whole lines are compared, since clicks and other events share this log.
        int count = 0;
        for (const std::string& line : log) {
            count += line == "box changed" ? 1 : 0;
        }
        return count;
    }
    void Press(KeyCode key, char character, KeyModifier modifiers = KEYMOD_NONE)
    {
        // Goes to the stacks, not to the box, so without focus the key ends up at the handler
        // below.
        app.GetStacks().DispatchKeyPressed(&app, key, character, modifiers);
    }
    bool Release(KeyCode key, KeyModifier modifiers = KEYMOD_NONE)
    {
        return app.GetStacks().DispatchKeyReleased(&app, key, 0, modifiers);
    }
    void Type(const std::string& text)
    {
        // The release after each press leaves no key held, so no repeat can add characters to the
        // typed text.
        for (char c : text) {
            Press(c, c);
            Release(c);
        }
    }
    // Stands for "a key is repeating" in these tests, where a held key is what registers an update
    // handler.
    bool HasUpdateHandler() { return !app.GetStacks().GetUpdateHandlers().empty(); }
    // The caret bar's left edge on the logical screen, or -1 when not drawn.
    float CaretLeft()
    {
        // The records of this draw stay in place afterwards, and a caller may go on to read the
        // text's position from them.
        graphics.Clear();
        // Where a panel draws it: translated to its position.
        graphics.PushTransform();
        // Positions on the screen therefore include the box's left edge at 100, which also keeps a
        // real caret from being mistaken for -1.
        graphics.Translate(box->GetPosition());
        box->Draw(&app, &graphics);
        graphics.PopTransform();
        // Relies on the caret being the only plain rectangle the box draws.
        for (const DrawRecord& draw : graphics.draws) {
            if (draw.kind == DrawRecord::RECT) {
                return draw.screen.left;
            }
        }
        return -1;
    }

    // First, so it outlives the handlers that log into it.
    EventLog log;
    RefPtr<FakeImage> edge = MakeRef<FakeImage>("edge", 12, 40);
    RefPtr<FakeImage> middle = MakeRef<FakeImage>("middle", 8, 40);
    RefPtr<GWTextBox> box;
    RefPtr<LoggingHandler> changes;
    RefPtr<BelowHandler> below = MakeRef<BelowHandler>();
};

// One key press: the text and the caret before it, what is sent, and the state after it. The two
// counts cover the press alone, not the setup or the release.
struct EditCase {
    const char* name;
    const char* text;
    unsigned caret;
    KeyCode key;
    char character;
    const char* expectedText;
    unsigned expectedCaret;
    int expectedChanges;
    int expectedRepaints;
};

TEST_F(GWTextBoxTest, KeysEditTheTextAtTheCaretAndAnnounceOnlyRealEdits)
{
    // An editing key with nothing to do still asks for one repaint, but a change is announced only
    // when the text differs. "letter inside" sends KEY_B with 'x' and gets an 'x', so the
    // character is inserted and not the key.
    const EditCase cases[] = {
        {"backspace on empty", "", 0, KEY_BACKSPACE, 8, "", 0, 0, 1},
        {"delete on empty", "", 0, KEY_DELETE, 127, "", 0, 0, 1},
        {"left on empty", "", 0, KEY_LEFT, 0, "", 0, 0, 1},
        {"right on empty", "", 0, KEY_RIGHT, 0, "", 0, 0, 1},
        {"backspace inside", "abc", 1, KEY_BACKSPACE, 8, "bc", 0, 1, 1},
        {"delete inside", "abc", 1, KEY_DELETE, 127, "ac", 1, 1, 1},
        {"backspace at start", "abc", 0, KEY_BACKSPACE, 8, "abc", 0, 0, 1},
        {"delete at end", "abc", 3, KEY_DELETE, 127, "abc", 3, 0, 1},
        {"letter inside", "abc", 1, KEY_B, 'x', "axbc", 2, 1, 1},
        {"left", "abc", 2, KEY_LEFT, 0, "abc", 1, 0, 1},
        {"right at end", "abc", 3, KEY_RIGHT, 0, "abc", 3, 0, 1},
        {"tab has no printable character", "abc", 3, KEY_TAB, '\t', "abc", 3, 0, 0},
        {"key without character", "abc", 3, 304, 0, "abc", 3, 0, 0},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        box->SetText(c.text);
        // SetText leaves the caret at the end, so it is walked back: for "abc" and a wanted caret
        // of 1 it goes from 3 to 2 to 1.
        for (unsigned i = box->GetCaret(); i > c.caret; --i) {
            box->MoveCursorLeft(&app);
        }
        box->Focus(&app);
        // Emptied, and the repaints sampled, after the focus, so that the setup is not counted.
        log.clear();
        int repaints = app.GetRepaintCount();
        Press(c.key, c.character);
        EXPECT_STREQ(box->GetText().GetText(), c.expectedText);
        EXPECT_EQ(box->GetCaret(), c.expectedCaret);
        EXPECT_EQ(ChangeCount(), c.expectedChanges);
        EXPECT_EQ(app.GetRepaintCount() - repaints, c.expectedRepaints);
        Release(c.key);
        // Takes the focus handler off again, so the next case starts from the same stack.
        box->LostFocus(&app);
    }
    EXPECT_TRUE(below->log.empty()) << "a focused box lets no key press through";
}

TEST_F(GWTextBoxTest, AHeldKeyActsOnThePressThenAt540MsAndEvery40MsCatchingUpOnLateUpdates)
{
    box->Focus(&app);
    Press(KEY_B, 'b');
    EXPECT_EQ(box->GetText(), SString("b"));
    const struct {
        unsigned at;
        const char* text;
    } steps[] = {
        {499, "b"}, {539, "b"}, {540, "bb"}, {579, "bb"}, {580, "bbb"}, {700, "bbbbbb"}, {739, "bbbbbb"},
        {740, "bbbbbbb"},
    };
    // After 540 the repeats fall due at 580, 620, 660 and 700. The jump from 580 to 700 covers
    // three of them in one update, which takes the text from three letters to six, and the next is
    // due at 740.
    for (const auto& step : steps) {
        app.SetTime(step.at);
        app.RunUpdates();
        EXPECT_EQ(box->GetText(), SString(step.text)) << "at " << step.at;
    }

    // Releasing any key, even another one, ends the repeat.
    Release(KEY_LEFT);
    EXPECT_FALSE(HasUpdateHandler());
    // Far past many repeat times, so a repeat left running would show in the text.
    app.SetTime(2000);
    app.RunUpdates();
    EXPECT_EQ(box->GetText(), SString("bbbbbbb"));
}

TEST_F(GWTextBoxTest, ASecondKeyPressedWhileTheFirstIsHeldRepeatsAlone)
{
    box->Focus(&app);
    Press(KEY_B, 'b');
    app.SetTime(300);
    Press('c', 'c');
    EXPECT_EQ(app.GetStacks().GetUpdateHandlers().size(), 1u);
    // The delay starts anew with the second key, at 300. A 'b' still repeating would have acted
    // from 540 on and put extra letters into "bcc".
    app.SetTime(300 + 540);
    app.RunUpdates();
    EXPECT_EQ(box->GetText(), SString("bcc"));
}

TEST_F(GWTextBoxTest, PasteInsertsThePrintableBytesOneByOneAtTheCaret)
{
    box->SetText("xy");
    // Puts the caret between 'x' and 'y'. The tab is dropped and three characters go in, so the
    // caret moves from 1 to 4 and three changes are announced.
    box->MoveCursorLeft(&app);
    log.clear();
    box->Paste(&app, "ab\tc");
    EXPECT_EQ(box->GetText(), SString("xabcy"));
    EXPECT_EQ(box->GetCaret(), 4u);
    EXPECT_EQ(ChangeCount(), 3);

    // The paste key itself does nothing on the press.
    box->Focus(&app);
    // With Ctrl or Meta held, the 'v' is neither typed nor set repeating.
    Press('v', 'v', KEYMOD_LCTRL);
    Press('v', 'v', KEYMOD_LMETA);
    EXPECT_EQ(box->GetText(), SString("xabcy"));
    EXPECT_FALSE(HasUpdateHandler());
}

TEST_F(GWTextBoxTest, TextStopsAtTheMaximumLengthWhetherTypedOrPasted)
{
    // The paste is cut at the limit, not refused as a whole.
    box->Paste(&app, SString(std::string(300, 'a').c_str()));
    EXPECT_EQ(box->GetText().GetLength(), GWTextBox::DEFAULT_MAX_LENGTH);
    // Emptied before the limit is lowered, so the test says nothing about a text already longer
    // than a new maximum.
    box->SetText("");
    box->SetMaxLength(3);
    box->Focus(&app);
    Type("abcd");
    EXPECT_EQ(box->GetText(), SString("abc"));
}

TEST_F(GWTextBoxTest, ReturnAndEscapeReleasesDropTheFocusAndPassOnToTheHandlerBelow)
{
    for (KeyCode key : {KEY_RETURN, KEY_ESCAPE}) {
        SCOPED_TRACE(key);
        below->log.clear();
        box->Focus(&app);
        Press(KEY_B, 'b');
        // The press is swallowed. It is the release that drops the focus and travels on.
        Press(key, static_cast<char>(key));
        EXPECT_TRUE(below->log.empty()) << "the press stays with the box";
        EXPECT_TRUE(Release(key));
        EXPECT_FALSE(box->IsFocused());
        EXPECT_EQ(below->log, (EventLog{"release " + std::to_string(key)}));
        // The repeat of a key still held ends with the focus.
        EXPECT_FALSE(HasUpdateHandler());
        EXPECT_EQ(CaretLeft(), -1) << "no caret without focus";
    }
}

TEST_F(GWTextBoxTest, ReturnInADialogDropsTheFocusAndClicksTheDialogsReturnControlOnce)
{
    RefPtr<GWDialog> dialog = MakeRef<GWDialog>(theme.Get(), &graphics);
    RefPtr<TestControl> ok = MakeRef<TestControl>(&log, "ok", Vec3(0, 60, 0), Size(40, 20));
    dialog->AddControl(box.Get());
    dialog->AddControl(ok.Get(), ACCELERATOR_RETURN);
    app.PushDrawHandler(dialog.Get());
    // The dialog goes onto the input stack before the box is focused, so the box sees the keys
    // first.
    app.PushInputHandler(dialog.Get());
    box->Focus(&app);
    Type("ab");
    log.clear();

    Press(KEY_RETURN, '\r');
    EXPECT_TRUE(log.empty()) << "the press stays with the box";
    // The dialog never saw the press, so the release that the box passes on must be enough to
    // click its return control, and the count below makes sure it does so just once.
    Release(KEY_RETURN);
    EXPECT_FALSE(box->IsFocused());
    EXPECT_EQ(std::count(log.begin(), log.end(), "ok click 1"), 1) << ::testing::PrintToString(log);
    EXPECT_EQ(box->GetText(), SString("ab"));
    // The stacks hold on to the dialog, and the application outlives this fixture's log. Left
    // registered, the dialog would keep "ok" alive until it logged its destruction into a log
    // already gone.
    app.RemoveInputHandler(dialog.Get());
    app.RemoveDrawHandler(dialog.Get());
}

TEST_F(GWTextBoxTest, APressOutsideTheBoxDropsTheFocusAndEveryPressGoesOn)
{
    // The box covers 100 to 300 across and 50 to 90 down with both ends included: (300, 90) keeps
    // the focus, while 301 or 91 loses it.
    const struct {
        int x;
        int y;
        bool keepsFocus;
    } presses[] = {
        {100, 50, true}, {300, 90, true}, {150, 70, true}, {99, 60, false}, {301, 60, false}, {150, 91, false},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(std::to_string(press.x) + "," + std::to_string(press.y));
        box->Focus(&app);
        below->log.clear();
        // A press carries no position, so the pointer is moved first.
        app.GetStacks().DispatchMouseMoved(&app, press.x, press.y, 0, 0);
        app.GetStacks().DispatchMousePressed(&app, MOUSE_LEFT, KEYMOD_NONE);
        EXPECT_EQ(box->IsFocused(), press.keepsFocus);
        EXPECT_EQ(below->log, (EventLog{"mouse press"}));
        // Also needed after the presses that keep the focus, so that each round starts unfocused.
        box->LostFocus(&app);
    }
}

TEST_F(GWTextBoxTest, ABoxThatKeepsItsFocusGivesItUpOnlyToItsOwner)
{
    box->SetKeepsFocus(true);
    box->Focus(&app);
    // (10, 10) is well outside the box, a press that would cost an ordinary box its focus.
    app.GetStacks().DispatchMouseMoved(&app, 10, 10, 0, 0);
    app.GetStacks().DispatchMousePressed(&app, MOUSE_LEFT, KEYMOD_NONE);
    EXPECT_TRUE(box->IsFocused()) << "a press outside";
    for (KeyCode key : {KEY_RETURN, KEY_ESCAPE}) {
        SCOPED_TRACE(key);
        below->log.clear();
        Press(key, static_cast<char>(key));
        Release(key);
        EXPECT_TRUE(box->IsFocused());
        EXPECT_EQ(below->log, (EventLog{"release " + std::to_string(key)})) << "the release still goes on";
    }
    // The box must still take keys after the ignored Return and Escape, not merely report that it
    // is focused.
    Type("b");
    EXPECT_EQ(box->GetText(), SString("b"));
    box->LostFocus(&app);
    EXPECT_FALSE(box->IsFocused());
}

TEST_F(GWTextBoxTest, TheTextScrollsToKeepTheCaretInsideTheFieldAndBackOnceItFits)
{
    EXPECT_EQ(box->GetSize().height, 40) << "the middle image's height, whatever was asked";
    box->Focus(&app);
    // 7 units per byte: the caret bar's left edge stands at 15 + 7 n inside
    // the box until 7 n + 10 passes the 170 units between the margins.
    Type(std::string(22, 'a'));
    // 7 * 22 + 10 = 164 fits into 170, so nothing is shifted and the bar stands at 269.
    EXPECT_EQ(CaretLeft(), 100 + 15 + 7 * 22);
    Type("aa");
    // With 24 letters 7 * 24 + 10 = 178, which is 8 too many. The text shifts left by 8 and the
    // bar goes from 283 to 275, so that its 10 units end at 285, the right margin.
    EXPECT_EQ(CaretLeft(), 100 + 200 - 25) << "the bar ends at the right margin";
    const DrawRecord* text = graphics.FindText(box->GetText());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->screen.left, 100 + 15 - (7 * 24 + 10 - 170));
    EXPECT_TRUE(text->clipped);
    // The clip is in the box's own coordinates, unlike the screen positions above. It is 170 wide,
    // the space between the margins.
    EXPECT_EQ(text->clip, Rect(15, 15, 185, 33));

    for (int i = 0; i < 3; ++i) {
        Press(KEY_LEFT, 0);
        Release(KEY_LEFT);
    }
    // At 21 letters 7 * 21 + 10 = 157 fits again. Had the shift of 8 stayed, the bar would stand
    // at 254 instead of 262.
    EXPECT_EQ(CaretLeft(), 100 + 15 + 7 * 21) << "back to no shift at once";
    // Transforms and clips pushed while drawing must be popped again, or they would carry over to
    // whatever is drawn next.
    EXPECT_EQ(graphics.GetPushDepth(), 0u);
}

TEST_F(GWTextBoxTest, TheFieldIsDrawnFromItsEndsAndTiledMiddleAndDrawsNothingWithoutItsImages)
{
    box->Draw(&app, &graphics);
    EXPECT_EQ(graphics.ImageNames(), (std::vector<std::string>{"edge", "edge", "middle"}));
    std::vector<DrawRecord> ends = graphics.DrawsOf(edge.Get());
    EXPECT_EQ(ends[1].local.left, 200 - 12);
    EXPECT_EQ(ends[1].flip, Graphics::FLIP_HORIZONTAL);
    // The middle fills what the two 12 wide ends leave, 12 to 188. It shows up as one record, not
    // as one per tile.
    EXPECT_EQ(graphics.DrawsOf(middle.Get())[0].local, Rect(12, 0, 188, 40));

    theme->SetLoaded(false);
    RefPtr<GWTextBox> unloaded = MakeRef<GWTextBox>(theme.Get(), font.Get());
    unloaded->SetSize(Size(200, 30));
    // Without a middle image there is nothing to take the height from, so the asked 30 becomes 0.
    EXPECT_EQ(unloaded->GetSize().height, 0);
    graphics.Clear();
    unloaded->Draw(&app, &graphics);
    EXPECT_TRUE(graphics.ImageNames().empty());
}

TEST_F(GWTextBoxTest, SetTextPutsTheCaretAtTheEndWithoutRepaintOrChange)
{
    int repaints = app.GetRepaintCount();
    // Text set by the program is not reported as an edit, so a caller that needs a repaint or a
    // change event has to see to it.
    box->SetText("abc");
    EXPECT_EQ(box->GetCaret(), 3u);
    EXPECT_EQ(app.GetRepaintCount(), repaints);
    EXPECT_EQ(ChangeCount(), 0);
}

TEST_F(GWTextBoxTest, AClickFocusesTheBoxOnceAndTellsTheHandlers)
{
    box->Click(&app, MOUSE_LEFT);
    box->Click(&app, MOUSE_LEFT);
    EXPECT_TRUE(box->IsFocused());
    // A second focus handler would remain on the stack after the first was removed, so focusing
    // again must add nothing.
    EXPECT_EQ(app.GetStacks().GetInputHandlers().size(), 2u) << "one focus handler above the one below";
    EXPECT_EQ(log, (EventLog{"box click 1", "box click 1"}));
}

TEST_F(GWTextBoxTest, ABoxDestroyedWhileFocusedAndRepeatingLeavesNothingRegistered)
{
    box->Focus(&app);
    Press(KEY_B, 'b');
    ASSERT_TRUE(HasUpdateHandler());
    // Drops the last reference while both handlers are registered, so the destructor has to take
    // them off. A handler left behind would refer to a box that is gone.
    box = nullptr;
    EXPECT_FALSE(HasUpdateHandler());
    EXPECT_EQ(app.GetStacks().GetInputHandlers().size(), 1u);
    Press(KEY_B, 'b');
    EXPECT_EQ(below->log, (EventLog{"press 98"})) << "keys reach the screen again";
}

TEST_F(GWTextBoxTest, LostFocusStopsARepeat)
{
    box->Focus(&app);
    Press(KEY_B, 'b');
    box->LostFocus(&app);
    EXPECT_FALSE(HasUpdateHandler());
    // Well past the first repeat at 540, so a surviving repeat would have added letters.
    app.SetTime(1000);
    app.RunUpdates();
    EXPECT_EQ(box->GetText(), SString("b"));
}

}  // namespace
