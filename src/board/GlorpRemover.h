#pragma once

// Moves an effect piece (cleared, dropped, or a magic piece's effect) and
// takes it out of the model when its time is over. It follows rows added at
// the top, since effect pieces are drawn with the board.

#include "board/BoardChangedHandler.h"
#include "board/GlorpMover.h"

class GlorpRemover : public GlorpMover, public BoardChangedHandler {
public:
    GlorpRemover(GameModel* model, OffboardGlorpDesc* desc);

    void OnUpdate(Application* application, unsigned int elapsed) override;
    void OnBoardChanged(GlorpBoard* board, float amount) override;
    void Detach(Application* application) override;

protected:
    ~GlorpRemover() override;
};
