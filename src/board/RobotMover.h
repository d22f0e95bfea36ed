#pragma once

// Walks the robot along its trip: a pause, the walk to the cannon, a pause,
// the walk back. Halfway it hands the piece over and turns; at the end it
// starts the next trip at once when a launch came during the walk back.

#include "app/UpdateHandler.h"
#include "util/RefPtr.h"
#include "util/TravelPath.h"

class GameModel;
class RobotDescriptor;

class RobotMover : public UpdateHandler {
public:
    // Builds the trip once, for every trip of the level.
    RobotMover(GameModel* model, RobotDescriptor* robot);

    void OnUpdate(Application* application, unsigned int elapsed) override;

    const TravelPath* GetPath() const { return m_path.Get(); }

protected:
    ~RobotMover() override;

private:
    void CreateRobotPath();

    GameModel* m_model;
    RefPtr<TravelPath> m_path;
    RobotDescriptor* m_robot;
};
