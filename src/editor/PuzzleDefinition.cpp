/*
 * Copies a board's size and piece kinds, with the level's name and limits, into a plain level
 * record.
 */
#include "editor/PuzzleDefinition.h"

#include "board/GlorpBoard.h"
#include "board/OnboardGlorpDesc.h"

PuzzleDefinition::PuzzleDefinition(SString levelName, GlorpBoard* board, int dangerSteps, int piecesAllowed)
{
    rows = board->GetRowCount();
    cols = board->GetColCount();
    cells.assign(size_t(rows) * size_t(cols), 0);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const OnboardGlorpDesc* desc = board->GetGlorpAt(row, col);
            // Cells are stored row by row: with 7 columns, row 2, column 3 is index 2 * 7 + 3 =
            // 17.
            cells[size_t(row) * size_t(cols) + size_t(col)] = desc->glorp.kind;
        }
    }
    dangerIncrements = dangerSteps;
    glorpsAllowed = piecesAllowed;
    name = levelName;
}
