#pragma once

// The dead zone below the playable rows: hazard bricks over its three row
// heights and the silver floor across its last one. It does not move with
// the board's push.

#include "game/BoardViewLayer.h"

class DeadzoneLayer : public BoardViewLayer {
public:
    DeadzoneLayer() = default;

    void DrawLayer(Application* application, Graphics* graphics, GlorpBoard* board,
                   const BoardMetrics* metrics) override;

protected:
    ~DeadzoneLayer() override = default;
};
