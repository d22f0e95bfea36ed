#pragma once

// The machine that brings the next piece to the cannon after each launch:
// the bubble at the top of the elevator slides to the cannon, a new bubble
// rises from below while the elevator dips, and the robot walks to the
// cannon and back. The game screen draws them from their positions, each an
// offset from the object's home.

#include <memory>

#include "board/CannonLoader.h"

class Application;
class ElevatorDesc;
class GameModel;
class GlorpBubbleDesc;
class RobotDescriptor;

class CannonLoadingActors : public CannonLoader {
public:
    // Made once the model's playfield is known; the bubble for the cannon
    // starts at its home. The model and the application outlive it.
    CannonLoadingActors(GameModel* model, Application* application);
    ~CannonLoadingActors() override;

    bool IsHandedOver() const override;
    bool IsTripFinished() const override;
    void RequestReload() override;
    void StartTrip() override;
    bool IsBubbleAtCannon() const override;
    void RenewCannonBubble() override;

    RobotDescriptor* GetRobotDescriptor() const { return m_robot.get(); }
    ElevatorDesc* GetElevatorDesc() const { return m_elevator.get(); }
    GlorpBubbleDesc* GetBubble2CannonDesc() const { return m_bubble2Cannon.get(); }
    // Null until the first trip.
    GlorpBubbleDesc* GetBubble2StartingDesc() const { return m_bubble2Starting.get(); }

private:
    GameModel* m_model;
    Application* m_application;
    std::unique_ptr<RobotDescriptor> m_robot;
    std::unique_ptr<GlorpBubbleDesc> m_bubble2Cannon;
    std::unique_ptr<GlorpBubbleDesc> m_bubble2Starting;
    std::unique_ptr<ElevatorDesc> m_elevator;
};
