#pragma once

// The editor's mouse on the board and the palette: a left release puts the
// brush (the eraser removes), a right release removes, any other button
// only repaints; a release off the board picks a brush from the palette.
// The pointer's cell is highlighted as it moves. A release counts wherever
// the press was, at the last position the pointer moved to.

#include "app/InputHandler.h"

class BoardView;
class EditCursorLayer;
class PuzzleEditView;
class PuzzleEditor;

class PuzzleEditMouseHandler : public InputHandler {
public:
    PuzzleEditMouseHandler(PuzzleEditor* editor, PuzzleEditView* view, BoardView* boardView, EditCursorLayer* cursor);

    // Both false: older input handlers see the event too.
    bool OnMouseReleased(Application* application, MouseButton button, KeyModifier modifiers) override;
    bool OnMouseMoved(Application* application, int x, int y, int dx, int dy) override;

protected:
    ~PuzzleEditMouseHandler() override = default;

private:
    // Board units (64 a cell) of a screen point.
    void ToBoard(int x, int y, int* bx, int* by) const;

    PuzzleEditor* m_editor;
    PuzzleEditView* m_view;
    BoardView* m_boardView;
    EditCursorLayer* m_cursor;
    // Off the screen until the pointer first moves, so a release before
    // that picks nothing.
    int m_x = -1;
    int m_y = -1;
};
