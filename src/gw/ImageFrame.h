#pragma once

// A decorative frame painted from a few theme images: one corner mirrored
// into the other three, one top edge stretched along the top and, flipped,
// along the bottom, the sides from a side-edge image (mirrored on the right)
// or else from the top edge turned a quarter turn, and an optional middle
// tiled inside. A plain value: the images belong to the theme. A missing
// image draws nothing and counts as 0 wide.

#include "util/Rect.h"

class Graphics;
class Image;

class ImageFrame {
public:
    ImageFrame() = default;

    // sideEdge and middle may be null; the borders follow the images.
    void SetImages(Image* corner, Image* topEdge, Image* sideEdge, Image* middle);

    // The area inside a frame drawn with DrawFrameInner on `outer`.
    Rect GetInnerRect(const Rect& outer) const;
    // The frame with its outside edge on `outer`.
    void DrawFrameInner(Graphics* graphics, const Rect& outer) const;
    // The frame with its inside edge on `inner`.
    void DrawFrameOuter(Graphics* graphics, const Rect& inner) const;

private:
    Image* m_corner = nullptr;
    Image* m_topEdge = nullptr;
    Image* m_sideEdge = nullptr;
    Image* m_middle = nullptr;
    int m_topBorder = 0;
    int m_leftBorder = 0;
    int m_bottomBorder = 0;
    int m_rightBorder = 0;
};
