#pragma once

// One recorded quad of a frame, copied by value into the renderer's depth
// tree and drawn by Flip.

#include "util/Color.h"
#include "util/Mat4.h"
#include "util/Rect.h"

struct SceneElement {
    float depth = 0.0f;  // the sort key: the anchor's z through the transform
    unsigned texture = 0;  // OpenGL texture name; 0 draws a plain quad
    Rect texRect;          // texture coordinates, flips applied
    Rect quad;             // (x0, y0, x1, y1) in the element's local units
    Mat4 transform;        // model-view matrix, OpenGL column order
    Color color = Color(1.0f, 1.0f, 1.0f, 1.0f);  // multiplies the texture
    Rect clip;             // viewport pixels; all four -1 for none
    // Every pixel whose centre lies well inside the quad (clear of filtering
    // at its edges) is written whole, whatever lay beneath: a fully opaque
    // texture (or the white texel) at full alpha.
    bool opaque = false;
};

// The clip of a quad drawn without one.
constexpr Rect NO_CLIP(-1.0f, -1.0f, -1.0f, -1.0f);
