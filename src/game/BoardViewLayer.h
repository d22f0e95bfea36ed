#pragma once

// One picture drawn over a board by its BoardView, in board units (64 per
// cell) from the board's top-left corner, clipped to the board.

#include "util/RefCounter.h"

class Application;
class GlorpBoard;
class Graphics;
struct BoardMetrics;

class BoardViewLayer : public RefCounter {
public:
    virtual void DrawLayer(Application* application, Graphics* graphics, GlorpBoard* board,
                           const BoardMetrics* metrics) = 0;

protected:
    BoardViewLayer() = default;
    ~BoardViewLayer() override = default;
};
