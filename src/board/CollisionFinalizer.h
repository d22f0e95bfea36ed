#pragma once

// An effect piece whose end also ends its shot's collision: once its time
// is over it leaves the model and tells the model the collision is done, so
// the cannon is not readied before the effect has played. It follows rows
// added at the top, so the work it does at the end lands on the cells the
// piece hit.

#include "board/GlorpRemover.h"

class CollisionFinalizer : public GlorpRemover {
public:
    CollisionFinalizer(GameModel* model, OffboardGlorpDesc* desc, int row, int col);

    void OnUpdate(Application* application, unsigned int elapsed) override;
    void OnBoardChanged(GlorpBoard* board, float amount) override;

protected:
    ~CollisionFinalizer() override;

    bool IsTimeOver(unsigned int elapsed) const;
    // True while the level is still played: after its end a finalizer only
    // cleans up.
    bool IsLevelRunning() const;

    int m_row;  // the landing cell
    int m_col;
};
