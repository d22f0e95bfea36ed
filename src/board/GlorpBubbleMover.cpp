/*
 * Turns elapsed time into the bubble's sideways offset, and on arrival ends the slide before it
 * asks the model about firing.
 */
#include "board/GlorpBubbleMover.h"

#include "app/Application.h"
#include "board/GameModel.h"
#include "board/GlorpBubbleDesc.h"
#include "board/RobotDescriptor.h"

const float BUBBLE_HOME_FROM_RIGHT = 64;
const float BUBBLE_SPEED = 800;  // units per second, before the multiplier

GlorpBubbleMover::GlorpBubbleMover(GlorpBubbleDesc* bubble, GameModel* model)
    : m_bubble(bubble), m_path(MakeRef<TravelPath>()), m_model(model)
{
    // The signed way from home to cannon: with a width of 640 and the cannon at x 320 it is 320 -
    // 576 = -256, to the left.
    float distance = model->GetCannonCenter().x - (model->GetPlayfieldSize().width - BUBBLE_HOME_FROM_RIGHT);
    m_path->AddVec(Vec3(distance, 0, 0), -BUBBLE_SPEED * RobotDescriptor::ROBOT_VELOCITY_MULTIPLIER, -1, 0);
}

GlorpBubbleMover::~GlorpBubbleMover() = default;

void GlorpBubbleMover::OnUpdate(Application* application, unsigned int elapsed)
{
    float total = m_path->GetTotalTime();
    // A slide that takes no time counts as finished, which also avoids dividing by zero.
    float progress = total > 0 ? float(elapsed) / total : 1.0f;
    m_bubble->SetPosition(Vec3(m_path->GetPosition(progress).x, 0, 0));
    if (progress >= 1) {
        m_bubble->DestroyBubble();
        // May replace the bubble: nothing of it is touched after this.
        m_model->CheckForReady2Fire();
    }
    application->Repaint();
}
