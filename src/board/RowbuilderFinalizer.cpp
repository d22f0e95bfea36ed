/*
 * Overwrites a stretch of one row with a single kind once the travel time is over, provided the
 * level is still running, and leaves the rest of the collision to the base class.
 */
#include "board/RowbuilderFinalizer.h"

#include "board/GameModel.h"
#include "board/GlorpBoard.h"
#include "board/OnboardGlorpDesc.h"

RowbuilderFinalizer::RowbuilderFinalizer(GameModel* model, OffboardGlorpDesc* desc, int row, int col,
                                         const Glorp& glorp)
    : CollisionFinalizer(model, desc, row, col), m_glorp(glorp)
{
}

RowbuilderFinalizer::~RowbuilderFinalizer() = default;

void RowbuilderFinalizer::OnUpdate(Application* application, unsigned int elapsed)
{
    if (IsTimeOver(elapsed) && IsLevelRunning()) {
        GlorpBoard* board = m_model->GetBoard();
        board->BeginChanges();
        for (int col = m_col - ROWBUILDER_REACH; col <= m_col + ROWBUILDER_REACH; ++col) {
            OnboardGlorpDesc* cell = board->GetGlorpAt(m_row, col);
            // With m_col 0 the span is columns -2 to 2, and null cells are skipped. A spider keeps
            // its cell.
            if (cell != nullptr && cell->glorp.kind != GLORP_SPIDER) {
                board->PutGlorp(m_row, col, m_glorp);
            }
        }
        board->EndChanges();
    }
    // Called on every update, after any filling.
    CollisionFinalizer::OnUpdate(application, elapsed);
}
