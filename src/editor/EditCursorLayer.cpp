/*
 * Draws the marker image over the highlighted cell, and draws nothing while no cell is highlighted
 * or there is no board.
 */
#include "editor/EditCursorLayer.h"

#include "app/Application.h"
#include "board/GlorpBoard.h"
#include "editor/EditorImages.h"
#include "game/GameImages.h"
#include "graphics/Graphics.h"
#include "util/Color.h"

void EditCursorLayer::DrawLayer(Application* application, Graphics* graphics, GlorpBoard* board,
                                const BoardMetrics*)
{
    if (m_highlight == BoardSpace::Invalid || board == nullptr) {
        return;
    }
    // An offset row sits half a cell to the right: with 64 units a cell, column 2 starts at 160
    // instead of 128.
    float shift = board->IsRowOffset(m_highlight.row) ? GlorpBoard::CELL_SIZE / 2 : 0;
    float left = float(m_highlight.col * GlorpBoard::CELL_SIZE) + shift;
    float top = float(m_highlight.row * GlorpBoard::CELL_SIZE);
    graphics->DrawImage(GetGameImage(application->GetTheme(), IMAGE_EDITOR_MARKER), Vec3(-left, -top, 0),
                        Graphics::FLIP_NONE, Color::White);
}
