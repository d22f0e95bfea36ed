#pragma once

// Raises a new bubble from below to its home within RISE_TIME.

#include "app/UpdateHandler.h"
#include "util/RefPtr.h"
#include "util/VecPath.h"

class GlorpBubbleDesc;

class GlorpBubbleStarter : public UpdateHandler {
public:
    static const unsigned int RISE_TIME = 150;

    explicit GlorpBubbleStarter(GlorpBubbleDesc* bubble);

    // Adds the rise from the bubble's position to its home.
    void SetUpStarterPath();
    void OnUpdate(Application* application, unsigned int elapsed) override;

protected:
    ~GlorpBubbleStarter() override;

private:
    GlorpBubbleDesc* m_bubble;
    RefPtr<VecPath> m_path;
};
