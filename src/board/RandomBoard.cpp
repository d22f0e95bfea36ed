#include "board/RandomBoard.h"

#include "board/GlorpBoard.h"
#include "board/OnboardGlorpDesc.h"
#include "util/Random.h"

namespace {

// Draws that hit a skull are drawn again this often before one simply
// replaces it, so the loop always ends.
const int MAX_SKULL_REPEATS = 10;

}  // namespace

void GenerateRandomBoard(GlorpBoard* board, Random* random, int startRows, int skulls)
{
    int cols = board->GetColCount();
    for (int row = 0; row < startRows; ++row) {
        for (int col = 0; col < cols; ++col) {
            board->PutGlorp(row, col, Glorp(static_cast<signed char>(random->GetUInt(GLORP_NORMAL_KIND_COUNT) + 1)));
        }
    }
    if (startRows < 1 || cols < 1) {
        return;  // no cell to hold a skull
    }
    int placed = 0;
    int repeats = 0;
    while (placed < skulls) {
        // Never in the last start row nor the last column.
        int row = int(random->GetUInt(unsigned(startRows - 1)));
        int col = int(random->GetUInt(unsigned(cols - 1)));
        OnboardGlorpDesc* cell = board->GetGlorpAt(row, col);
        if (cell != nullptr && cell->glorp.kind == GLORP_SKULL && repeats < MAX_SKULL_REPEATS) {
            ++repeats;
            continue;
        }
        board->PutGlorp(row, col, Glorp(GLORP_SKULL));
        ++placed;
    }
}
