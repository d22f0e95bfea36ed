/*
 * Moves the elevator along a two-leg path by writing its position at each update, and unregisters
 * itself when the path is done.
 */
#include "board/ElevatorMover.h"

#include "app/Application.h"
#include "board/ElevatorDesc.h"
#include "board/GameModel.h"
#include "board/GlorpBubbleDesc.h"

ElevatorMover::ElevatorMover(GameModel* model, ElevatorDesc* elevator)
    : m_model(model), m_path(MakeRef<VecPath>()), m_elevator(elevator)
{
    SetUpElevatorMover();
}

ElevatorMover::~ElevatorMover() = default;

void ElevatorMover::SetUpElevatorMover()
{
    // Cut to whole units. The legs are relative, so down by depth and up by depth end at offset 0.
    float depth = float(int(GlorpBubbleDesc::GetLoadingDepth(m_model)));
    m_path->AddVec(Vec3(0, depth, 0));
    m_path->AddVec(Vec3(0, -depth, 0));
}

void ElevatorMover::OnUpdate(Application* application, unsigned int elapsed)
{
    float t = float(elapsed) / float(MOVE_TIME);
    Vec3 position = m_elevator->GetPosition();
    position.y = m_path->GetPosition(t).y;
    m_elevator->SetPosition(position);
    // Checked after the position is written, so the last update still places the elevator.
    if (t >= 1) {
        application->RemoveUpdateHandler(this);
    }
    application->Repaint();
}
