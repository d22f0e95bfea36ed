/*
 * Copies a game's state into plain values and later writes it back through the board's and model's
 * setters. Only the kind of each piece is kept, so cell markers and groups are not part of the
 * copy.
 */
#include "board/Snapshot.h"

#include "board/GameModel.h"
#include "board/GlorpBoard.h"
#include "board/OnboardGlorpDesc.h"
#include "util/Verify.h"

void Snapshot::Capture(GameModel* model)
{
    GlorpBoard* board = model->GetBoard();
    m_rows = board->GetRowCount();
    m_cols = board->GetColCount();
    m_cells.resize(size_t(m_rows) * size_t(m_cols));
    for (int row = 0; row < m_rows; ++row) {
        for (int col = 0; col < m_cols; ++col) {
            // With 8 columns, row 2, column 3 is stored at 2 * 8 + 3 = 19. The cell is used
            // without a null check, so even an empty cell needs a descriptor.
            m_cells[size_t(row) * m_cols + col] = board->GetGlorpAt(row, col)->glorp.kind;
        }
    }
    m_pushLevel = board->GetPushLevel();
    m_currentKind = model->GetCurrentGlorp().kind;
    m_nextKind = model->GetNextGlorp().kind;
    m_topRowOffset = board->IsRowOffset(0);
    m_dangerLevel = model->GetDangerLevel();
    m_dangerMax = model->GetDangerMax();
    m_score = model->GetScore();
    // Copies the generator itself, so later draws in the game leave the capture untouched.
    m_gameRandom = *model->GetGameRandom();
}

void Snapshot::ApplyToModel(GameModel* model) const
{
    GlorpBoard* board = model->GetBoard();
    // The loops below index by the captured size. A snapshot never filled has 0 rows and does not
    // match a real board.
    VERIFY(board->GetRowCount() == m_rows && board->GetColCount() == m_cols);
    board->BeginChanges();
    // Rows added at the top since the capture turned every row's offset
    // over; all grid rows turn back, spare rows too, so the alternation
    // between rows stays unbroken.
    if (board->IsRowOffset(0) != m_topRowOffset) {
        board->FlipRowOffsets();
    }
    for (int row = 0; row < m_rows; ++row) {
        for (int col = 0; col < m_cols; ++col) {
            signed char kind = m_cells[size_t(row) * m_cols + col];
            if (kind == GLORP_NONE) {
                board->RemoveGlorp(row, col);
            } else {
                board->PutGlorp(row, col, Glorp(kind));
            }
        }
    }
    // Set before EndChanges, which then meets the restored kinds, offsets and push level together.
    board->SetPushLevel(m_pushLevel);
    board->EndChanges();
    model->SetCurrentGlorp(Glorp(m_currentKind));
    model->SetNextGlorp(Glorp(m_nextKind));
    model->SetDangerLevel(m_dangerLevel);
    model->SetScore(m_score);
    *model->GetGameRandom() = m_gameRandom;
}
