#pragma once

// Where the logical screen lands in a window: the largest rectangle of the
// logical aspect (4:3) that fits below the menu strip, centred in the space
// left, with bars on two sides. The renderer keeps one for the open window.

#include "util/Size.h"
#include "util/Vec3.h"

struct ViewportFit {
    // False, leaving `fit` alone, when the window leaves no game area (a
    // side or the height below the strip under one pixel).
    static bool Compute(int displayWidth, int displayHeight, int windowWidth, int windowHeight, int stripHeight,
                        ViewportFit* fit);

    Size size;        // the game area in window pixels
    Vec3 offset;      // its top-left corner in the window, window pixels
    float scale = 1;  // logical units per window pixel
    // The same area as glViewport takes it (y from the window's bottom).
    int glX = 0;
    int glY = 0;
    int glWidth = 0;
    int glHeight = 0;
};
