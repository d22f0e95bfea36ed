/*
 * Translates screen positions into board units and turns mouse releases into edits. Moves store
 * the pointer position and update the cursor layer's cell; a release has no position of its own
 * and uses the stored one.
 */
#include "editor/PuzzleEditMouseHandler.h"

#include "app/Application.h"
#include "board/GlorpBoard.h"
#include "editor/EditCursorLayer.h"
#include "editor/PuzzleEditView.h"
#include "editor/PuzzleEditor.h"
#include "game/BoardView.h"

PuzzleEditMouseHandler::PuzzleEditMouseHandler(PuzzleEditor* editor, PuzzleEditView* view, BoardView* boardView,
                                               EditCursorLayer* cursor)
    : m_editor(editor), m_view(view), m_boardView(boardView), m_cursor(cursor)
{
}

void PuzzleEditMouseHandler::ToBoard(int x, int y, int* bx, int* by) const
{
    Vec3 offset = m_boardView->GetBoardOffset();
    // With a board offset of 100 and a scale of 0.5, screen x 164 becomes (164 - 100) / 0.5 = 128,
    // the left edge of column 2.
    float scale = m_boardView->GetBoardScale();
    *bx = int((float(x) - offset.x) / scale);
    *by = int((float(y) - offset.y) / scale);
}

bool PuzzleEditMouseHandler::OnMouseMoved(Application* application, int x, int y, int, int)
{
    m_x = x;
    m_y = y;
    int bx = 0;
    int by = 0;
    ToBoard(x, y, &bx, &by);
    m_cursor->SetHighlightSpace(m_editor->GetSpaceAt(bx, by));
    application->Repaint();
    return false;
}

bool PuzzleEditMouseHandler::OnMouseReleased(Application* application, MouseButton button, KeyModifier)
{
    int bx = 0;
    int by = 0;
    ToBoard(m_x, m_y, &bx, &by);
    int rows = m_editor->GetCurrentRowCount();
    int cols = m_editor->GetCurrentColCount();
    // The extra half cell makes room for offset rows: 7 columns reach to 7.5 * 64 = 480 units.
    if (by >= 0 && by < rows * GlorpBoard::CELL_SIZE && bx >= 0 &&
        float(bx) < (float(cols) + 0.5f) * GlorpBoard::CELL_SIZE) {
        BoardSpace space = m_editor->GetSpaceAt(bx, by);
        if (button == MOUSE_LEFT) {
            m_editor->PutGlorp(space, m_editor->GetGlorpBrush());
        } else if (button == MOUSE_RIGHT) {
            m_editor->RemoveGlorp(space);
        }
        // A release on the board ends here, so it cannot pick from the palette too.
        application->Repaint();
        return false;
    }
    // 0 means there is no palette piece at that point, and the brush stays as it was.
    char brush = m_view->GetPaletteGlorpAt(m_x, m_y);
    if (brush != 0) {
        m_editor->SetGlorpBrush(brush);
        application->Repaint();
    }
    return false;
}
