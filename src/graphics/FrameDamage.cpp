#include "graphics/FrameDamage.h"

#include <algorithm>
#include <cmath>

#include "graphics/SceneBatcher.h"

namespace {

// Rounding between this and OpenGL's own arithmetic, in window pixels.
const int SLACK = 1;

// Window pixels covering x0..x1 across and rows counted from the top
// top..bottom, grown by the slack.
PixelBox FromTopDown(float x0, float x1, float top, float bottom, int windowHeight)
{
    int left = static_cast<int>(std::floor(x0)) - SLACK;
    int right = static_cast<int>(std::ceil(x1)) + SLACK;
    int upper = static_cast<int>(std::floor(top)) - SLACK;
    int lower = static_cast<int>(std::ceil(bottom)) + SLACK;
    return PixelBox{left, windowHeight - lower, right - left, lower - upper};
}

bool IsFinite(const Rect& r)
{
    return std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.right) && std::isfinite(r.bottom);
}

// The places of the quads between the common start and the common end of
// the two lists, in both.
template <typename Place>
PixelBox ChangedPart(const std::vector<SceneElement>& before, const std::vector<SceneElement>& after, Place place)
{
    size_t start = 0;
    size_t shorter = std::min(before.size(), after.size());
    while (start < shorter && SameElement(before[start], after[start])) {
        ++start;
    }
    size_t endBefore = before.size();
    size_t endAfter = after.size();
    while (endBefore > start && endAfter > start && SameElement(before[endBefore - 1], after[endAfter - 1])) {
        --endBefore;
        --endAfter;
    }
    PixelBox changed;
    for (size_t i = start; i < endBefore; ++i) {
        changed = changed.Union(place(before[i]));
    }
    for (size_t i = start; i < endAfter; ++i) {
        changed = changed.Union(place(after[i]));
    }
    return changed;
}

}  // namespace

PixelBox PixelBox::Union(const PixelBox& other) const
{
    if (other.IsEmpty()) {
        return *this;
    }
    if (IsEmpty()) {
        return other;
    }
    int left = std::min(x, other.x);
    int bottom = std::min(y, other.y);
    int right = std::max(x + width, other.x + other.width);
    int top = std::max(y + height, other.y + other.height);
    return PixelBox{left, bottom, right - left, top - bottom};
}

PixelBox PixelBox::Intersection(const PixelBox& other) const
{
    int left = std::max(x, other.x);
    int bottom = std::max(y, other.y);
    int right = std::min(x + width, other.x + other.width);
    int top = std::min(y + height, other.y + other.height);
    if (right <= left || top <= bottom) {
        return PixelBox{};
    }
    return PixelBox{left, bottom, right - left, top - bottom};
}

PixelBox WholeWindow(const WindowLayout& layout)
{
    return PixelBox{0, 0, layout.windowWidth, layout.windowHeight};
}

PixelBox ClipPixels(const Rect& clip, const ViewportFit& fit)
{
    // The clip covers its edge pixels, rows counted from the game area's
    // top; OpenGL counts from the window's bottom.
    int areaTop = fit.glY + fit.glHeight - 1;
    int left = static_cast<int>(clip.left);
    int top = static_cast<int>(clip.top);
    int right = static_cast<int>(clip.right);
    int bottom = static_cast<int>(clip.bottom);
    return PixelBox{fit.glX + left, areaTop - bottom, right - left + 1, bottom - top + 1};
}

PixelBox ScenePixels(const SceneElement& element, const WindowLayout& layout)
{
    const ViewportFit& fit = layout.fit;
    Rect bounds = SceneBatcher::Bounds(element);
    PixelBox viewport{fit.glX, fit.glY, fit.glWidth, fit.glHeight};
    if (!IsFinite(bounds)) {
        return viewport;
    }
    float perUnit = static_cast<float>(fit.glWidth) / static_cast<float>(layout.displayWidth);
    float areaTop = static_cast<float>(layout.windowHeight - fit.glY - fit.glHeight);
    PixelBox box = FromTopDown(static_cast<float>(fit.glX) + bounds.left * perUnit,
                               static_cast<float>(fit.glX) + bounds.right * perUnit, areaTop + bounds.top * perUnit,
                               areaTop + bounds.bottom * perUnit, layout.windowHeight);
    box = box.Intersection(viewport);
    if (!(element.clip == NO_CLIP)) {
        box = box.Intersection(ClipPixels(element.clip, fit));
    }
    return box;
}

PixelBox OverlayPixels(const SceneElement& element, const WindowLayout& layout)
{
    Rect bounds = SceneBatcher::Bounds(element);
    if (!IsFinite(bounds)) {
        return WholeWindow(layout);
    }
    return FromTopDown(bounds.left, bounds.right, bounds.top, bounds.bottom, layout.windowHeight);
}

bool SameElement(const SceneElement& a, const SceneElement& b)
{
    return a.depth == b.depth && a.texture == b.texture && a.texRect == b.texRect && a.quad == b.quad &&
           a.transform == b.transform && a.color.r == b.color.r && a.color.g == b.color.g &&
           a.color.b == b.color.b && a.color.a == b.color.a && a.clip == b.clip;
}

PixelBox ChangedPixels(const RecordedFrame& before, const RecordedFrame& after, const WindowLayout& layout)
{
    PixelBox scene = ChangedPart(before.scene, after.scene,
                                 [&layout](const SceneElement& element) { return ScenePixels(element, layout); });
    PixelBox overlay = ChangedPart(before.overlay, after.overlay,
                                   [&layout](const SceneElement& element) { return OverlayPixels(element, layout); });
    return scene.Union(overlay).Intersection(WholeWindow(layout));
}
