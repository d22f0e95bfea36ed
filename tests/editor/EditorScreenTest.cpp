/*
 * Drives the puzzle editor's screen from entry to leaving and checks that its widgets and the
 * editor behind them stay in step. Input goes in through the dialog's buttons, the spinners, the
 * name box and mouse releases; results are read from the editor, the widgets and the draws the
 * recording graphics noted. A test has to enter the state before it asks for the editor or the
 * dialog, and repaint before it looks at draws. Spinner levels count from 1, the editor's puzzle
 * indices from 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GlorpBoard.h"
#include "board/OnboardGlorpDesc.h"
#include "editor/EditCursorLayer.h"
#include "editor/EditorImages.h"
#include "editor/EditorScreenFixture.h"
#include "editor/NewPuzzleHandler.h"
#include "editor/PuzzleEditView.h"
#include "game/BoardView.h"
#include "gw/GWDialog.h"
#include "gw/GWSpinner.h"
#include "gw/GWTextBox.h"

namespace {

class EditorScreenTest : public EditorScreenFixture {
protected:
    // Entered, with an empty board of `rows` x `cols` chosen in the dialog.
    void EnterWithBoard(int rows = 10, int cols = 7)
    {
        // The order matters: the editor is there only after entry, and entry is what shows the
        // dialog that is then hidden. The board is made on the editor directly, so no Ok handler
        // runs.
        Enter();
        Editor()->GenerateCurrentBoard(rows, cols);
        Dialog()->Hide();
    }
    std::vector<DrawRecord> DrawsOf(int name) { return graphics.DrawsOf(theme->GetThemeImage(name)); }
};

TEST_F(EditorScreenTest, EntryAsksForTheSizeOverAnEmptyScreen)
{
    Enter();
    ASSERT_NE(Editor(), nullptr);
    EXPECT_TRUE(Dialog()->IsShown());
    EXPECT_EQ(Dialog()->GetRows(), 10);
    EXPECT_EQ(Dialog()->GetColumns(), 7);
    EXPECT_EQ(Editor()->GetCurrentBoard(), nullptr);
    EXPECT_EQ(state->GetLevelSpinner()->GetValue(), 1);
    // The spinner's top is the level count plus one for the new-level slot: 0 + 1 with no levels
    // yet.
    EXPECT_EQ(state->GetLevelSpinner()->GetMaxValue(), 1);
    EXPECT_EQ(state->GetDangerSpinner()->GetValue(), 10);
    EXPECT_TRUE(state->GetNameBox()->GetText().IsEmpty());
    // Newest first: the dialog, the panel, the board view, the view.
    std::vector<DrawHandler*> expected = {Dialog()->GetDialog(), state->GetPanel(),
                                          static_cast<DrawHandler*>(state->GetBoardView()), state->GetView()};
    std::vector<DrawHandler*> drawn;
    for (const RefPtr<DrawHandler>& handler : app.GetStacks().GetDrawHandlers()) {
        drawn.push_back(handler.Get());
    }
    // Handlers below the screen's own four are ignored by cutting the list to the expected length.
    // Checking first keeps resize from padding a short list with null entries.
    ASSERT_GE(drawn.size(), expected.size());
    drawn.resize(expected.size());
    EXPECT_EQ(drawn, expected);
    Repaint();
    EXPECT_NE(graphics.FindText("Puzzle Size"), nullptr);
    EXPECT_NE(graphics.FindText("Return to Menu"), nullptr);
    EXPECT_TRUE(DrawsOf(IMAGE_EDITOR_MARKER).size() == 1u);  // on kind 1 of the palette, no board cell
}

TEST_F(EditorScreenTest, CancelOnEntryGoesBackToTheMainMenu)
{
    Enter();
    ClickDialogButton("Cancel");
    // With no level to go back to, Cancel leaves the screen; once a level exists it returns to the
    // last one instead.
    EXPECT_EQ(mainMenu->activations, 1);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_FALSE(IsOnDrawStack(state->GetPanel()));

    // Every entry starts again from an empty set and 10 x 7.
    Enter();
    EXPECT_EQ(Dialog()->GetRows(), 10);
    EXPECT_EQ(Editor()->GetPuzzleCount(), 0);
}

TEST_F(EditorScreenTest, OkMakesTheBoardAndTheNewLevelSlot)
{
    Enter();
    ClickDialogButton("Ok");
    EXPECT_FALSE(Dialog()->IsShown());
    ASSERT_NE(Editor()->GetCurrentBoard(), nullptr);
    EXPECT_EQ(Editor()->GetCurrentRowCount(), 10);
    EXPECT_EQ(Editor()->GetCurrentColCount(), 7);
    EXPECT_EQ(state->GetBoardView()->GetBoard(), Editor()->GetCurrentBoard());
    EXPECT_EQ(state->GetLevelSpinner()->GetMinValue(), 1);
    EXPECT_EQ(state->GetLevelSpinner()->GetMaxValue(), 2);
    EXPECT_EQ(state->GetLevelSpinner()->GetValue(), 1);
}

TEST_F(EditorScreenTest, TheLevelSpinnerRunsOverTheLevelsAndTheNewSlot)
{
    EnterWithBoard();
    for (int level = 1; level <= 2; ++level) {
        // level + 1 is the new-level slot each time: 2 with one level, 3 with two. Moving there
        // opens the dialog and Ok turns the slot into a level, which ends with 3 levels and a top
        // of 4.
        state->GetLevelSpinner()->SetValue(level + 1);
        EXPECT_TRUE(Dialog()->IsShown());
        ClickDialogButton("Ok");
    }
    ASSERT_EQ(Editor()->GetPuzzleCount(), 3);
    EXPECT_EQ(state->GetLevelSpinner()->GetMaxValue(), 4);

    // The new-level slot: the level left is stored, no board, the dialog.
    state->GetLevelSpinner()->SetValue(4);
    EXPECT_EQ(Editor()->GetCurrentBoard(), nullptr);
    EXPECT_EQ(state->GetBoardView()->GetBoard(), nullptr);
    EXPECT_TRUE(Dialog()->IsShown());
    ClickDialogButton("Cancel");  // back to the last level
    EXPECT_FALSE(Dialog()->IsShown());
    EXPECT_EQ(Editor()->GetCurrentPuzzle(), 2);
    EXPECT_EQ(state->GetLevelSpinner()->GetValue(), 3);
    EXPECT_EQ(state->GetBoardView()->GetBoard(), Editor()->GetCurrentBoard());
    EXPECT_EQ(mainMenu->activations, 0);
}

TEST_F(EditorScreenTest, TheLevelSpinnersRightEdgeStaysAsItGrowsToTwoDigits)
{
    EnterWithBoard();
    GWSpinner* spinner = state->GetLevelSpinner();
    // The width is cut to whole pixels before it is added, so the exact float comparison in the
    // loop works on whole-pixel widths.
    float rightEdge = spinner->GetPosition().x + float(int(spinner->GetSize().width));
    float widthAtOneDigit = spinner->GetSize().width;
    // Nine more levels bring the count to 10 and the top to 11, so the spinner passes from one
    // digit to two within the loop; the edge is checked after each step.
    for (int level = 2; level <= 10; ++level) {
        spinner->SetValue(level);
        ClickDialogButton("Ok");
        EXPECT_EQ(spinner->GetPosition().x + float(int(spinner->GetSize().width)), rightEdge) << level;
    }
    EXPECT_EQ(spinner->GetMaxValue(), 11);
    EXPECT_GT(spinner->GetSize().width, widthAtOneDigit);
}

TEST_F(EditorScreenTest, NameAndDangerFollowTheLevelShown)
{
    EnterWithBoard();
    GWTextBox* name = state->GetNameBox();
    for (char c : std::string("Rows")) {
        name->AddCharacter(&app, c);
    }
    EXPECT_EQ(Editor()->GetCurrentName(), SString("Rows"));
    EXPECT_FALSE(Editor()->IsSaved());
    state->GetDangerSpinner()->SetValue(33);
    EXPECT_EQ(Editor()->GetCurrentDangerSteps(), 33);
    // A deletion is not announced by the box; leaving the level still stores it.
    name->DeleteCharacter(&app);
    // The box's text has to be stored before the new level empties the box, or level 1 would lose
    // its name altogether.
    state->GetLevelSpinner()->SetValue(2);
    ClickDialogButton("Ok");
    EXPECT_TRUE(name->GetText().IsEmpty());
    state->GetLevelSpinner()->SetValue(1);
    EXPECT_EQ(Editor()->GetLevels()[0].name, SString("Row"));
    EXPECT_EQ(Editor()->GetLevels()[0].dangerIncrements, 33);
    EXPECT_EQ(name->GetText(), SString("Row"));
    EXPECT_EQ(state->GetDangerSpinner()->GetValue(), 33);
}

TEST_F(EditorScreenTest, TypingInTheMiddleOfTheNameKeepsTheCaretWhereItTypes)
{
    EnterWithBoard();
    GWTextBox* name = state->GetNameBox();
    for (char c : std::string("L10XY")) {
        name->AddCharacter(&app, c);
    }
    // The caret goes from 5 to 3, so Z lands at 3 and W at 4, which leaves it at 5. If passing the
    // name to the editor reset the box after each character, the caret would jump to the end and
    // the text would become L10ZXYW.
    name->MoveCursorLeft(&app);
    name->MoveCursorLeft(&app);
    for (char c : std::string("ZW")) {
        name->AddCharacter(&app, c);
    }
    EXPECT_EQ(name->GetText(), SString("L10ZWXY"));
    EXPECT_EQ(name->GetCaret(), 5u);
    EXPECT_EQ(Editor()->GetCurrentName(), SString("L10ZWXY"));
    // Another level's name replaces the text, the caret at its end.
    state->GetLevelSpinner()->SetValue(2);
    ClickDialogButton("Ok");
    state->GetLevelSpinner()->SetValue(1);
    EXPECT_EQ(name->GetText(), SString("L10ZWXY"));
    EXPECT_EQ(name->GetCaret(), 7u);
}

TEST_F(EditorScreenTest, ALevelWithDangerOutsideTheSpinnerKeepsItsOwnValue)
{
    SString path = WriteFile("danger.gpz", FileSet({FileLevel("far", 5, 3, std::string(15, '\0'), 80, 500)}));
    EnterWithBoard();
    ASSERT_TRUE(Editor()->OpenPuzzleSet(path));
    EXPECT_EQ(Editor()->GetCurrentDangerSteps(), 80);
    // The spinner stays at 10 and does not write that back, so the level's 80 survives being
    // shown.
    EXPECT_EQ(state->GetDangerSpinner()->GetValue(), 10);
}

TEST_F(EditorScreenTest, OkOnAnExistingLevelClearsItsPieces)
{
    EnterWithBoard();
    Editor()->PutGlorp(0, 0, 3);
    // Shows the dialog over a level that already has a board and calls its handler directly, in
    // place of a click on Ok; the piece put above must be gone afterwards.
    Dialog()->Show();
    Dialog()->GetNewPuzzleHandler()->OnNewPuzzle(Dialog());
    EXPECT_EQ(Editor()->GetCurrentBoard()->GetGlorpsLeft(), 0);
}

TEST_F(EditorScreenTest, ThePaletteMapsPointsToBrushes)
{
    EnterWithBoard();
    struct Case {
        int x, y;
        char brush;
    };
    // The palette starts at (660, 100) with 64-pixel squares, two to a row, and the brush is 2 *
    // row + column + 1: (760, 355) is row 3, column 1, so 8. Below them, y 356 to 419 is one wide
    // cell for brush 13, and 0 means no brush. Many points sit on edges: x 723 is still column 0,
    // 724 is column 1.
    const Case cases[] = {
        {660, 100, 1},  {723, 100, 1},  {724, 100, 2}, {700, 164, 3}, {760, 355, 8},
        {660, 356, 13}, {787, 419, 13}, {788, 400, 0}, {700, 420, 0}, {659, 200, 0},
        {700, 99, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(state->GetView()->GetPaletteGlorpAt(c.x, c.y), c.brush) << c.x << "," << c.y;
    }
}

TEST_F(EditorScreenTest, ClicksPutEraseAndPickBrushes)
{
    EnterWithBoard();
    Release(724, 100, MOUSE_LEFT);  // kind 2 from the palette
    EXPECT_EQ(Editor()->GetGlorpBrush(), 2);
    Repaint();
    std::vector<DrawRecord> markers = DrawsOf(IMAGE_EDITOR_MARKER);
    ASSERT_EQ(markers.size(), 1u);  // the pointer is off the board
    EXPECT_EQ(markers[0].screen.left, 724);
    EXPECT_EQ(markers[0].screen.top, 100);
    Release(660, 100, MOUSE_LEFT);

    int x = 0, y = 0;
    CellCentre(2, 3, &x, &y);
    Release(x, y, MOUSE_LEFT);
    EXPECT_EQ(Editor()->GetCurrentBoard()->GetGlorpAt(2, 3)->glorp.kind, 1);
    Release(724, 100, MOUSE_LEFT);

    Release(x, y, MOUSE_LEFT);  // replaces the piece
    EXPECT_EQ(Editor()->GetCurrentBoard()->GetGlorpAt(2, 3)->glorp.kind, 2);
    int repaints = app.GetRepaintCount();
    Release(x, y, MOUSE_MIDDLE);
    EXPECT_EQ(Editor()->GetCurrentBoard()->GetGlorpAt(2, 3)->glorp.kind, 2);
    EXPECT_GT(app.GetRepaintCount(), repaints);
    // The right button removes the piece although the brush is still kind 2.
    Release(x, y, MOUSE_RIGHT);
    EXPECT_EQ(Editor()->GetCurrentBoard()->GetGlorpsLeft(), 0);

    Release(x, y, MOUSE_LEFT);
    Release(700, 380, MOUSE_LEFT);  // the eraser
    EXPECT_EQ(Editor()->GetGlorpBrush(), PuzzleEditor::ERASER);
    Release(x, y, MOUSE_LEFT);
    EXPECT_EQ(Editor()->GetCurrentBoard()->GetGlorpsLeft(), 0);

    // The dead zone below the playable rows is no board click, and picks nothing.
    int deadX = 0, deadY = 0;
    CellCentre(10, 1, &deadX, &deadY);
    Release(deadX, deadY, MOUSE_LEFT);
    EXPECT_EQ(Editor()->GetCurrentBoard()->GetGlorpsLeft(), 0);
    EXPECT_EQ(Editor()->GetGlorpBrush(), PuzzleEditor::ERASER);
}

TEST_F(EditorScreenTest, TheHighlightFollowsThePointer)
{
    EnterWithBoard();
    // The cast is unchecked, so layer 3 of the board view must stay the edit cursor layer.
    EditCursorLayer* cursor = static_cast<EditCursorLayer*>(state->GetBoardView()->GetLayer(3));
    int x = 0, y = 0;
    CellCentre(4, 5, &x, &y);
    MoveMouse(x, y);
    EXPECT_EQ(cursor->GetHighlightSpace(), BoardSpace(4, 5));
    Repaint();
    EXPECT_EQ(DrawsOf(IMAGE_EDITOR_MARKER).size(), 2u);  // the palette's and the cell's
    MoveMouse(700, 300);
    EXPECT_EQ(cursor->GetHighlightSpace(), BoardSpace::Invalid);

    // Without a board clicks only pick from the palette.
    ASSERT_TRUE(Editor()->OpenPuzzleSet(WriteFile("empty.gpz", FileSet({}))));
    MoveMouse(x, y);
    EXPECT_EQ(cursor->GetHighlightSpace(), BoardSpace::Invalid);
    Release(x, y, MOUSE_LEFT);
    Release(660, 164, MOUSE_LEFT);
    EXPECT_EQ(Editor()->GetGlorpBrush(), 3);
}

}  // namespace
