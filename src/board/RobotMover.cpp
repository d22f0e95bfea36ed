/*
 * Plays one there-and-back path, held as offsets from the robot's post. OnUpdate turns elapsed
 * milliseconds into progress along it, places the robot, then sets flags on the descriptor at the
 * midpoint and at the end. HasReachedCannon must be false when a trip begins, or the handover is
 * skipped.
 */
#include "board/RobotMover.h"

#include "app/Application.h"
#include "board/GameModel.h"
#include "board/RobotDescriptor.h"

namespace {

const float WALK_SPEED = 800;      // units per second, before the multiplier
const float PAUSE_MS = 187.5f;     // before the multiplier
const float HOME_FROM_RIGHT = 179.2f;  // the robot's post, left of the playfield's right edge
const float STOP_RIGHT_OF_CANNON = 38.4f;
const float DURATION_FROM_LENGTH = -1;

}  // namespace

RobotMover::RobotMover(GameModel* model, RobotDescriptor* robot)
    : m_model(model), m_path(MakeRef<TravelPath>()), m_robot(robot)
{
    CreateRobotPath();
}

RobotMover::~RobotMover() = default;

void RobotMover::CreateRobotPath()
{
    const float multiplier = RobotDescriptor::ROBOT_VELOCITY_MULTIPLIER;
    // Negative when the cannon lies left of the post: cannon x 400 and width 800 give 438.4 -
    // 620.8 = -182.4. The walk out therefore uses -speed, and both signs swap for the walk back.
    float distance = (m_model->GetCannonCenter().x + STOP_RIGHT_OF_CANNON) -
                     (m_model->GetPlayfieldSize().width - HOME_FROM_RIGHT);
    float speed = WALK_SPEED * multiplier;
    m_path->AddVec(Vec3(0, 0, 0), 0, PAUSE_MS / multiplier, 0);
    m_path->AddVec(Vec3(distance, 0, 0), -speed, DURATION_FROM_LENGTH, 0);
    m_path->AddVec(Vec3(0, 0, 0), 0, PAUSE_MS / multiplier, 0);
    m_path->AddVec(Vec3(-distance, 0, 0), speed, DURATION_FROM_LENGTH, 0);
}

void RobotMover::OnUpdate(Application* application, unsigned int elapsed)
{
    float total = m_path->GetTotalTime();
    // Both halves take equally long: halfway is the cannon.
    float progress = total > 0 ? float(elapsed) / total : 1.0f;
    m_robot->SetPosition(Vec3(m_path->GetPosition(progress).x, 0, 0));
    if (progress * 2 >= 1 && !m_robot->HasReachedCannon()) {
        // Drops requests made before the handover, so the check at the end sees only later ones.
        m_robot->SetReloadRequested(false);
        m_robot->SetReachedCannon(true);
        m_robot->SetHandedOver(true);
        m_robot->Turn(1, application);
    }
    if (progress >= 1) {
        // Removed before the next trip can start; removing it afterwards could cancel the new
        // trip.
        application->RemoveUpdateHandler(this);
        m_robot->SetTripFinished(true);
        if (m_robot->IsReloadRequested()) {
            m_model->StartRobotLoadingAnimation();
        }
    }
    application->Repaint();
}
