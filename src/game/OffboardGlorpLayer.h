#pragma once

// The model's pieces off the board (in flight, falling, being cleared), each
// at its position, scale and rotation; those that belong to the board move
// down with its push.

#include "game/BoardViewLayer.h"
#include "util/RefPtr.h"

class GameModel;
class GlorpSet;

class OffboardGlorpLayer : public BoardViewLayer {
public:
    // The model is not owned; it must be set (and alive) whenever the layer draws.
    OffboardGlorpLayer(GameModel* model, GlorpSet* set);

    void SetModel(GameModel* model) { m_model = model; }

    void DrawLayer(Application* application, Graphics* graphics, GlorpBoard* board,
                   const BoardMetrics* metrics) override;

protected:
    ~OffboardGlorpLayer() override;

private:
    GameModel* m_model;
    RefPtr<GlorpSet> m_set;
};
