#pragma once

// Flies a launched piece along its shot path, plays a sound at each wall
// bounce, keeps its course up to date when the board changes under it, and
// lands it when its time is over.

#include "board/BoardChangedHandler.h"
#include "board/GlorpMover.h"

class GlorpPropellant : public GlorpMover, public BoardChangedHandler {
public:
    GlorpPropellant(GameModel* model, OffboardGlorpDesc* desc);

    void OnUpdate(Application* application, unsigned int elapsed) override;
    void OnBoardChanged(GlorpBoard* board, float amount) override;
    void Detach(Application* application) override;

protected:
    ~GlorpPropellant() override;

private:
    unsigned int m_timeBase = 0;  // elapsed time at which the current course began
    bool m_restartPending = false;
};
