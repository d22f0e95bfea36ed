#pragma once

// The player's machinery at the bottom of the board: the cannon with its
// barrel animation and the piece loaded in it, and, on boards wide enough,
// the robot that carries pieces to it and the elevator with the globes that
// bring the next piece up. The model and its loading actors decide where
// everything is; the layer only draws it.

#include "game/BoardViewLayer.h"
#include "util/RefPtr.h"
#include "util/Vec3.h"

class CannonLoadingActors;
class GameModel;
class GlorpSet;
class Graphics;
class Image;
class Sprite;
class Theme;
struct Glorp;

class PlayerWidgetLayer : public BoardViewLayer {
public:
    static constexpr int ROBOT_FRAMES = 7;
    static constexpr int CANNON_FRAMES = 5;

    // The theme's game images must be loaded. `actors` (may be null: no
    // robot, elevator or globes) belongs to the model; both must stay alive
    // while the layer draws them.
    PlayerWidgetLayer(Theme* theme, GameModel* model, CannonLoadingActors* actors, GlorpSet* set);

    // The model of a new level and its actors.
    void SetModel(GameModel* model, CannonLoadingActors* actors);

    // The barrel frame for the model's cannon state.
    static int GetCannonFrame(const GameModel* model);

    void DrawLayer(Application* application, Graphics* graphics, GlorpBoard* board,
                   const BoardMetrics* metrics) override;

protected:
    ~PlayerWidgetLayer() override;

private:
    void DrawCannon(Theme* theme, Graphics* graphics);
    void DrawRobot(Graphics* graphics);
    void DrawElevator(Theme* theme, Graphics* graphics);
    void DrawGlobe(Image* glass, Graphics* graphics, const Vec3& position, const Glorp& glorp);

    GameModel* m_model;
    CannonLoadingActors* m_actors;
    RefPtr<GlorpSet> m_set;
    RefPtr<Sprite> m_robotSprite;
    RefPtr<Sprite> m_cannonSprite;
};
