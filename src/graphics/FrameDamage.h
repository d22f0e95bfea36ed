#pragma once

// Where a frame's picture may differ from the frame before it, worked out
// from the quads both recorded, so the renderer can redraw that part of
// the window alone while the rest of the window keeps its picture. Frames
// that draw the same quads in the same order give the same pixels; a quad
// covers no pixel outside its transformed corners (and its clip).

#include <vector>

#include "graphics/SceneElement.h"
#include "graphics/ViewportFit.h"

// A box of window pixels, rows counted from the window's bottom, as
// OpenGL's scissor and the window system's copies take it.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    long Area() const { return IsEmpty() ? 0 : static_cast<long>(width) * height; }
    bool operator==(const PixelBox& other) const
    {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
    // The smallest box holding both; an empty box adds nothing.
    PixelBox Union(const PixelBox& other) const;
    // An empty box when the two do not meet.
    PixelBox Intersection(const PixelBox& other) const;
};

// One frame's quads in drawing order: the scene in logical units through
// the viewport, then the overlay in window pixels.
struct RecordedFrame {
    std::vector<SceneElement> scene;
    std::vector<SceneElement> overlay;
};

// Where the window is and how the logical screen sits in it.
struct WindowLayout {
    ViewportFit fit;
    int displayWidth = 0;  // logical units across the viewport
    int windowWidth = 0;
    int windowHeight = 0;
};

// The box outside which `before` and `after` give the same pixels: the
// places of every quad from the first difference of each list to its last,
// in either frame. Empty when the frames are alike; the whole window when a
// changed quad could be anywhere.
PixelBox ChangedPixels(const RecordedFrame& before, const RecordedFrame& after, const WindowLayout& layout);

// Every pixel of the window.
PixelBox WholeWindow(const WindowLayout& layout);

// The window pixels a quad of the scene, or of the overlay, may cover.
PixelBox ScenePixels(const SceneElement& element, const WindowLayout& layout);
PixelBox OverlayPixels(const SceneElement& element, const WindowLayout& layout);

// A quad's clip (viewport pixels from the game area's top, edges
// included) as window pixels.
PixelBox ClipPixels(const Rect& clip, const ViewportFit& fit);

// Exactly the same quad: every field, the colour's alpha included.
bool SameElement(const SceneElement& a, const SceneElement& b);
