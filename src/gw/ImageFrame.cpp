/*
 * Builds a frame around a rectangle from shared images. SetImages derives the four border widths,
 * and the rest of the class works from those: GetInnerRect subtracts them, DrawFrameOuter adds
 * them and passes the larger rectangle on to DrawFrameInner, which does all the painting. Until
 * SetImages runs, the borders are 0 and nothing is painted.
 */
#include "gw/ImageFrame.h"

#include <algorithm>

#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "gw/ImageMeasure.h"
#include "util/Color.h"
#include "util/MathConstants.h"

namespace {

// The vector given to DrawImage is the point of the image that lands on the current origin, hence
// the minus signs: left 90 passes -90 and the image appears 90 to the right.
void DrawAt(Graphics* graphics, Image* image, float left, float top, Graphics::FlipType flip)
{
    if (image != nullptr) {
        graphics->DrawImage(image, Vec3(-left, -top, 0), flip, Color::White);
    }
}

void StretchAt(Graphics* graphics, Image* image, float left, float top, const Size& size, Graphics::FlipType flip)
{
    if (image != nullptr) {
        graphics->DrawImage(image, Vec3(-left, -top, 0), size, flip, Color::White);
    }
}

// The top edge stretched to `size`, turned about `corner` by `radians`.
void TurnedEdge(Graphics* graphics, Image* edge, float cornerX, float cornerY, float radians, const Size& size)
{
    if (edge == nullptr) {
        return;
    }
    graphics->PushTransform();
    // Moving first and turning second makes the corner the pivot; the other order would swing the
    // corner itself around the frame's origin.
    graphics->Translate(Vec3(cornerX, cornerY, 0));
    graphics->Rotate(radians);
    graphics->DrawImage(edge, Vec3::Origin, size, Graphics::FLIP_NONE, Color::White);
    graphics->PopTransform();
}

}  // namespace

void ImageFrame::SetImages(Image* corner, Image* topEdge, Image* sideEdge, Image* middle)
{
    m_corner = corner;
    m_topEdge = topEdge;
    m_sideEdge = sideEdge;
    m_middle = middle;
    m_topBorder = static_cast<int>(HeightOf(topEdge));
    m_bottomBorder = m_topBorder;
    // A turned top edge is as thick as the image is high, so without a side edge the side borders
    // equal the top one. The corner is not measured: it is drawn at its own size and meets the
    // edges only if it matches these borders.
    m_leftBorder = sideEdge != nullptr ? sideEdge->GetWidth() : m_topBorder;
    m_rightBorder = m_leftBorder;
}

Rect ImageFrame::GetInnerRect(const Rect& outer) const
{
    return Rect(outer.left + static_cast<float>(m_leftBorder), outer.top + static_cast<float>(m_topBorder),
                outer.right - static_cast<float>(m_rightBorder), outer.bottom - static_cast<float>(m_bottomBorder));
}

void ImageFrame::DrawFrameInner(Graphics* graphics, const Rect& outer) const
{
    float L = static_cast<float>(m_leftBorder);
    float T = static_cast<float>(m_topBorder);
    float R = static_cast<float>(m_rightBorder);
    float B = static_cast<float>(m_bottomBorder);
    // A rectangle smaller than the borders leaves no inside, not a negative one.
    float iw = std::max(0.0f, outer.right - outer.left - L - R);
    // With borders of 10, an outer width of 100.5 gives iw 80.5 and iwWhole 80: the edge is 80
    // wide and the right corner starts at 90.5.
    float ih = std::max(0.0f, outer.bottom - outer.top - T - B);
    // The edges are stretched to whole pixels; the far corners keep the fraction.
    float iwWhole = static_cast<float>(static_cast<int>(iw));
    float ihWhole = static_cast<float>(static_cast<int>(ih));

    graphics->PushTransform();
    graphics->Translate(Vec3(outer.left, outer.top, 0));
    DrawAt(graphics, m_corner, 0, 0, Graphics::FLIP_NONE);
    StretchAt(graphics, m_topEdge, L, 0, Size(iwWhole, T), Graphics::FLIP_NONE);
    DrawAt(graphics, m_corner, L + iw, 0, Graphics::FLIP_HORIZONTAL);
    // Without a side edge the top edge turns so its outer row faces out.
    if (m_sideEdge != nullptr) {
        StretchAt(graphics, m_sideEdge, 0, T, Size(L, ihWhole), Graphics::FLIP_NONE);
    } else {
        // Turned by -90 degrees, the edge runs upwards from the bottom of the left side and its
        // thickness extends to the right, covering x from 0 to L.
        TurnedEdge(graphics, m_topEdge, 0, ihWhole + T, -PI / 2, Size(ihWhole, L));
    }
    if (m_middle != nullptr) {
        graphics->DrawImageTiled(m_middle, Vec3(-L, -T, 0), Size(iw, ih), Graphics::FLIP_NONE);
    }
    if (m_sideEdge != nullptr) {
        StretchAt(graphics, m_sideEdge, L + iw, T, Size(R, ihWhole), Graphics::FLIP_HORIZONTAL);
    } else {
        // The opposite turn runs downwards from the outer top right, its thickness extending left,
        // back to L + iw.
        TurnedEdge(graphics, m_topEdge, L + iw + R, T, PI / 2, Size(ihWhole, R));
    }
    DrawAt(graphics, m_corner, 0, T + ih, Graphics::FLIP_VERTICAL);
    StretchAt(graphics, m_topEdge, L, T + ih, Size(iwWhole, B), Graphics::FLIP_VERTICAL);
    DrawAt(graphics, m_corner, L + iw, T + ih, Graphics::FLIP_BOTH);
    graphics->PopTransform();
}

void ImageFrame::DrawFrameOuter(Graphics* graphics, const Rect& inner) const
{
    DrawFrameInner(graphics, Rect(inner.left - static_cast<float>(m_leftBorder),
                                  inner.top - static_cast<float>(m_topBorder),
                                  inner.right + static_cast<float>(m_rightBorder),
                                  inner.bottom + static_cast<float>(m_bottomBorder)));
}
