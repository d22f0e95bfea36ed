#pragma once

// The landed stone while it shakes. When its time is over it shatters its
// six neighbours (the spider piece stays), drops what no longer hangs from
// the top row, scores all of them together, and ends the collision; its
// step of danger comes last, so that a shot that has ended the level adds
// none.

#include "board/CollisionFinalizer.h"

class StoneFinalizer : public CollisionFinalizer {
public:
    // The stone frowns while it shakes.
    StoneFinalizer(GameModel* model, OffboardGlorpDesc* desc, int row, int col);

    void OnUpdate(Application* application, unsigned int elapsed) override;

protected:
    ~StoneFinalizer() override;

private:
    // The pieces removed and dropped.
    int Shatter(Application* application);
};
