#pragma once

// Quads that a later quad paints over wholly add nothing to the picture,
// yet the software renderer would fill every pixel of them: a background
// beneath the board's own, say. A pass leaves such quads out. A quad is
// left out only where the picture cannot tell: the quad over it writes
// its pixels whole whatever lay beneath, and every quad is drawn at the
// depth of those before it or nearer, so no depth test ever depended on
// the quad left out.

#include <vector>

#include "graphics/FrameDamage.h"
#include "graphics/SceneElement.h"

// The window pixels an opaque quad writes whole: those whose centres lie
// inside its corners by a margin for rounding and, on a texture, for the
// filtering at its edges; within its clip and the viewport. Empty for a
// quad that is not opaque or is turned.
PixelBox CoveredPixels(const SceneElement& element, const WindowLayout& layout);

// Each quad, in drawing order, lies flat at the depth of the quad before
// it or nearer: the depth test then passes every fragment.
bool IsDrawnFarToNear(const std::vector<SceneElement>& scene);

// Marks the quads (in drawing order, each with the pixels it may touch
// in the pass) that some later quad covers wholly. True when some quad
// covers the whole of `box`, the part the pass draws.
bool FindHiddenQuads(const std::vector<const SceneElement*>& quads, const std::vector<PixelBox>& touched,
                     const PixelBox& box, const WindowLayout& layout, std::vector<char>& hidden);
