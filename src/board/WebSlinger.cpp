/*
 * Turns elapsed time into a web frame on each update.
 */
#include "board/WebSlinger.h"

#include <algorithm>

#include "app/Application.h"
#include "board/Spider.h"

void WebSlinger::OnUpdate(Application* application, unsigned int elapsed)
{
    // Integer division gives frame 0 below 50 ms, 1 below 100 and 2 from then on.
    m_spider->SetWebFrame(int(std::min<unsigned int>(2, 2 * elapsed / WEB_SLING_TIME)));
    application->Repaint();
    if (elapsed >= WEB_SLING_TIME) {
        application->RemoveUpdateHandler(this);
    }
}
