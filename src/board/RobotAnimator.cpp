/*
 * Turns the time since the start into a frame number and hands it to the robot on each update,
 * until the whole turn has passed and the handler removes itself.
 */
#include "board/RobotAnimator.h"

#include "app/Application.h"
#include "board/RobotDescriptor.h"

// 26.75 / 2 = 13.375 is cut to 13 ms, so seven frames last 91 ms.
const int RobotAnimator::FRAME_TIME = int(26.75f / RobotDescriptor::ROBOT_VELOCITY_MULTIPLIER);

RobotAnimator::RobotAnimator(RobotDescriptor* robot) : m_robot(robot)
{
}

RobotAnimator::~RobotAnimator() = default;

void RobotAnimator::SetUpRobotAnimation(int direction)
{
    m_frames.clear();
    for (int i = 0; i < FRAME_COUNT; ++i) {
        m_frames.push_back(direction == 0 ? i : FRAME_COUNT - 1 - i);
    }
}

void RobotAnimator::StartTurningAnimation(int direction, Application* application)
{
    SetUpRobotAnimation(direction);
    application->RemoveUpdateHandler(this);
    application->AddUpdateHandler(this);
}

int RobotAnimator::GetFrame(int time) const
{
    if (m_frames.empty()) {
        return 0;
    }
    int end = 0;
    for (int frame : m_frames) {
        end += FRAME_TIME;
        // At 13 ms a frame, time 13 still shows the first frame and 14 the second.
        if (end >= time) {
            return frame;
        }
    }
    return m_frames.back();
}

void RobotAnimator::OnUpdate(Application* application, unsigned int elapsed)
{
    m_robot->SetFrameIndex(GetFrame(int(elapsed)));
    if (int(elapsed) >= GetTotalDuration()) {
        application->RemoveUpdateHandler(this);
    }
}
