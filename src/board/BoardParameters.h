#pragma once

// The numbers that shape a random board and its level: a row of a rule
// set's difficulty table, or the player's custom values brought into range.

struct GameplayStateArgs;

// The largest board any rule set or puzzle set plays.
const int MAX_BOARD_ROWS = 32;
const int MAX_BOARD_COLS = 32;

struct BoardParameters {
    int dangerMax;
    int cols;
    int rows;
    int startRows;
    int skulls;
    int glorpsAllowed;
};

// The table row of a difficulty other than the custom one: 0 to 4 as they
// are, any other value the middle row, so a damaged choice still plays.
int DifficultyRow(int difficulty);

// The custom values of the arguments. Values a player can choose stay as
// they are, so the board's random draws stay the same; others are brought
// into range: rows and columns 1 to the largest board, start rows 0 to the
// rows (the smaller of the two is played), skulls 0 to what the start rows
// can hold, at least one danger step.
BoardParameters CustomBoardParameters(const GameplayStateArgs& args, int glorpsAllowed);
