#pragma once

// The play-time countdown in the screen's top-left corner: nothing while no
// limit is set, else the time left ("0:04:59") in yellow, red under a
// minute, and "Last Game" once it has run out. It follows the shared play
// timer, redrawing about once a second while on the update list. The owner
// pushes it both as a draw handler and as an update handler.

#include "app/DrawHandler.h"
#include "app/UpdateHandler.h"
#include "util/RefPtr.h"

class Font;

class TimerDisplay : public DrawHandler, public UpdateHandler {
public:
    explicit TimerDisplay(Graphics* graphics);

    bool OnDraw(Application* application, Graphics* graphics) override;
    void OnUpdate(Application* application, unsigned int elapsed) override;

protected:
    ~TimerDisplay() override;

private:
    RefPtr<Font> m_font;
    unsigned m_nextRepaint = 0;
};
