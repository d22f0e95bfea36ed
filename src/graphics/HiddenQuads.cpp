#include "graphics/HiddenQuads.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace {

// Window pixels kept clear of a covering quad's edges: one for rounding
// between this and OpenGL's arithmetic, and on a texture two more, where
// linear filtering may reach past the picture's last texels.
const int ROUNDING_MARGIN = 1;
const int FILTER_MARGIN = 2;

// A pass keeps this many covering quads, the largest, to test the
// earlier quads against.
const size_t MAX_COVERS = 8;

bool Contains(const PixelBox& outer, const PixelBox& inner)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace

PixelBox CoveredPixels(const SceneElement& element, const WindowLayout& layout)
{
    const float* m = element.transform.m;
    if (!element.opaque || m[1] != 0.0f || m[4] != 0.0f || m[3] != 0.0f || m[7] != 0.0f || m[15] != 1.0f) {
        return PixelBox{};
    }
    const Rect& q = element.quad;
    const ViewportFit& fit = layout.fit;
    const float perUnit = static_cast<float>(fit.glWidth) / static_cast<float>(layout.displayWidth);
    const float areaTop = static_cast<float>(layout.windowHeight - fit.glY - fit.glHeight);
    float xa = static_cast<float>(fit.glX) + (m[0] * q.left + m[12]) * perUnit;
    float xb = static_cast<float>(fit.glX) + (m[0] * q.right + m[12]) * perUnit;
    float ya = areaTop + (m[5] * q.top + m[13]) * perUnit;
    float yb = areaTop + (m[5] * q.bottom + m[13]) * perUnit;
    if (!std::isfinite(xa) || !std::isfinite(xb) || !std::isfinite(ya) || !std::isfinite(yb)) {
        return PixelBox{};
    }
    const int margin = ROUNDING_MARGIN + (element.texture != 0 ? FILTER_MARGIN : 0);
    // Pixel c's centre is at c + 0.5; rows counted from the window's top.
    auto first = [margin](float edge) { return static_cast<long>(std::ceil(edge - 0.5f)) + margin; };
    auto last = [margin](float edge) { return static_cast<long>(std::ceil(edge - 0.5f)) - 1 - margin; };
    const long left = first(std::min(xa, xb));
    const long right = last(std::max(xa, xb));
    const long top = first(std::min(ya, yb));
    const long bottom = last(std::max(ya, yb));
    if (right < left || bottom < top) {
        return PixelBox{};
    }
    // Clamped to the window first, so the sides fit an int.
    const long width = layout.windowWidth;
    const long height = layout.windowHeight;
    auto clamp = [](long value, long limit) { return static_cast<int>(std::min(std::max(value, -1L), limit)); };
    const int x0 = clamp(left, width);
    const int x1 = clamp(right, width);
    const int y0 = clamp(top, height);
    const int y1 = clamp(bottom, height);
    PixelBox box{x0, layout.windowHeight - 1 - y1, x1 - x0 + 1, y1 - y0 + 1};
    box = box.Intersection(PixelBox{fit.glX, fit.glY, fit.glWidth, fit.glHeight});
    if (!(element.clip == NO_CLIP)) {
        box = box.Intersection(ClipPixels(element.clip, fit));
    }
    return box;
}

bool IsDrawnFarToNear(const std::vector<SceneElement>& scene)
{
    float nearest = -std::numeric_limits<float>::infinity();
    for (const SceneElement& element : scene) {
        const float* m = element.transform.m;
        // Flat: every corner at the translation's depth (larger is nearer).
        if (m[2] != 0.0f || m[6] != 0.0f || m[3] != 0.0f || m[7] != 0.0f || m[15] != 1.0f || !(m[14] >= nearest)) {
            return false;
        }
        nearest = m[14];
    }
    return true;
}

bool FindHiddenQuads(const std::vector<const SceneElement*>& quads, const std::vector<PixelBox>& touched,
                     const PixelBox& box, const WindowLayout& layout, std::vector<char>& hidden)
{
    hidden.assign(quads.size(), 0);
    bool coversBox = false;
    PixelBox covers[MAX_COVERS];
    size_t coverCount = 0;
    for (size_t i = quads.size(); i-- > 0;) {
        for (size_t c = 0; c < coverCount; ++c) {
            if (Contains(covers[c], touched[i])) {
                hidden[i] = 1;
                break;
            }
        }
        if (hidden[i] != 0) {
            continue;  // what it covers, the quad over it covers too
        }
        PixelBox cover = CoveredPixels(*quads[i], layout);
        if (cover.IsEmpty()) {
            continue;
        }
        coversBox = coversBox || Contains(cover, box);
        if (coverCount < MAX_COVERS) {
            covers[coverCount++] = cover;
        } else {
            PixelBox* smallest = std::min_element(
                covers, covers + MAX_COVERS, [](const PixelBox& a, const PixelBox& b) { return a.Area() < b.Area(); });
            if (smallest->Area() < cover.Area()) {
                *smallest = cover;
            }
        }
    }
    return coversBox;
}
