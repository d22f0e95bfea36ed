/*
 * Registers and removes the robot's walk and turn handlers and holds the trip flags and the frame
 * that they work on.
 */
#include "board/RobotDescriptor.h"

#include "app/Application.h"
#include "board/RobotAnimator.h"
#include "board/RobotMover.h"

RobotDescriptor::RobotDescriptor(GameModel* model, Application* application)
    : m_application(application),
      m_mover(MakeRef<RobotMover>(model, this)),
      m_animator(MakeRef<RobotAnimator>(this))
{
}

RobotDescriptor::~RobotDescriptor()
{
    m_application->RemoveUpdateHandler(m_mover.Get());
    m_application->RemoveUpdateHandler(m_animator.Get());
}

void RobotDescriptor::StartLoadCannonAnimation(Application* application)
{
    // Registered afresh, so the walk starts from its beginning.
    application->RemoveUpdateHandler(m_mover.Get());
    application->AddUpdateHandler(m_mover.Get());
    // The three flags start out true, the state of a robot at home, and turn false together here.
    // A reload request is left as it is.
    m_tripFinished = false;
    m_reachedCannon = false;
    m_handedOver = false;
}

void RobotDescriptor::Turn(int direction, Application* application)
{
    m_animator->StartTurningAnimation(direction, application);
}
