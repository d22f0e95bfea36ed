/*
 * Holds a fixed run of cells and checks each index before giving one out.
 */
#include "board/GlorpRow.h"

#include "util/Verify.h"

// A negative count becomes 0 here, as it would otherwise convert to a huge size.
GlorpRow::GlorpRow(int cols, bool offset) : m_cells(cols > 0 ? cols : 0), m_offset(offset)
{
}

OnboardGlorpDesc& GlorpRow::operator[](int col)
{
    VERIFY(col >= 0 && col < GetColCount());
    return m_cells[col];
}

const OnboardGlorpDesc& GlorpRow::operator[](int col) const
{
    VERIFY(col >= 0 && col < GetColCount());
    return m_cells[col];
}

bool GlorpRow::IsEmpty() const
{
    for (const OnboardGlorpDesc& cell : m_cells) {
        if (!cell.glorp.IsEmpty()) {
            return false;
        }
    }
    // A row without cells also counts as empty.
    return true;
}
