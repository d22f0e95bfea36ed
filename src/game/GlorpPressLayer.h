#pragma once

// The press above a pushed-down board: the plate across the board's width
// resting on the top row, and two pistons from the top edge down to it once
// the push exceeds the plate's height. Nothing while the board is not pushed.

#include "game/BoardViewLayer.h"

class GlorpPressLayer : public BoardViewLayer {
public:
    GlorpPressLayer() = default;

    void DrawLayer(Application* application, Graphics* graphics, GlorpBoard* board,
                   const BoardMetrics* metrics) override;

protected:
    ~GlorpPressLayer() override = default;
};
