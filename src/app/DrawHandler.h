#pragma once

// Draws one layer of the screen from the application's draw stack. The
// stack walks from the newest handler; each draws in its own depth band,
// newer bands in front.

#include "util/RefCounter.h"

class Application;
class Graphics;

class DrawHandler : public virtual RefCounter {
public:
    // Called on every repainted frame. True hides every handler pushed
    // before this one (they are not drawn this frame).
    virtual bool OnDraw(Application* application, Graphics* graphics) = 0;

protected:
    DrawHandler() = default;
    ~DrawHandler() override = default;
};
