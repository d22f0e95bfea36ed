#pragma once

// Dips the elevator by the depth the new bubble rises from and brings it
// back, within MOVE_TIME (half each way).

#include "app/UpdateHandler.h"
#include "util/RefPtr.h"
#include "util/VecPath.h"

class ElevatorDesc;
class GameModel;

class ElevatorMover : public UpdateHandler {
public:
    static const unsigned int MOVE_TIME = 150;

    ElevatorMover(GameModel* model, ElevatorDesc* elevator);

    void OnUpdate(Application* application, unsigned int elapsed) override;

protected:
    ~ElevatorMover() override;

private:
    void SetUpElevatorMover();

    GameModel* m_model;
    RefPtr<VecPath> m_path;
    ElevatorDesc* m_elevator;
};
