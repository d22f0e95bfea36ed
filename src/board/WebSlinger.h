#pragma once

// The spider's web flicking out after the cursor has moved: runs the web
// through its three frames over WEB_SLING_TIME, then unregisters itself.

#include "app/UpdateHandler.h"

class Spider;

class WebSlinger : public UpdateHandler {
public:
    static const unsigned int WEB_SLING_TIME = 100;  // ms

    // The spider outlives the animation: the control that starts it stops it
    // before the spider goes.
    explicit WebSlinger(Spider* spider) : m_spider(spider) {}

    void OnUpdate(Application* application, unsigned int elapsed) override;

protected:
    ~WebSlinger() override = default;

private:
    Spider* m_spider;
};
