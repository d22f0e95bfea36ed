#pragma once

// Armageddon's clock: while registered it feeds the game model danger in
// proportion to the time played, faster the more pieces have been fired,
// and asks for the meter to be redrawn now and then.

#include "app/UpdateHandler.h"

class GameModel;

class DangerTimer final : public UpdateHandler {
public:
    // The model outlives the timer's registration: the rule set removes the
    // timer when the level ends or the game is left.
    DangerTimer(GameModel* model, float ratePerSecond, int glorpsAllowed);

    void OnUpdate(Application* application, unsigned int elapsed) override;

private:
    ~DangerTimer() override;

    GameModel* m_model;
    float m_ratePerSecond;
    int m_glorpsAllowed;
    unsigned int m_lastUpdate = 0;   // ms since registration
    unsigned int m_lastRepaint = 0;  // ms since registration
};
