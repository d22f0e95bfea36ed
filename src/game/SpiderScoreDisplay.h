#pragma once

// The spider player's score in a second score window of the heads-up
// strip, below the first player's, read from the spider at every draw.
// The spider rule set pushes it as a draw handler when the game begins and
// removes it when the game ends.

#include "app/DrawHandler.h"
#include "util/RefPtr.h"
#include "util/Vec3.h"

class Font;
class Spider;

class SpiderScoreDisplay final : public DrawHandler {
public:
    // The theme's game images must be loaded. The spider is not owned and
    // must outlive the display's time on the draw stack.
    SpiderScoreDisplay(Application* application, Spider* spider);

    bool OnDraw(Application* application, Graphics* graphics) override;

    // Screen coordinates of the window's top-left corner.
    const Vec3& GetWindowPos() const { return m_windowPos; }

private:
    ~SpiderScoreDisplay() override;

    Spider* m_spider;
    Vec3 m_windowPos;
    Vec3 m_textPos{110, 22, 0};  // the score's right end and middle, in the window
    RefPtr<Font> m_scoreFont;
};
