/*
 * Owns the mover that animates the elevator, and ties its registration to this object's lifetime.
 */
#include "board/ElevatorDesc.h"

#include "app/Application.h"
#include "board/ElevatorMover.h"

ElevatorDesc::ElevatorDesc(GameModel* model, Application* application)
    : m_mover(MakeRef<ElevatorMover>(model, this)), m_application(application)
{
}

ElevatorDesc::~ElevatorDesc()
{
    m_application->RemoveUpdateHandler(m_mover.Get());
}

void ElevatorDesc::StartElevatorAnimation()
{
    // Removed first, so a trip started during another does not register the mover twice.
    m_application->RemoveUpdateHandler(m_mover.Get());
    m_application->AddUpdateHandler(m_mover.Get());
}
