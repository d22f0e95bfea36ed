/*
 * Drives the game number dialog through the application's input stacks as a player would: it is
 * shown, digits are typed into its text box and Return is pressed. The fixture gives the dialog a
 * callback that appends the chosen number to a vector, and puts a recorder beneath it whose log
 * shows input that got past the dialog. Outcomes are thus read from the chosen numbers, the
 * dialog's shown state and the draw and input stacks. The parser that turns text into a number is
 * also checked directly, with no dialog on screen.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/FakeImage.h"
#include "gw/GWTestDoubles.h"
#include "mmenu/GameNumDialog.h"

namespace {

// The text box's field is 40 high, as the theme's field image is.
struct FieldTheme : WidgetFixture {
    // As a base of the test class this is constructed before the dialog member, so the image is in
    // the theme by the time the dialog is built.
    FieldTheme() { theme->SetImage(262, MakeRef<FakeImage>("field", 8, 40).Get()); }
};

class GameNumDialogTest : public ::testing::Test, public FieldTheme {
protected:
    GameNumDialogTest() : dialog(&app, [this](int number) { chosen.push_back(number); })
    {
        // Pushed before a test calls Show, so the dialog's handler lands above the recorder.
        app.PushInputHandler(MakeRef<BelowRecorder>(&log).Get());
    }
    // Empties the stacks while the dialog and the application they refer to still exist.
    ~GameNumDialogTest() override { app.GetStacks().Clear(); }

    // The player's way out: Return, pressed and released.
    void PressReturn()
    {
        app.GetStacks().DispatchKeyPressed(&app, KEY_RETURN, '\r', 0);
        app.GetStacks().DispatchKeyReleased(&app, KEY_RETURN, 0, 0);
    }
    void Type(const std::string& text)
    {
        // The character doubles as its own key code, so '1' is sent as key 49.
        for (char c : text) {
            app.GetStacks().DispatchKeyPressed(&app, static_cast<KeyCode>(c), c, 0);
            app.GetStacks().DispatchKeyReleased(&app, static_cast<KeyCode>(c), 0, 0);
        }
    }
    bool OnScreen()
    {
        // Searches the draw stack by address; the dialog's own IsShown flag is deliberately not
        // consulted, so the two can be checked against each other.
        for (const RefPtr<DrawHandler>& handler : app.GetStacks().GetDrawHandlers()) {
            if (handler.Get() == dialog.GetDialog()) {
                return true;
            }
        }
        return false;
    }

    // Must stay declared before the dialog, whose callback appends to it: members are destroyed in
    // reverse order, so the vector outlives the dialog.
    std::vector<int> chosen;
    GameNumDialog dialog;
};

TEST_F(GameNumDialogTest, DigitsChooseTheirNumberCappedAtTheLargestGameNumber)
{
    struct Case {
        const char* text;
        int number;
    };
    // 2147483647 is the largest 32-bit int and passes unchanged, while 2147483648 is one more and
    // is capped. The last text has 25 digits, too many even for 64 bits, so it shows that the cap
    // holds without wrapping round. An empty text counts as 0.
    const Case cases[] = {
        {"12345", 12345},
        {"", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"99999999999", 2147483647},
        {"1234567890123456789012345", 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int number = -1;
        EXPECT_TRUE(GameNumDialog::ParseGameNumber(c.text, &number));
        EXPECT_EQ(number, c.number);
    }
    for (const char* text : {"12a", "-5", "+5", " 5", "5 ", "1.5", "x"}) {
        // A refused text must leave the output alone, so the -1 set here has to survive the call.
        int number = -1;
        EXPECT_FALSE(GameNumDialog::ParseGameNumber(text, &number)) << text;
        EXPECT_EQ(number, -1);
    }
}

TEST_F(GameNumDialogTest, TypedNumberIsChosenByReturnAndTheDialogCloses)
{
    dialog.Show();
    ASSERT_TRUE(OnScreen());
    EXPECT_TRUE(dialog.GetTextBox()->IsFocused());
    // A click beside the field leaves it the keyboard.
    app.GetStacks().DispatchMousePressedAt(&app, 10, 10, false, MOUSE_LEFT, 0);
    app.GetStacks().DispatchMouseReleased(&app, MOUSE_LEFT, 0);
    Type("12345");
    // Counted after the typing, so a rise must come from Return closing the dialog.
    const int repaints = app.GetRepaintCount();
    PressReturn();
    EXPECT_EQ(chosen, (std::vector<int>{12345}));
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_FALSE(OnScreen());
    EXPECT_GT(app.GetRepaintCount(), repaints);
    // Nothing of the dialog or its box is left to take keys.
    EXPECT_FALSE(dialog.GetTextBox()->IsFocused());
    app.GetStacks().DispatchKeyPressed(&app, 'a', 'a', 0);
    // 'a' is 97. This being the single entry also proves that the click and the digits typed
    // earlier did not reach the recorder.
    EXPECT_EQ(log, (std::vector<std::string>{"below pressed 97"}));
}

TEST_F(GameNumDialogTest, OtherCharactersCloseTheDialogChoosingNothing)
{
    for (const char* text : {"12a", "-5", "1 2"}) {
        SCOPED_TRACE(text);
        dialog.Show();
        // Set directly instead of typed, so the result does not depend on which characters the box
        // takes from the keyboard.
        dialog.GetTextBox()->SetText(text);
        PressReturn();
        EXPECT_FALSE(dialog.IsShown());
    }
    EXPECT_TRUE(chosen.empty());
}

TEST_F(GameNumDialogTest, ReopeningShowsTheLastTextFocusedAndShowingTwiceChangesNothing)
{
    dialog.Show();
    Type("42");
    PressReturn();
    dialog.Show();
    dialog.Show();
    EXPECT_EQ(std::string(dialog.GetTextBox()->GetText().GetText()), "42");
    EXPECT_TRUE(dialog.GetTextBox()->IsFocused());
    int onStack = 0;
    for (const RefPtr<InputHandler>& handler : app.GetStacks().GetInputHandlers()) {
        // The comparison adds 1 for a match, so a second Show that pushed the dialog again would
        // give 2.
        onStack += handler.Get() == dialog.GetDialog();
    }
    EXPECT_EQ(onStack, 1);
    // Escape does not close it; only the button does.
    app.GetStacks().DispatchKeyPressed(&app, KEY_ESCAPE, 27, 0);
    app.GetStacks().DispatchKeyReleased(&app, KEY_ESCAPE, 0, 0);
    EXPECT_TRUE(dialog.IsShown());
    PressReturn();
    // The text kept from the first round is chosen again, once for each Return.
    EXPECT_EQ(chosen, (std::vector<int>{42, 42}));
}

TEST_F(GameNumDialogTest, ControlsStandUnderOneAnother)
{
    dialog.Show();
    graphics.Clear();
    dialog.GetDialog()->OnDraw(&app, &graphics);
    const DrawRecord* prompt = graphics.FindText("Enter a game number:");
    const DrawRecord* button = graphics.FindText("Use This Game");
    ASSERT_NE(prompt, nullptr);
    ASSERT_NE(button, nullptr);
    const Vec3& box = dialog.GetTextBox()->GetPosition();
    // The box starts below the prompt by the prompt's own drawn height plus a gap of 5; a prompt
    // 16 high puts it at 21.
    EXPECT_EQ(box.y, prompt->local.bottom - prompt->local.top + 5);
    EXPECT_EQ(dialog.GetTextBox()->GetSize(), Size(300, 40));
    // The caption sits inside its button, which starts 5 under the box.
    EXPECT_GE(button->screen.top - prompt->screen.top, box.y + 40 + 5);
    EXPECT_EQ(prompt->color, Color::Black);
}

TEST_F(GameNumDialogTest, DestroyingAShownDialogLeavesNothingOnTheStacks)
{
    {
        GameNumDialog shown(&app, [](int) {});
        shown.Show();
    }
    EXPECT_EQ(app.GetStacks().GetDrawHandlers().size(), 0u);
    // The one handler left is the fixture's recorder.
    EXPECT_EQ(app.GetStacks().GetInputHandlers().size(), 1u);
}

}  // namespace
