#pragma once

// Laid beneath a panel that fills most of the screen: an opaque veil over
// the whole display, in the backdrops' deep navy, that hides the screen
// beneath. Such a panel leaves only margins of that screen showing, and
// whatever lay across its edge (a score, a HUD caption, a menu label) would
// show as a cut-off slice; under the veil none of it shows, and nothing
// beneath is drawn at all.

#include "app/DrawHandler.h"
#include "util/Color.h"

class ScreenVeil final : public DrawHandler {
public:
    static constexpr Color COLOR = Color(14, 20, 48, 255);  // #0E1430

    bool OnDraw(Application* application, Graphics* graphics) override;

private:
    ~ScreenVeil() override = default;
};
