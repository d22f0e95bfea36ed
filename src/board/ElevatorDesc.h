#pragma once

// The elevator under the waiting bubble: it dips and comes back up at each
// trip while a new bubble rises. Its position is an offset from its home in
// playfield units (y down).

#include "util/RefPtr.h"
#include "util/Vec3.h"

class Application;
class ElevatorMover;
class GameModel;

class ElevatorDesc {
public:
    // The application outlives the elevator.
    ElevatorDesc(GameModel* model, Application* application);
    // Stops the mover, which points back at it.
    ~ElevatorDesc();
    ElevatorDesc(const ElevatorDesc&) = delete;
    ElevatorDesc& operator=(const ElevatorDesc&) = delete;

    // Dips from the beginning.
    void StartElevatorAnimation();
    const Vec3& GetPosition() const { return m_position; }
    void SetPosition(const Vec3& position) { m_position = position; }

private:
    RefPtr<ElevatorMover> m_mover;
    Vec3 m_position;
    Application* m_application;
};
