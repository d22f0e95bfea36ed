#include "board/Skullifier.h"

#include "app/Application.h"
#include "board/GameplayScreen.h"
#include "board/GlorpBoard.h"
#include "board/OnboardGlorpDesc.h"
#include "util/RefPtr.h"

Skullifier::Skullifier(GameplayScreen* screen, GlorpBoard* board)
    : m_screen(screen), m_board(board), m_row(board->GetLowestRow()), m_base(m_row + 1)
{
    m_active = m_row >= 0;  // an emptied board has nothing to turn
}

Skullifier::~Skullifier() = default;

// Only the kind changes: groups and counts no longer matter once the game
// is over, and nothing regroups the board after that.
void Skullifier::TurnRow()
{
    for (int col = 0; col < m_board->GetColCount(); ++col) {
        if (m_board->IsSpaceOccupied(m_row, col)) {
            m_board->GetGlorpAt(m_row, col)->glorp.kind = GLORP_SKULL;
        }
    }
    --m_row;
    if (m_row < 0) {
        m_active = false;
    }
}

void Skullifier::FinishSkullification()
{
    while (m_active) {
        TurnRow();
    }
}

void Skullifier::Skip()
{
    m_skip = true;
}

void Skullifier::OnUpdate(Application* application, unsigned int elapsed)
{
    if (m_active && elapsed > unsigned(m_base - m_row) * ROW_TIME) {
        TurnRow();
        application->Repaint();
    }
    if (m_skip || elapsed > ENDGAME_TIME) {
        // Gone from the application before the screen moves on.
        RefPtr<Skullifier> self(this);
        Stop(application);
        m_screen->GameOver();
    }
}

void Skullifier::Stop(Application* application)
{
    application->RemoveUpdateHandler(this);
    application->RemoveInputHandler(this);
}

void Skullifier::HandleRelease(Application* application)
{
    if (m_active) {
        FinishSkullification();
        application->Repaint();
    } else {
        Skip();
    }
}

bool Skullifier::OnKeyPressed(Application*, KeyCode, char, KeyModifier)
{
    return true;
}

bool Skullifier::OnKeyReleased(Application* application, KeyCode, char, KeyModifier)
{
    HandleRelease(application);
    return true;
}

bool Skullifier::OnMousePressed(Application*, MouseButton, KeyModifier)
{
    return true;
}

// A wheel tick is no click: it hurries nothing.
bool Skullifier::OnMouseReleased(Application* application, MouseButton button, KeyModifier)
{
    if (!IsWheelButton(button)) {
        HandleRelease(application);
    }
    return true;
}

bool Skullifier::OnMouseMoved(Application*, int, int, int, int)
{
    return true;
}
