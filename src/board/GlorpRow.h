#pragma once

// One row of cells. An offset row is shifted right by half a cell.

#include <vector>

#include "board/OnboardGlorpDesc.h"

class GlorpRow {
public:
    GlorpRow(int cols, bool offset);

    // An index outside the row is a broken invariant.
    OnboardGlorpDesc& operator[](int col);
    const OnboardGlorpDesc& operator[](int col) const;

    bool IsEmpty() const;
    bool IsOffset() const { return m_offset; }
    void SetOffset(bool offset) { m_offset = offset; }
    int GetColCount() const { return int(m_cells.size()); }

private:
    std::vector<OnboardGlorpDesc> m_cells;  // never resized: groups point into it
    bool m_offset;
};
