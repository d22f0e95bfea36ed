#include "mmenu/PeekGlorpAgent.h"

#include "app/Application.h"

void PeekGlorpAgent::OnUpdate(Application* application, unsigned int elapsed)
{
    if (m_glorp->Update(elapsed)) {
        m_collection->Remove(m_glorp.Get());
        // The update walk holds this agent until its call returns.
        application->RemoveUpdateHandler(this);
        application->Repaint();
    } else if (m_glorp->HasMoved()) {
        // A piece holding its pose leaves the picture as it is.
        application->Repaint();
    }
}
