/*
 * Plays the end-of-board tally as an update, draw and input handler at once. Input only sets
 * flags; OnUpdate acts on them, adds the bonuses to the model's score and finally hands control
 * back to the screen.
 */
#include "board/BonusTally.h"

#include "app/Application.h"
#include "board/GameModel.h"
#include "board/GameplayScreen.h"
#include "util/RefPtr.h"

BonusTally::BonusTally(GameplayScreen* screen, GameModel* model) : m_screen(screen), m_model(model)
{
}

BonusTally::~BonusTally() = default;

void BonusTally::QuickTally()
{
    m_quick = true;
}

void BonusTally::Skip()
{
    m_skip = true;
}

void BonusTally::OnUpdate(Application* application, unsigned int elapsed)
{
    // NOT_TALLIED makes each line run once. The thresholds are 1500, 3000 and 4500, and the checks
    // are independent, so one late update can catch up on several lines, in order.
    if (m_completionBonus == NOT_TALLIED && (m_quick || elapsed > BONUS_TIME)) {
        m_completionBonus = SCORE_COMPLETION_BONUS;
        m_model->AddScore(m_completionBonus);
        application->Repaint();
        m_model->PlaySound(SOUND_FANFARE_B, Vec3::Origin);
    }
    if (m_piecesUsed == NOT_TALLIED && (m_quick || elapsed > 2 * BONUS_TIME)) {
        m_piecesUsed = m_model->GetGlorpsUsed();
        application->Repaint();
    }
    if (m_useBonus == NOT_TALLIED && (m_quick || elapsed > 3 * BONUS_TIME)) {
        m_useBonus = m_model->GetGlorpUseBonus();
        m_model->AddScore(m_useBonus);
        application->Repaint();
        m_model->PlaySound(SOUND_FANFARE_BONUS, Vec3::Origin);
    }
    // By the time limit of 10000 all three thresholds have passed, so this ending also comes after
    // both bonuses.
    if (m_skip || elapsed > ENDGAME_TIME) {
        // Gone from the application before the screen moves on, which may
        // well delete the model.
        RefPtr<BonusTally> self(this);
        // Removing the handlers may drop the last other references to this object; `self` keeps
        // m_screen readable for the call below.
        Stop(application);
        m_screen->BonusTallied();
    }
}

bool BonusTally::OnDraw(Application*, Graphics* graphics)
{
    // Lines not yet reached are passed as NOT_TALLIED.
    m_screen->DrawBonusTally(graphics, m_completionBonus, m_piecesUsed, m_useBonus);
    return false;
}

// Must undo all three roles, or the application would go on calling a tally that has ended.
void BonusTally::Stop(Application* application)
{
    application->RemoveDrawHandler(this);
    application->RemoveUpdateHandler(this);
    application->RemoveInputHandler(this);
}

// Skip only ever follows a quick tally, so both bonuses are always added
// before the tally ends.
void BonusTally::HandleRelease()
{
    if (!m_quick) {
        QuickTally();
    } else {
        Skip();
    }
}

bool BonusTally::OnKeyPressed(Application*, KeyCode, char, KeyModifier)
{
    return true;
}

bool BonusTally::OnKeyReleased(Application*, KeyCode, char, KeyModifier)
{
    HandleRelease();
    return true;
}

bool BonusTally::OnMousePressed(Application*, MouseButton, KeyModifier)
{
    return true;
}

// A wheel tick is no click: it hurries nothing.
bool BonusTally::OnMouseReleased(Application*, MouseButton button, KeyModifier)
{
    if (!IsWheelButton(button)) {
        HandleRelease();
    }
    return true;
}

bool BonusTally::OnMouseMoved(Application*, int, int, int, int)
{
    return true;
}
