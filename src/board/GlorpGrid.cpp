/*
 * Builds the stack of rows and moves it down, a row entering at the top as another can leave at
 * the bottom.
 */
#include "board/GlorpGrid.h"

GlorpGrid::GlorpGrid(int rows, int cols) : m_cols(cols)
{
    for (int i = 0; i < rows; ++i) {
        m_rows.push_back(std::make_unique<GlorpRow>(cols, i % 2 == 1));
    }
}

GlorpRow& GlorpGrid::PushTopRow()
{
    // In an empty grid the new row is not offset.
    bool offset = m_rows.empty() ? false : !m_rows.front()->IsOffset();
    m_rows.insert(m_rows.begin(), std::make_unique<GlorpRow>(m_cols, offset));
    return *m_rows.front();
}

void GlorpGrid::RemoveBottomRow()
{
    if (!m_rows.empty()) {
        m_rows.pop_back();
    }
}
