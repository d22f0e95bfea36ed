/*
 * Turns the time between updates into danger for the model. Two marks, the last update and the
 * last repaint, are both measured on the registration's own clock.
 */
#include "board/DangerTimer.h"

#include "app/Application.h"
#include "board/GameModel.h"

namespace {

const unsigned int REPAINT_INTERVAL_MS = 50;

}  // namespace

DangerTimer::DangerTimer(GameModel* model, float ratePerSecond, int glorpsAllowed)
    : m_model(model), m_ratePerSecond(ratePerSecond), m_glorpsAllowed(glorpsAllowed)
{
}

DangerTimer::~DangerTimer() = default;

void DangerTimer::OnUpdate(Application* application, unsigned int elapsed)
{
    if (m_lastUpdate > elapsed) {
        // Registered anew after a pause: the pause itself adds nothing.
        m_lastUpdate = 0;
        m_lastRepaint = 0;
    }
    if (m_model->IsGameOver()) {
        return;
    }
    float seconds = float(elapsed - m_lastUpdate) / 1000;
    float used = float(m_model->GetGlorpsUsed());
    // At rate 2 with 10 of 20 pieces used, half a second adds 0.5 * (0.5 * 2 + 2) = 1.5. The rate
    // has doubled once used reaches allowed.
    m_model->AddDanger(seconds * (used / float(m_glorpsAllowed) * m_ratePerSecond + m_ratePerSecond));
    m_lastUpdate = elapsed;
    if (elapsed > m_lastRepaint + REPAINT_INTERVAL_MS) {
        application->Repaint();
        m_lastRepaint = elapsed;
    }
}
