#pragma once

// The six neighbour slots of a cell, each null when outside the grid or
// filtered out. On an offset row the cells above and below are (r-1, c+1),
// (r-1, c), (r+1, c+1), (r+1, c); on a plain row (r-1, c-1), (r-1, c),
// (r+1, c-1), (r+1, c).

enum NeighborSlot {
    NEIGHBOR_UP_A = 0,
    NEIGHBOR_UP_B = 1,
    NEIGHBOR_LEFT = 2,
    NEIGHBOR_RIGHT = 3,
    NEIGHBOR_DOWN_A = 4,
    NEIGHBOR_DOWN_B = 5,
    NEIGHBOR_COUNT = 6,
};

template <class T>
struct Neighbors {
    T*& operator[](int slot) { return slots[slot]; }
    T* operator[](int slot) const { return slots[slot]; }

    T* slots[NEIGHBOR_COUNT] = {};
};

// The cell of a slot of (row, col): `offset` is row's own flag.
inline void GetNeighborCell(int row, int col, bool offset, int slot, int* outRow, int* outCol)
{
    static const int ROW_STEP[NEIGHBOR_COUNT] = {-1, -1, 0, 0, 1, 1};
    static const int OFFSET_COL_STEP[NEIGHBOR_COUNT] = {1, 0, -1, 1, 1, 0};
    static const int PLAIN_COL_STEP[NEIGHBOR_COUNT] = {-1, 0, -1, 1, -1, 0};
    *outRow = row + ROW_STEP[slot];
    *outCol = col + (offset ? OFFSET_COL_STEP[slot] : PLAIN_COL_STEP[slot]);
}
