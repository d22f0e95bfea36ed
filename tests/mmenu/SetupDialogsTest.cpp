/*
 * Builds three of the menu's dialogs and checks the bounds and values of their spinners, how they
 * go on and off the handler stacks, and where their parts are drawn. The behaviour tests show a
 * dialog and repaint the stacks, or click a button directly; the layout tests call OnDraw on a
 * dialog that was never shown and measure the recorded draws. A value set in a spinner is read
 * back through the dialog's getters and lasts as long as the dialog object, even while it is
 * hidden.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/InkFont.h"
#include "gw/GWButton.h"
#include "gw/GWDialog.h"
#include "gw/GWSpinner.h"
#include "gw/GWTestDoubles.h"
#include "mmenu/ContinueDialog.h"
#include "mmenu/CustomSetupDialog.h"
#include "mmenu/TourneySetupDialog.h"

namespace {

class SetupDialogsTest : public ::testing::Test, public WidgetFixture {
protected:
    ~SetupDialogsTest() override { app.GetStacks().Clear(); }

    // A shown dialog stands once on the draw stack and once on the input stack, so 2 means shown,
    // 0 hidden, and 4 would mean that a second Show had added it again. Only addresses are
    // compared; the dialog itself is not touched.
    int CountOnStacks(const GWDialog* dialog)
    {
        int count = 0;
        for (const auto& handler : app.GetStacks().GetDrawHandlers()) {
            count += handler.Get() == dialog ? 1 : 0;
        }
        for (const auto& handler : app.GetStacks().GetInputHandlers()) {
            count += handler.Get() == dialog ? 1 : 0;
        }
        return count;
    }
    bool Shows(const char* text)
    {
        // Old records go first, or text from an earlier repaint could still be found.
        graphics.Clear();
        app.GetStacks().DispatchRepaint(&app, &graphics);
        return graphics.FindText(text) != nullptr;
    }
};

TEST_F(SetupDialogsTest, CustomSetupStartsFromItsDefaultsWithinItsBounds)
{
    CustomSetupDialog dialog(&app);
    EXPECT_EQ(dialog.GetRows(), 14);
    EXPECT_EQ(dialog.GetCols(), 10);
    EXPECT_EQ(dialog.GetGlorpRows(), 7);
    EXPECT_EQ(dialog.GetSkullCount(), 0);
    EXPECT_EQ(dialog.GetDangerSteps(), 10);
    // The starting rows may go up to 29, one less than the most rows, even though the dialog opens
    // with 14 rows.
    const struct {
        CustomSetupDialog::Field field;
        int shown, minimum, maximum;
    } cases[] = {
        {CustomSetupDialog::ROWS, 14, 5, 30},      {CustomSetupDialog::COLS, 10, 3, 17},
        {CustomSetupDialog::GLORP_ROWS, 7, 1, 29}, {CustomSetupDialog::SKULLS, 0, 0, 50},
        {CustomSetupDialog::DANGER_STEPS, 10, 1, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        GWSpinner* spinner = dialog.GetSpinner(c.field);
        EXPECT_EQ(spinner->GetValue(), c.shown);
        EXPECT_EQ(spinner->GetMinValue(), c.minimum);
        EXPECT_EQ(spinner->GetMaxValue(), c.maximum);
    }
    // Every spinner writes its own value.
    dialog.GetSpinner(CustomSetupDialog::COLS)->SetValue(17);
    dialog.GetSpinner(CustomSetupDialog::SKULLS)->SetValue(50);
    dialog.GetSpinner(CustomSetupDialog::DANGER_STEPS)->SetValue(1);
    dialog.GetSpinner(CustomSetupDialog::DANGER_STEPS)->SetValue(0);  // below the minimum: ignored
    EXPECT_EQ(dialog.GetCols(), 17);
    EXPECT_EQ(dialog.GetSkullCount(), 50);
    EXPECT_EQ(dialog.GetDangerSteps(), 1);
    // A dialog of the next visit starts over.
    CustomSetupDialog next(&app);
    // The first dialog is still alive and holds 17, so the two share no values.
    EXPECT_EQ(next.GetCols(), 10);
}

TEST_F(SetupDialogsTest, ChangingRowsKeepsTheStartingRowsBelowIt)
{
    CustomSetupDialog dialog(&app);
    GWSpinner* rows = dialog.GetSpinner(CustomSetupDialog::ROWS);
    GWSpinner* start = dialog.GetSpinner(CustomSetupDialog::GLORP_ROWS);
    // Until Rows changes, the starting rows may pass it.
    start->SetValue(29);
    EXPECT_EQ(dialog.GetGlorpRows(), 29);
    // The cases run in order on one dialog. The maximum is one less than the rows: 5 rows give 4
    // and pull the start down from 29 to 4. With 30 rows the maximum rises to 29, but the start
    // stays at 4, since a wider range does not bring the old value back.
    const struct {
        int rows, maximum, start;
    } cases[] = {{5, 4, 4}, {30, 29, 4}, {12, 11, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        rows->SetValue(c.rows);
        EXPECT_EQ(dialog.GetRows(), c.rows);
        EXPECT_EQ(start->GetMaxValue(), c.maximum);
        EXPECT_EQ(start->GetValue(), c.start);
        EXPECT_EQ(dialog.GetGlorpRows(), c.start);
    }
}

TEST_F(SetupDialogsTest, CustomSetupShowsOnceAndItsOkOnlyCloses)
{
    auto dialog = std::make_unique<CustomSetupDialog>(&app);
    dialog->Show();
    dialog->Show();
    EXPECT_EQ(CountOnStacks(dialog->GetDialog()), 2);
    EXPECT_TRUE(Shows("Custom Difficulty Setup"));
    for (const char* label : {"Rows", "Columns", "Starting Glorp Rows", "Skulls", "Danger Steps"}) {
        EXPECT_TRUE(Shows(label)) << label;
    }
    // Return and Escape belong to no button, and go no further.
    EXPECT_TRUE(app.GetStacks().DispatchKeyReleased(&app, KEY_RETURN, 0, 0));
    EXPECT_TRUE(app.GetStacks().DispatchKeyReleased(&app, KEY_ESCAPE, 0, 0));
    dialog->Hide();
    EXPECT_EQ(CountOnStacks(dialog->GetDialog()), 0);
    dialog->Show();
    GWDialog* shown = dialog->GetDialog();
    // Keeps the GWDialog alive when its owner is deleted, so the address stays valid and the count
    // below shows that the owner's destructor took it off both stacks.
    RefPtr<GWDialog> held(shown);
    dialog.reset();
    EXPECT_EQ(CountOnStacks(shown), 0);
}

TEST_F(SetupDialogsTest, TournamentSetupOffersTwoPlayersAndThreeRoundsWithinBounds)
{
    TourneySetupDialog dialog(&app, nullptr);
    EXPECT_EQ(dialog.GetPlayerCount(), 2);
    EXPECT_EQ(dialog.GetRoundCount(), 3);
    EXPECT_EQ(dialog.GetPlayersSpinner()->GetMinValue(), 2);
    EXPECT_EQ(dialog.GetPlayersSpinner()->GetMaxValue(), 8);
    EXPECT_EQ(dialog.GetRoundsSpinner()->GetMinValue(), 1);
    EXPECT_EQ(dialog.GetRoundsSpinner()->GetMaxValue(), 4);
    dialog.Show();
    EXPECT_TRUE(Shows("Tournament Setup"));
    EXPECT_TRUE(Shows("Players"));
    EXPECT_TRUE(Shows("Rounds"));
    // Cancel stands left of Play on one line.
    const DrawRecord* play = graphics.FindText("Play");
    const DrawRecord* cancel = graphics.FindText("Cancel");
    ASSERT_TRUE(play && cancel);
    EXPECT_LT(cancel->screen.right, play->screen.left);
    EXPECT_FLOAT_EQ(cancel->screen.top, play->screen.top);
}

TEST_F(SetupDialogsTest, CancelStartsNothingAndPlayStartsWithTheChosenValues)
{
    std::vector<std::string> started;
    // Declared before it is filled, so that the lambda can refer to it and use whatever it holds
    // when Play is clicked.
    std::unique_ptr<TourneySetupDialog> dialog;
    // Starting the game leaves the menu, which deletes the dialog there and then.
    dialog = std::make_unique<TourneySetupDialog>(&app, [&] {
        // The values are read before the reset, since afterwards there is no dialog to ask.
        // IsShown is recorded too, to prove that the dialog hides itself before it calls back.
        started.push_back(std::to_string(dialog->GetPlayerCount()) + " players, " +
                          std::to_string(dialog->GetRoundCount()) + " rounds, shown " +
                          (dialog->IsShown() ? "yes" : "no"));
        // Deletes the dialog from inside its own callback, so nothing may follow it here.
        dialog.reset();
    });
    dialog->Show();
    dialog->GetPlayersSpinner()->SetValue(8);
    dialog->GetRoundsSpinner()->SetValue(4);
    dialog->GetCancelButton()->Click(&app, MOUSE_LEFT);
    EXPECT_TRUE(started.empty());
    EXPECT_FALSE(dialog->IsShown());
    // The values stay for the next time within the visit.
    dialog->Show();
    EXPECT_EQ(dialog->GetPlayerCount(), 8);
    GWDialog* shown = dialog->GetDialog();
    // Holds the button through its own Click, which deletes the dialog it stands on.
    RefPtr<GWButton> play(dialog->GetPlayButton());
    play->Click(&app, MOUSE_LEFT);
    // Exactly one entry: Cancel added none and Play called back once.
    EXPECT_EQ(started, std::vector<std::string>{"8 players, 4 rounds, shown no"});
    EXPECT_EQ(dialog, nullptr);
    EXPECT_EQ(CountOnStacks(shown), 0);
}

TEST_F(SetupDialogsTest, LabelsSitAlikeOnTheirSpinnersAndTheButtonsStandClear)
{
    // Labels with and without tails and tall letters, drawn from the top
    // of their own ink as the game's font draws them.
    RefPtr<InkFont> ink;
    // The font and the images are in place before the dialogs are built, so whatever a dialog
    // measures while it is built agrees with what is drawn later.
    ink.Own(new InkFont());
    graphics.fontMade = ink;
    theme->AddFieldImages();
    theme->AddDialogImages();
    CustomSetupDialog custom(&app);
    TourneySetupDialog tourney(&app, nullptr);
    const struct {
        const char* name;
        GWDialog* dialog;
        std::vector<const char*> labels;
        size_t buttons;
    } cases[] = {
        {"custom", custom.GetDialog(), {"Rows", "Columns", "Starting Glorp Rows", "Skulls", "Danger Steps"}, 1},
        {"tournament", tourney.GetDialog(), {"Players", "Rounds"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        graphics.Clear();
        c.dialog->OnDraw(&app, &graphics);
        // A spinner's draws end with image 253 and a button's with image 247, so each span is the
        // rectangle of one whole widget.
        std::vector<Rect> spinners = graphics.SpansEndedBy(theme->GetThemeImage(253));
        std::vector<Rect> buttons = graphics.SpansEndedBy(theme->GetThemeImage(247));
        // Spinner i is paired with label i below, so the counts must match and the labels must be
        // listed in the order in which their spinners are drawn.
        ASSERT_EQ(spinners.size(), c.labels.size());
        ASSERT_EQ(buttons.size(), c.buttons);
        // Every label's baseline lies as far below its spinner's middle.
        float firstDrop = 0;
        for (size_t i = 0; i < c.labels.size(); ++i) {
            SCOPED_TRACE(c.labels[i]);
            const DrawRecord* label = graphics.FindText(c.labels[i]);
            ASSERT_NE(label, nullptr);
            float middle = 0.5f * (spinners[i].top + spinners[i].bottom);
            // The label's top plus its baseline is the line its letters stand on. With a spinner
            // from 100 to 120, a label drawn at 104 with a baseline of 11 gives 115 - 110 = 5.
            // Tops may differ between labels, as each starts at its own ink, but this drop may
            // not.
            float drop = label->screen.top + static_cast<float>(ink->GetStringBaseline(c.labels[i])) - middle;
            if (i == 0) {
                firstDrop = drop;
            }
            EXPECT_FLOAT_EQ(drop, firstDrop);
            EXPECT_FLOAT_EQ(spinners[i].left - label->screen.right, 10);
            if (i > 0) {
                EXPECT_FLOAT_EQ(spinners[i].top - spinners[i - 1].bottom, 5);
            }
        }
        // The buttons keep clear of the spinners and of each other, and a
        // pair stands in the middle of the dialog's face.
        EXPECT_GE(buttons[0].top - spinners.back().bottom, 8);
        if (buttons.size() == 2) {
            const Rect& play = buttons[0];  // added first
            const Rect& cancel = buttons[1];
            EXPECT_GE(play.left - cancel.right, 8);
            const Rect face = graphics.DrawsOf(theme->GetThemeImage(280)).at(0).screen;
            // The middle of the pair is measured from the left edge of Cancel to the right edge of
            // Play, as Cancel stands on the left.
            EXPECT_NEAR(0.5f * (cancel.left + play.right), 0.5f * (face.left + face.right), 1);
            // "Play" has a tail and "Cancel" none; they stand on one baseline.
            const DrawRecord* playCaption = graphics.FindText("Play");
            const DrawRecord* cancelCaption = graphics.FindText("Cancel");
            ASSERT_NE(playCaption, nullptr);
            ASSERT_NE(cancelCaption, nullptr);
            EXPECT_EQ(playCaption->screen.top + static_cast<float>(ink->GetStringBaseline("Play")),
                      cancelCaption->screen.top + static_cast<float>(ink->GetStringBaseline("Cancel")));
        }
    }
}

TEST_F(SetupDialogsTest, TheSavedGameButtonsStandOneUnderTheOtherClearOfEachOther)
{
    theme->AddDialogImages();
    ContinueDialog dialog(&app, nullptr);
    graphics.Clear();
    dialog.GetDialog()->OnDraw(&app, &graphics);
    std::vector<Rect> buttons = graphics.SpansEndedBy(theme->GetThemeImage(247));
    const DrawRecord* prompt = graphics.FindText("Would you like to continue your last game?");
    ASSERT_EQ(buttons.size(), 2u);
    ASSERT_NE(prompt, nullptr);
    const Rect& fresh = buttons[0];  // added first
    const Rect& resume = buttons[1];
    EXPECT_GE(fresh.top, prompt->screen.bottom);
    EXPECT_GE(resume.top - fresh.bottom, 8);
    // Both stand in the middle of the prompt, inside the dialog's face.
    const Rect face = graphics.DrawsOf(theme->GetThemeImage(280)).at(0).screen;
    // The buttons are centred on the prompt; the face serves only as the border they must stay
    // inside.
    float middle = 0.5f * (prompt->screen.left + prompt->screen.right);
    for (const Rect& button : buttons) {
        EXPECT_NEAR(0.5f * (button.left + button.right), middle, 1);
        EXPECT_GE(button.left, face.left);
        EXPECT_LE(button.right, face.right);
        EXPECT_LE(button.bottom, face.bottom);
    }
}

}  // namespace
