#pragma once

// The robot that walks from its post at the right to the cannon and back
// after each launch, handing the carried piece over halfway. Its position
// is an offset from its home in playfield units; the game screen draws it
// there with the frame the animator sets.

#include "util/RefPtr.h"
#include "util/Vec3.h"

class Application;
class GameModel;
class RobotAnimator;
class RobotMover;

class RobotDescriptor {
public:
    // Every speed, pause and frame time of the loading machine scales with it.
    static constexpr float ROBOT_VELOCITY_MULTIPLIER = 2.0f;

    // The application outlives the robot.
    RobotDescriptor(GameModel* model, Application* application);
    // Stops the robot's handlers, which point back at it.
    ~RobotDescriptor();
    RobotDescriptor(const RobotDescriptor&) = delete;
    RobotDescriptor& operator=(const RobotDescriptor&) = delete;

    // Sets off for the cannon; the walk starts from its beginning.
    void StartLoadCannonAnimation(Application* application);
    // Turns to walk out (direction 0) or back (any other).
    void Turn(int direction, Application* application);

    int GetFrameIndex() const { return m_frameIndex; }
    void SetFrameIndex(int frame) { m_frameIndex = frame; }
    const Vec3& GetPosition() const { return m_position; }
    void SetPosition(const Vec3& position) { m_position = position; }

    // Reached the cannon on the current trip.
    bool HasReachedCannon() const { return m_reachedCannon; }
    void SetReachedCannon(bool reached) { m_reachedCannon = reached; }
    // Handed its piece over on the current trip (true at home).
    bool IsHandedOver() const { return m_handedOver; }
    void SetHandedOver(bool handedOver) { m_handedOver = handedOver; }
    bool IsTripFinished() const { return m_tripFinished; }
    void SetTripFinished(bool finished) { m_tripFinished = finished; }
    // A launch asked for another trip; a request made on the way out is
    // served by the trip itself and cleared at the cannon.
    bool IsReloadRequested() const { return m_reloadRequested; }
    void SetReloadRequested(bool requested) { m_reloadRequested = requested; }

private:
    Application* m_application;
    bool m_reachedCannon = true;
    Vec3 m_position;
    RefPtr<RobotMover> m_mover;
    RefPtr<RobotAnimator> m_animator;
    bool m_handedOver = true;
    bool m_tripFinished = true;
    bool m_reloadRequested = false;
    int m_frameIndex = 0;
};
