// The tournament's results table: its cells and columns, its button after
// a turn, the last round or an abort, the announcement of the next player,
// and the mouse capture it lends out.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/InputValues.h"
#include "game/GameViewsFixture.h"
#include "game/TourneyResultsDialog.h"
#include "gw/GWButton.h"
#include "gw/GWPanel.h"

namespace {

// Tests open the table with Show, send events through the app's handler stacks, then call Repaint
// and look in graphics.draws. The draw list is therefore only as fresh as the last Repaint.
class TourneyResultsTest : public GameViewsFixture {
protected:
    TourneyResultsTest()
    {
        theme->AddButtonImages();
    }

    // totals holds one sum per player, and rounds one row per player with one score per round. A
    // score of -1 marks a round not yet played, while 0 is a played one. next counts players from
    // 1, and -1 means nobody is to play next.
    std::unique_ptr<TourneyResultsDialog> Make(const std::vector<int>& totals,
                                               const std::vector<std::vector<int>>& rounds, int next)
    {
        return std::make_unique<TourneyResultsDialog>(&app, &screen, totals, rounds, next);
    }

    // Draws every handler on the stacks, newest first.
    void Repaint()
    {
        // Without the clear, draws from an earlier repaint would stay in the list and still be
        // found after their handler is gone.
        graphics.Clear();
        app.GetStacks().DispatchRepaint(&app, &graphics);
    }

    // The text drawn with its top-left corner there, null when none (an
    // empty label draws nothing).
    const DrawRecord* TextAt(float x, float y) const
    {
        // The comparison is exact because the table places its text on whole units. The pointer
        // leads into graphics.draws, so the next Clear or Repaint ends its use.
        for (const DrawRecord& draw : graphics.draws) {
            if (draw.kind == DrawRecord::STRING && draw.screen.left == x && draw.screen.top == y &&
                draw.text.GetLength() > 0) {
                return &draw;
            }
        }
        return nullptr;
    }

    // The press and the release carry no position, so the mouse is moved first. (530, 455) lies 10
    // right and 5 down of the button's corner at (520, 450).
    void ClickButton()
    {
        HandlerStacks& stacks = app.GetStacks();
        stacks.DispatchMouseMoved(&app, 530, 455, 0, 0);
        stacks.DispatchMousePressed(&app, MOUSE_LEFT, 0);
        stacks.DispatchMouseReleased(&app, MOUSE_LEFT, 0);
    }

    void PressReturn()
    {
        app.GetStacks().DispatchKeyPressed(&app, KEY_RETURN, '\r', 0);
        app.GetStacks().DispatchKeyReleased(&app, KEY_RETURN, '\r', 0);
    }

    // Only the button is drawn after the clear, so the first string found is its caption. Pointers
    // from an earlier TextAt no longer hold after this call.
    std::string ButtonText(TourneyResultsDialog* dialog)
    {
        graphics.Clear();
        dialog->GetButton()->Draw(&app, &graphics);
        for (const DrawRecord& draw : graphics.draws) {
            if (draw.kind == DrawRecord::STRING || draw.kind == DrawRecord::STRING_CENTERED) {
                return draw.text.GetText();
            }
        }
        return "";
    }
};

// The button goes on only if there is a next player and some score is still -1. The last case
// names player 2, but {120, 80} and {60, 0} hold no -1, so the way on is closed.
TEST_F(TourneyResultsTest, ButtonGoesOnToTheNextTurnOnlyWhileTurnsRemain)
{
    struct Case {
        const char* name;
        std::vector<std::vector<int>> rounds;
        int next;
        const char* button;
    };
    const Case cases[] = {
        {"after a turn", {{120, -1}, {-1, -1}}, 2, "Next Round"},
        {"after the last round", {{120, 80}, {60, 0}}, -1, "Back To Menu"},
        {"aborted with rounds left", {{120, -1}, {-1, -1}}, -1, "Back To Menu"},
        {"a next player but every round played", {{120, 80}, {60, 0}}, 2, "Back To Menu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The dialog is never shown here: its button has caption and position from construction
        // on.
        std::unique_ptr<TourneyResultsDialog> dialog = Make({200, 60}, c.rounds, c.next);
        EXPECT_EQ(ButtonText(dialog.get()), c.button);
        EXPECT_TRUE(NearPoint(dialog->GetButton()->GetPosition(), Vec3(520, 450, 0)));
    }
}

TEST_F(TourneyResultsTest, TableShowsPlayedRoundsTotalsAndEmptyCellsForUnplayedOnes)
{
    std::unique_ptr<TourneyResultsDialog> dialog = Make({120, 0}, {{120, -1}, {0, -1}}, 1);
    dialog->Show();
    Repaint();
    struct Cell {
        const char* text;
        float x, y;
        bool yellow;
    };
    // Columns of 56, 49, 49 and 77 units share 399 spare: 99 more each.
    const Cell cells[] = {
        {"Player", 70, 130, true},     {"Round 1", 225, 130, true},   {"Round 2", 373, 130, true},
        {"Total Score", 521, 130, true}, {"Player 1", 70, 165, false}, {"120", 225, 165, false},
        {"120", 521, 165, false},      {"Player 2", 70, 200, false},  {"0", 225, 200, false},
        {"0", 521, 200, false},
    };
    // Each start is the one before plus its column's width and 99: 70 + 56 + 99 = 225, 225 + 49 +
    // 99 = 373, 373 + 49 + 99 = 521. Rows step by 35.
    for (const Cell& cell : cells) {
        SCOPED_TRACE(cell.text);
        const DrawRecord* text = TextAt(cell.x, cell.y);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, SString(cell.text));
        // Blue alone tells the two colours apart: yellow has none of it, white has it in full.
        EXPECT_FLOAT_EQ(text->color.b, cell.yellow ? 0.0f : 1.0f);
    }
    // Nothing at all in the cells of round 2.
    EXPECT_EQ(TextAt(373, 165), nullptr);
    EXPECT_EQ(TextAt(373, 200), nullptr);
    // Over the blue background stretched to 700 x 500 with the heading on it.
    std::vector<DrawRecord> background = DrawsOf(53);
    ASSERT_EQ(background.size(), 1u);
    EXPECT_TRUE(NearRect(background[0].screen, Rect(50, 50, 750, 550)));
    // at(0) throws when no heading was drawn, so the test fails instead of reading past the list.
    // The heading is centred on x = 400.
    EXPECT_TRUE(NearRect(DrawsOf(266).at(0).screen, Rect(250, 70, 550, 120)));
}

// The eighth row lies seven steps of 35 below the first: 165 + 7 * 35 = 410.
TEST_F(TourneyResultsTest, EightPlayersOfFourRoundsFillSixColumnsDownTo410)
{
    std::vector<int> totals(8, 1000);
    std::vector<std::vector<int>> rounds(8, std::vector<int>{250, 250, 250, 250});
    std::unique_ptr<TourneyResultsDialog> dialog = Make(totals, rounds, -1);
    dialog->Show();
    Repaint();
    const DrawRecord* last = graphics.FindText("Player 8");
    ASSERT_NE(last, nullptr);
    EXPECT_FLOAT_EQ(last->screen.top, 410);
    EXPECT_FLOAT_EQ(graphics.FindText("Player 1")->screen.top, 165);
    std::vector<float> columns;
    for (const DrawRecord& draw : graphics.draws) {
        // Everything written at y = 130 is a column title: the player, four rounds and the total
        // make six.
        if (draw.kind == DrawRecord::STRING && draw.screen.top == 130) {
            columns.push_back(draw.screen.left);
        }
    }
    EXPECT_EQ(columns.size(), 6u);
    EXPECT_NE(graphics.FindText("Round 4"), nullptr);
}

TEST_F(TourneyResultsTest, ColumnsShareTheTableWidthAndNarrowEquallyWhenTooWide)
{
    struct Case {
        std::vector<int> widths;
        std::vector<float> starts;
    };
    // In the first case 448 units are spare and 448 / 3 truncates to 149, so the starts are 70, 70
    // + 56 + 149 = 275 and 275 + 49 + 149 = 473. In the last the columns end at 702, two units
    // past the table's 700.
    const Case cases[] = {
        // 182 of 630: 149 more each.
        {{56, 49, 77}, {70, 275, 473}},
        // 800 of 630: 170 too wide, every column 56 narrower (truncated).
        {{300, 200, 300}, {70, 314, 458}},
        // 632: -2 / 4 truncates to no change.
        {{158, 158, 158, 158}, {70, 228, 386, 544}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TourneyColumnStarts(c.widths), c.starts);
    }
    // The spare width is shared by the number of columns, so an empty list needs an answer without
    // that division.
    EXPECT_TRUE(TourneyColumnStarts({}).empty());
}

// Capture is counted. The level taken first stands for the game board's, and the table and the
// prompt must leave that count at 1 once both are gone.
TEST_F(TourneyResultsTest, NextRoundAnnouncesThePlayerAndItsOkStartsTheirTurn)
{
    app.CaptureMouse(true);
    std::unique_ptr<TourneyResultsDialog> dialog = Make({120, 0}, {{120, -1}, {-1, -1}}, 2);
    dialog->Show();
    EXPECT_FALSE(app.IsMouseCaptured());
    // The board below hears nothing while the table is up.
    EXPECT_TRUE(app.GetStacks().DispatchKeyPressed(&app, 'p', 'p', 0));

    // The click swaps the table for a prompt, and the turn does not begin until that is answered.
    ClickButton();
    EXPECT_FALSE(dialog->IsShown());
    Repaint();
    const DrawRecord* prompt = graphics.FindText("It is Player 2's turn. Get ready!");
    ASSERT_NE(prompt, nullptr);
    EXPECT_NE(graphics.FindText("Next Player"), nullptr);
    // "Player 1" is a row label of the table, so not finding it shows that the table is no longer
    // drawn.
    EXPECT_EQ(graphics.FindText("Player 1"), nullptr);
    EXPECT_EQ(screen.levelAdvances, 0);
    EXPECT_FALSE(app.IsMouseCaptured());

    PressReturn();
    EXPECT_EQ(screen.levelAdvances, 1);
    EXPECT_EQ(screen.returnedToMenu, 0);
    // Every level the table and the box lent out has come back.
    EXPECT_EQ(app.GetCaptureCount(), 1);
    // Both stacks must be empty, or a handler left behind would go on taking keys or drawing over
    // the board.
    EXPECT_TRUE(app.GetStacks().GetInputHandlers().empty());
    EXPECT_TRUE(app.GetStacks().GetDrawHandlers().empty());
}

TEST_F(TourneyResultsTest, BackToMenuHidesTheTableAndReturnsToTheMenu)
{
    app.CaptureMouse(true);
    // One round played by both players and no next player leave Back To Menu as the caption.
    std::unique_ptr<TourneyResultsDialog> dialog = Make({120, 60}, {{120}, {60}}, -1);
    dialog->Show();
    ClickButton();
    EXPECT_EQ(screen.returnedToMenu, 1);
    EXPECT_EQ(screen.levelAdvances, 0);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_TRUE(app.GetStacks().GetInputHandlers().empty());
    EXPECT_EQ(app.GetCaptureCount(), 1);

    // A table destroyed while shown gives the capture back too.
    std::unique_ptr<TourneyResultsDialog> second = Make({120, 60}, {{120}, {60}}, -1);
    second->Show();
    // Destruction has to do what hiding does: take the handlers off the stacks, which would
    // otherwise point at a dead dialog, and restore the capture.
    second.reset();
    EXPECT_EQ(app.GetCaptureCount(), 1);
    EXPECT_TRUE(app.GetStacks().GetDrawHandlers().empty());
}

}  // namespace
