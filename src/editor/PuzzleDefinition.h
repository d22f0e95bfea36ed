#pragma once

// One level of a puzzle set as the editor keeps it: a puzzle level taken
// from a board, copied by value in the editor's level list.

#include "board/PuzzleLevel.h"

class GlorpBoard;

struct PuzzleDefinition : PuzzleLevel {
    PuzzleDefinition() = default;
    explicit PuzzleDefinition(const PuzzleLevel& level) : PuzzleLevel(level) {}
    // The board's playable cells, row by row; 0 where a cell is empty.
    PuzzleDefinition(SString name, GlorpBoard* board, int dangerSteps, int piecesAllowed);
};
