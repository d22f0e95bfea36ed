#pragma once

// One level of a puzzle set: a fixed board with its own danger steps and
// pieces allowed. A new level has a blank name, no cells and every number 0.

#include <vector>

#include "util/SString.h"

struct PuzzleLevel {
    SString name;
    int rows = 0;
    int cols = 0;
    // rows x cols kinds, row-major from row 0: 0 empty, else the piece kind (1 to 12).
    std::vector<signed char> cells;
    int dangerIncrements = 0;  // the level's danger maximum
    int glorpsAllowed = 0;
};
