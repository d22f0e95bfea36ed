#pragma once

// Where a frame's picture may differ from the frame before it, worked out
// from the quads both recorded, so the renderer can redraw those parts of
// the window alone while the rest of the window keeps its picture. Frames
// that draw the same quads in the same order give the same pixels; a quad
// covers no pixel outside its transformed corners (and its clip).

#include <cstddef>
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

// A few boxes of window pixels. Changes far apart stay in boxes of their
// own, so that a piece moving at the top and a number changing at the
// bottom are redrawn without the screen between them; boxes that meet or
// lie close are joined, since every box costs a pass of its own.
class DamageBoxes {
public:
    static constexpr std::size_t MAX_BOXES = 6;

    void Add(const PixelBox& box);
    const std::vector<PixelBox>& GetBoxes() const { return m_boxes; }
    bool IsEmpty() const { return m_boxes.empty(); }
    long Area() const;
    // Every box within `bounds`, empty ones dropped.
    void Limit(const PixelBox& bounds);

private:
    void JoinClosestPair();

    std::vector<PixelBox> m_boxes;
};

// The boxes outside which `before` and `after` give the same pixels: the
// places of the quads of either frame that the other does not draw in the
// same order. Empty when the frames are alike; the whole window when a
// changed quad could be anywhere.
DamageBoxes ChangedPixels(const RecordedFrame& before, const RecordedFrame& after, const WindowLayout& layout);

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
