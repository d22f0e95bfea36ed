#pragma once

// A spider move under way: advances the move's progress and draws the web
// back in over SPIDER_MOVE_TIME, then completes the move and unregisters
// itself.

#include "app/UpdateHandler.h"

class Spider;

class SpiderMover : public UpdateHandler {
public:
    static const unsigned int SPIDER_MOVE_TIME = 100;  // ms

    // The spider outlives the move: the control that starts it stops it
    // before the spider goes.
    explicit SpiderMover(Spider* spider) : m_spider(spider) {}

    void OnUpdate(Application* application, unsigned int elapsed) override;

protected:
    ~SpiderMover() override = default;

private:
    Spider* m_spider;
};
