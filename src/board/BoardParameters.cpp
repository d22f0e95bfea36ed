/*
 * Picks a difficulty's table row and brings custom board values into range. The limits build on
 * each other: rows bound the start rows, and start rows times columns bound the skulls, so the
 * order of the assignments matters.
 */
#include "board/BoardParameters.h"

#include <algorithm>

#include "board/GameplayStateArgs.h"
#include "records/GameType.h"

namespace {

int Clamp(int value, int low, int high)
{
    return std::min(std::max(value, low), high);
}

}  // namespace

int DifficultyRow(int difficulty)
{
    return difficulty >= DIFF_CHILD && difficulty <= DIFF_EVIL ? difficulty : DIFF_MEDIUM;
}

BoardParameters CustomBoardParameters(const GameplayStateArgs& args, int glorpsAllowed)
{
    BoardParameters parameters;
    parameters.rows = Clamp(args.rows, 1, MAX_BOARD_ROWS);
    parameters.cols = Clamp(args.cols, 1, MAX_BOARD_COLS);
    parameters.startRows = Clamp(args.startRows, 0, parameters.rows);
    // More skulls than cells could never show; the bound keeps the placing loop short.
    parameters.skulls = Clamp(args.skulls, 0, parameters.startRows * parameters.cols);
    parameters.dangerMax = std::max(int(args.dangerSteps), 1);
    parameters.glorpsAllowed = glorpsAllowed;
    return parameters;
}
