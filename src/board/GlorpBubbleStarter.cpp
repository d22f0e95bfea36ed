/*
 * Lifts the bubble by adding a path offset to its start height, and unregisters itself at the end.
 */
#include "board/GlorpBubbleStarter.h"

#include "app/Application.h"
#include "board/GlorpBubbleDesc.h"

GlorpBubbleStarter::GlorpBubbleStarter(GlorpBubbleDesc* bubble)
    : m_bubble(bubble), m_path(MakeRef<VecPath>())
{
}

GlorpBubbleStarter::~GlorpBubbleStarter() = default;

void GlorpBubbleStarter::SetUpStarterPath()
{
    // A bubble 300 down adds a rise of -300; with the start height of 300 that ends at 0, its
    // home.
    m_path->AddVec(Vec3(0, -m_bubble->GetPosition().y, 0));
}

void GlorpBubbleStarter::OnUpdate(Application* application, unsigned int elapsed)
{
    float t = float(elapsed) / float(RISE_TIME);
    Vec3 step = m_path->GetPosition(t);
    m_bubble->SetPosition(Vec3(step.x, float(m_bubble->GetStartY()) + step.y, step.z));
    if (t >= 1) {
        application->RemoveUpdateHandler(this);
    }
    application->Repaint();
}
