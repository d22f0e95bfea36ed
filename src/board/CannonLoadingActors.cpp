/*
 * Owns the robot, the bubbles and the elevator and steers them as one machine. StartTrip sets them
 * all moving, while the queries report how far the robot and the cannon's bubble have come.
 */
#include "board/CannonLoadingActors.h"

#include "board/ElevatorDesc.h"
#include "board/GlorpBubbleDesc.h"
#include "board/RobotDescriptor.h"

CannonLoadingActors::CannonLoadingActors(GameModel* model, Application* application)
    : m_model(model),
      m_application(application),
      m_robot(std::make_unique<RobotDescriptor>(model, application)),
      m_bubble2Cannon(std::make_unique<GlorpBubbleDesc>(model, application)),
      m_elevator(std::make_unique<ElevatorDesc>(model, application))
{
    m_bubble2Cannon->SetPosition(Vec3(0, 0, 0));
}

CannonLoadingActors::~CannonLoadingActors() = default;

bool CannonLoadingActors::IsHandedOver() const
{
    return m_robot->IsHandedOver();
}

bool CannonLoadingActors::IsTripFinished() const
{
    return m_robot->IsTripFinished();
}

void CannonLoadingActors::RequestReload()
{
    m_robot->SetReloadRequested(true);
}

void CannonLoadingActors::StartTrip()
{
    m_bubble2Cannon->StartCannonMotion();
    // Replaces the rising bubble of the previous trip, so pointers from GetBubble2StartingDesc do
    // not outlast the next start.
    m_bubble2Starting = std::make_unique<GlorpBubbleDesc>(m_model, m_application);
    m_bubble2Starting->StartStarterMotion();
    m_robot->Turn(0, m_application);
    m_robot->StartLoadCannonAnimation(m_application);
    m_elevator->StartElevatorAnimation();
    // Marks the trip as under way; IsTripFinished reads this same state from the robot.
    m_robot->SetTripFinished(false);
}

bool CannonLoadingActors::IsBubbleAtCannon() const
{
    return m_bubble2Cannon->IsAtCannon();
}

void CannonLoadingActors::RenewCannonBubble()
{
    // The old bubble is destroyed here, so its pointer must be fetched again.
    m_bubble2Cannon = std::make_unique<GlorpBubbleDesc>(m_model, m_application);
}
