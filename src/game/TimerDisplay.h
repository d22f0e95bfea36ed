#pragma once

// The play-time countdown in the screen's top-left corner: nothing while no
// limit is set, else the time left ("0:04:59") in yellow, red under a
// minute, and "Last Game" once it has run out. It follows the shared play
// timer while on the update list, asking for a frame only when its text
// changes (once a second while a limit is set). The owner
// pushes it both as a draw handler and as an update handler.

#include "app/DrawHandler.h"
#include "app/UpdateHandler.h"
#include "util/RefPtr.h"
#include "util/SString.h"

class Font;

class TimerDisplay : public DrawHandler, public UpdateHandler {
public:
    explicit TimerDisplay(Graphics* graphics);

    bool OnDraw(Application* application, Graphics* graphics) override;
    void OnUpdate(Application* application, unsigned int elapsed) override;

protected:
    ~TimerDisplay() override;

private:
    // The corner's text now: empty while no limit is set.
    SString ShownText() const;

    RefPtr<Font> m_font;
    SString m_shown;  // what the last frame drew

};
