#pragma once

// The robot's turn: seven frames, 0 to 6 as it sets off and 6 to 0 as it
// turns back at the cannon.

#include <vector>

#include "app/UpdateHandler.h"

class RobotDescriptor;

class RobotAnimator : public UpdateHandler {
public:
    static const int FRAME_COUNT = 7;
    static const int FRAME_TIME;  // milliseconds per frame

    explicit RobotAnimator(RobotDescriptor* robot);

    // Direction 0 plays the frames forward, any other backward.
    void SetUpRobotAnimation(int direction);
    // Sets the frames up and plays them from the start.
    void StartTurningAnimation(int direction, Application* application);

    void OnUpdate(Application* application, unsigned int elapsed) override;

    int GetTotalDuration() const { return int(m_frames.size()) * FRAME_TIME; }
    // The frame shown `time` ms into the turn: the first whose end is not
    // before it; the last after the end.
    int GetFrame(int time) const;

protected:
    ~RobotAnimator() override;

private:
    RobotDescriptor* m_robot;
    std::vector<int> m_frames;
};
