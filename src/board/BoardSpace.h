#pragma once

// A cell address on the board: rows from 0 at the top, columns from 0 at the left.

struct BoardSpace {
    constexpr BoardSpace() : row(-1), col(-1) {}
    constexpr BoardSpace(int r, int c) : row(r), col(c) {}

    bool operator==(const BoardSpace& other) const { return row == other.row && col == other.col; }
    bool operator!=(const BoardSpace& other) const { return !(*this == other); }

    static const BoardSpace Invalid;

    int row;
    int col;
};
