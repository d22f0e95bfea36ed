#include "game/AutoRedraw.h"

#include "app/Application.h"

void AutoRedraw::OnUpdate(Application* application, unsigned int elapsed)
{
    // The clock starts again each time the handler is added.
    if (m_lastRepaint > elapsed) {
        m_lastRepaint = 0;
    }
    if (elapsed - m_lastRepaint > m_interval) {
        application->Repaint();
        m_lastRepaint = elapsed;
    }
}
