#pragma once

// The aiming line: the whole path a piece launched now would take, from the
// cannon through its wall bounces to where it would stop, pulsing between
// red and yellow. The path is recomputed only when the cannon turns or the
// board reports a change, never just because a frame is drawn.

#include "board/BoardChangedHandler.h"
#include "game/BoardViewLayer.h"
#include "util/Color.h"
#include "util/RefPtr.h"

class AimerLayer;
class GameModel;
class VecPath;

// Tells its layer when the board has changed.
class AimerLayerBoardUpdater : public BoardChangedHandler {
public:
    explicit AimerLayerBoardUpdater(AimerLayer* layer) : m_layer(layer) {}

    void OnBoardChanged(GlorpBoard* board, float amount) override;

protected:
    ~AimerLayerBoardUpdater() override = default;

private:
    AimerLayer* m_layer;  // the layer outlives its registration
};

class AimerLayer : public BoardViewLayer {
public:
    static constexpr float AIMER_LINE_WIDTH = 10;  // board units
    static constexpr unsigned COLOR_CYCLE_MS = 2000;
    static const Color COLOR_CYCLE[2];

    // The model is not owned; it must be set whenever the layer draws.
    explicit AimerLayer(GameModel* model);

    // Moves the board listener from the old model's board to the new one's:
    // the layer must be given the next model, or null, before the old one goes.
    void SetModel(GameModel* model);
    void RecalcAim();
    // Red turning to yellow over the first second of each cycle, and back.
    static Color GetColorForTime(unsigned ms);
    VecPath* GetPath() const { return m_path.Get(); }

    void DrawLayer(Application* application, Graphics* graphics, GlorpBoard* board,
                   const BoardMetrics* metrics) override;

protected:
    ~AimerLayer() override;

private:
    GameModel* m_model = nullptr;
    float m_lastAngle;
    RefPtr<VecPath> m_path;
    RefPtr<AimerLayerBoardUpdater> m_updater;
};
