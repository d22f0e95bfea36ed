/*
 * Draws the player's machinery: the cannon with its current piece and, when loading actors are
 * set, the robot and the elevator with its globes. DrawLayer moves the origin to the cannon's
 * centre or to an offset from the board's width, and the helper methods draw relative to that.
 * Angles, positions and pieces are read from the model and the actors at each draw, so both must
 * be alive then. The robot and barrel sprites are built once in the constructor; the other images
 * are looked up while drawing.
 */
#include "game/PlayerWidgetLayer.h"

#include "app/Application.h"
#include "asset/Theme.h"
#include "board/CannonLoadingActors.h"
#include "board/ElevatorDesc.h"
#include "board/GameModel.h"
#include "board/GlorpBoard.h"
#include "board/GlorpBubbleDesc.h"
#include "board/RobotDescriptor.h"
#include "game/BoardMetrics.h"
#include "game/GameImages.h"
#include "game/GlorpSet.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "graphics/Sprite.h"
#include "util/Color.h"
#include "util/MathConstants.h"

namespace {

// The machinery's images are drawn at this size over their pixels.
const Vec3 WIDGET_SCALE(1.8181f, 1.8181f, 1);
const Vec3 ROBOT_SCALE(1.2f, 1.2f, 1);
// The barrel turns about this point of its frame.
const Vec3 BARREL_PIVOT(22, 118, 0);
// The window and the glass share this hotspot, which keeps them aligned with each other.
const Vec3 GUN_CENTER(41, 41, 0);
// A globe's glass sits this far below the piece it carries.
const float GLASS_DROP = 39;

// The hotspot that centres an image, in whole pixels: a width of 41 gives 20.
Vec3 HalfSize(const Image* image)
{
    return Vec3(static_cast<float>(image->GetWidth() / 2), static_cast<float>(image->GetHeight() / 2), 0);
}

}  // namespace

PlayerWidgetLayer::PlayerWidgetLayer(Theme* theme, GameModel* model, CannonLoadingActors* actors, GlorpSet* set)
    : m_model(model), m_actors(actors), m_set(set)
{
    m_robotSprite = MakeRef<Sprite>(GetGameImage(theme, IMAGE_ROBOT), ROBOT_FRAMES, 1, ROBOT_FRAMES);
    m_cannonSprite = MakeRef<Sprite>(GetGameImage(theme, IMAGE_GUN_BARREL), CANNON_FRAMES, 1, CANNON_FRAMES);
}

PlayerWidgetLayer::~PlayerWidgetLayer() = default;

// Both are replaced together, since the globes' positions come from the actors and their pieces
// from the model. Null actors leave the cannon alone on display.
void PlayerWidgetLayer::SetModel(GameModel* model, CannonLoadingActors* actors)
{
    m_model = model;
    m_actors = actors;
}

// The order of the tests matters: a loaded barrel wins over an enabled cannon, and the launch
// progress counts when neither holds.
int PlayerWidgetLayer::GetCannonFrame(const GameModel* model)
{
    if (model->IsBarrelLoaded()) {
        return 1;
    }
    if (model->IsCannonEnabled()) {
        return 0;
    }
    float progress = model->GetCannonFireProgress();
    // Without this test a progress of 0 would give frame 1. With five frames, 0.3 gives 1.2, cut
    // to 1, plus 1: frame 2.
    if (progress == 0) {
        return 0;
    }
    // Frames 1 to 4 play over the launch; the progress stays below 1.
    return static_cast<int>(progress * static_cast<float>(CANNON_FRAMES - 1)) + 1;
}

void PlayerWidgetLayer::DrawLayer(Application* application, Graphics* graphics, GlorpBoard* board,
                                  const BoardMetrics* metrics)
{
    Theme* theme = application->GetTheme();
    float w = metrics->boardSize.width;
    const Vec3& center = m_model->GetCannonCenter();

    graphics->PushTransform();
    graphics->Translate(center);
    DrawCannon(theme, graphics);
    graphics->PopTransform();

    if (m_actors == nullptr) {
        return;
    }
    int columns = board->GetColCount();
    graphics->PushTransform();
    // The robot needs at least seven columns and the elevator six, so a board of six shows the
    // elevator alone. The robot's transform is popped before the move to the elevator's foot
    // because both offsets count from the same origin.
    if (columns > 6) {
        graphics->PushTransform();
        graphics->Translate(Vec3(w - 179.2f, center.y - 20, 0));
        DrawRobot(graphics);
        graphics->PopTransform();
    }
    // The elevator's foot.
    graphics->Translate(Vec3(w - 64, center.y, 0));
    if (columns > 5) {
        graphics->PushTransform();
        DrawElevator(theme, graphics);
        Image* glass = GetGameImage(theme, IMAGE_GLOBE_GLASS);
        // A null globe is left out. The one on its way to the cannon shows the transition piece,
        // the other the next piece.
        if (const GlorpBubbleDesc* globe = m_actors->GetBubble2CannonDesc()) {
            DrawGlobe(glass, graphics, globe->GetPosition(), m_model->GetTransitionGlorp());
        }
        if (const GlorpBubbleDesc* globe = m_actors->GetBubble2StartingDesc()) {
            DrawGlobe(glass, graphics, globe->GetPosition(), m_model->GetNextGlorp());
        }
        graphics->PopTransform();
    }
    graphics->PopTransform();
}

// Layered back to front: barrel and window, then the piece, then the glass. The piece is drawn
// between two scaled blocks, not inside one, so the machinery's scale does not enlarge it.
void PlayerWidgetLayer::DrawCannon(Theme* theme, Graphics* graphics)
{
    graphics->PushTransform();
    graphics->Scale(WIDGET_SCALE);
    graphics->PushTransform();
    // At a cannon angle of -PI/2 the sum is 0 and the barrel appears as it lies in its image.
    graphics->Rotate(m_model->GetCannonAngle() + PI / 2);
    graphics->DrawSprite(m_cannonSprite.Get(), GetCannonFrame(m_model), BARREL_PIVOT, Graphics::FLIP_NONE,
                         Color::White);
    graphics->PopTransform();
    // The barrel's rotation has been popped, so the window stays upright wherever the cannon aims.
    graphics->DrawImage(GetGameImage(theme, IMAGE_GUN_WINDOW), GUN_CENTER, Graphics::FLIP_NONE, Color::White);
    graphics->PopTransform();

    Glorp current = m_model->GetCurrentGlorp();
    if (current.kind != GLORP_NONE) {
        m_set->DrawGlorp(graphics, GLORP_CENTER_HOTSPOT, current.kind, current.state, 1.0f);
    }

    graphics->PushTransform();
    graphics->Scale(WIDGET_SCALE);
    graphics->DrawImage(GetGameImage(theme, IMAGE_GUN_GLASS), GUN_CENTER, Graphics::FLIP_NONE, Color::White);
    graphics->PopTransform();
}

// Relies on DrawLayer having returned early for null actors.
void PlayerWidgetLayer::DrawRobot(Graphics* graphics)
{
    const RobotDescriptor* robot = m_actors->GetRobotDescriptor();
    graphics->PushTransform();
    graphics->Translate(robot->GetPosition());
    graphics->Scale(ROBOT_SCALE);
    // The sprite's left edge, centred vertically on the position.
    Vec3 anchor(0, static_cast<float>(m_robotSprite->GetImage()->GetHeight() / 2), 0);
    graphics->DrawSprite(m_robotSprite.Get(), robot->GetFrameIndex(), anchor, Graphics::FLIP_NONE, Color::White);
    graphics->PopTransform();
}

void PlayerWidgetLayer::DrawElevator(Theme* theme, Graphics* graphics)
{
    // The empty car is centred with the glass's size, so the two line up.
    Image* glass = GetGameImage(theme, IMAGE_GLOBE_GLASS);
    graphics->PushTransform();
    // The car follows just the height of the elevator; its x stays at the foot.
    graphics->Translate(Vec3(0, m_actors->GetElevatorDesc()->GetPosition().y, 0));
    // Applied before the scale, so the drop stays 39 units; after it, it would grow to about 71.
    graphics->Translate(Vec3(0, GLASS_DROP, 0));
    graphics->Scale(WIDGET_SCALE);
    graphics->DrawImage(GetGameImage(theme, IMAGE_GLORP_GLOBE), HalfSize(glass), Graphics::FLIP_NONE, Color::White);
    graphics->PopTransform();
}

void PlayerWidgetLayer::DrawGlobe(Image* glass, Graphics* graphics, const Vec3& position, const Glorp& glorp)
{
    graphics->PushTransform();
    // Fractions are cut off toward zero, 12.7 becoming 12, so the piece and its glass move
    // together in whole units.
    graphics->Translate(Vec3(static_cast<float>(static_cast<int>(position.x)),
                             static_cast<float>(static_cast<int>(position.y)), 0));
    graphics->PushTransform();
    m_set->DrawGlorp(graphics, GLORP_CENTER_HOTSPOT, glorp.kind, glorp.state, 1.0f);
    graphics->PopTransform();
    // In front of the piece.
    graphics->PushTransform();
    graphics->Translate(Vec3(0, GLASS_DROP, 1));
    graphics->Scale(WIDGET_SCALE);
    graphics->DrawImage(glass, HalfSize(glass), Graphics::FLIP_NONE, Color::White);
    graphics->PopTransform();
    graphics->PopTransform();
}
