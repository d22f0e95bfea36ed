#pragma once

// The rows of the board, top row first. Rows are held by pointer so that a
// row added at the top leaves every cell where it is in memory.

#include <memory>
#include <vector>

#include "board/GlorpRow.h"

class GlorpGrid {
public:
    // Row i starts offset when i is odd.
    GlorpGrid(int rows, int cols);

    // Inserts an empty row in front, its offset flag opposite to the old top
    // row's, and returns it.
    GlorpRow& PushTopRow();
    void RemoveBottomRow();

    GlorpRow& operator[](int row) { return *m_rows[row]; }
    const GlorpRow& operator[](int row) const { return *m_rows[row]; }
    int GetRowCount() const { return int(m_rows.size()); }
    int GetColCount() const { return m_cols; }

private:
    std::vector<std::unique_ptr<GlorpRow>> m_rows;
    int m_cols;
};
