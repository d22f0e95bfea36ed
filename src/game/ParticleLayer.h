#pragma once

// The model's running particle effects, moved down with the board's push.

#include "game/BoardViewLayer.h"

class GameModel;

class ParticleLayer : public BoardViewLayer {
public:
    // The model is not owned; it must be set (and alive) whenever the layer draws.
    explicit ParticleLayer(GameModel* model);

    void SetModel(GameModel* model) { m_model = model; }

    void DrawLayer(Application* application, Graphics* graphics, GlorpBoard* board,
                   const BoardMetrics* metrics) override;

protected:
    ~ParticleLayer() override;

private:
    GameModel* m_model;
};
