#include "game/GlorpMood.h"

#include "app/Application.h"
#include "board/GlorpBoard.h"

GlorpMood::GlorpMood(GlorpBoard* board, unsigned seed) : m_board(board), m_random(seed) {}

void GlorpMood::OnUpdate(Application* application, unsigned int elapsed)
{
    // The clock starts again each time the handler is added (after a pause).
    if (m_lastChange > elapsed) {
        m_lastChange = 0;
    }
    int since = static_cast<int>(elapsed - m_lastChange);
    if (since <= static_cast<int>(SWITCH_TIMEOUT)) {
        return;
    }
    unsigned jitter = m_random.GetUInt(600);
    m_lastChange = elapsed - jitter;
    // At least three changes, more after a long frame.
    int changes = since / 200;
    for (int i = 0; i < changes; ++i) {
        int row = static_cast<int>(m_random.GetUInt(static_cast<unsigned>(m_board->GetLowestRow() + 1)));
        int col = static_cast<int>(m_random.GetUInt(static_cast<unsigned>(m_board->GetColCount())));
        if (OnboardGlorpDesc* cell = m_board->GetGlorpAt(row, col)) {
            cell->glorp.state = static_cast<GlorpState>(m_random.GetUInt(4));
        }
    }
    application->Repaint();
}
