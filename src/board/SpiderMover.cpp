#include "board/SpiderMover.h"

#include <algorithm>

#include "app/Application.h"
#include "board/Spider.h"

void SpiderMover::OnUpdate(Application* application, unsigned int elapsed)
{
    float t = float(elapsed);
    m_spider->SetMoveProgress(t / float(SPIDER_MOVE_TIME));
    // The web runs back through frames 2, 1, 0 over the first half of the move.
    float halfTime = float(SPIDER_MOVE_TIME) / 2;
    int frame = int(2 * (1 - t / halfTime));
    m_spider->SetWebFrame(std::min(std::max(frame, 0), 2));
    application->Repaint();
    if (elapsed >= SPIDER_MOVE_TIME) {
        m_spider->MoveToCursor(application);
        application->RemoveUpdateHandler(this);
    }
}
