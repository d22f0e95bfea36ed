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

// How far ahead a list is searched for the quad the other list goes on
// with: quads added or removed in a run longer than this count as changed
// in both frames, which costs pixels, never correctness.
const size_t RESYNC_REACH = 24;

// Two boxes whose joint box wastes no more than this are one box: a pass
// costs about as much as this many pixels.
const long JOIN_WASTE = 64 * 64;

// Walks both lists in step, matching equal quads in order; a quad left
// without a match in either list adds its place. Quads matched in order
// draw the same pixels wherever no unmatched quad lies.
template <typename Place>
void AddUnmatched(const std::vector<SceneElement>& before, const std::vector<SceneElement>& after, Place place,
                  DamageBoxes& boxes)
{
    size_t i = 0;
    size_t j = 0;
    while (i < before.size() && j < after.size()) {
        if (SameElement(before[i], after[j])) {
            ++i;
            ++j;
            continue;
        }
        // Quads removed from `before`, added to `after`, or, when neither
        // lines up again soon, one quad replaced by another.
        size_t skipBefore = 1;
        size_t skipAfter = 1;
        for (size_t k = 1; k <= RESYNC_REACH; ++k) {
            if (i + k < before.size() && SameElement(before[i + k], after[j])) {
                skipBefore = k;
                skipAfter = 0;
                break;
            }
            if (j + k < after.size() && SameElement(before[i], after[j + k])) {
                skipBefore = 0;
                skipAfter = k;
                break;
            }
        }
        for (size_t k = 0; k < skipBefore; ++k) {
            boxes.Add(place(before[i + k]));
        }
        for (size_t k = 0; k < skipAfter; ++k) {
            boxes.Add(place(after[j + k]));
        }
        i += skipBefore;
        j += skipAfter;
    }
    for (; i < before.size(); ++i) {
        boxes.Add(place(before[i]));
    }
    for (; j < after.size(); ++j) {
        boxes.Add(place(after[j]));
    }
}

long JoinWaste(const PixelBox& a, const PixelBox& b)
{
    return a.Union(b).Area() - a.Area() - b.Area() + a.Intersection(b).Area();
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

void DamageBoxes::Add(const PixelBox& box)
{
    if (box.IsEmpty()) {
        return;
    }
    PixelBox joined = box;
    // A joined box can reach boxes that the first one did not: join until
    // none is left close to it.
    for (size_t k = 0; k < m_boxes.size();) {
        if (JoinWaste(m_boxes[k], joined) <= JOIN_WASTE) {
            joined = joined.Union(m_boxes[k]);
            m_boxes.erase(m_boxes.begin() + static_cast<long>(k));
            k = 0;
        } else {
            ++k;
        }
    }
    m_boxes.push_back(joined);
    if (m_boxes.size() > MAX_BOXES) {
        JoinClosestPair();
    }
}

void DamageBoxes::JoinClosestPair()
{
    size_t first = 0;
    size_t second = 1;
    long least = -1;
    for (size_t a = 0; a < m_boxes.size(); ++a) {
        for (size_t b = a + 1; b < m_boxes.size(); ++b) {
            long waste = JoinWaste(m_boxes[a], m_boxes[b]);
            if (least < 0 || waste < least) {
                least = waste;
                first = a;
                second = b;
            }
        }
    }
    PixelBox joined = m_boxes[first].Union(m_boxes[second]);
    m_boxes.erase(m_boxes.begin() + static_cast<long>(second));
    m_boxes.erase(m_boxes.begin() + static_cast<long>(first));
    Add(joined);
}

long DamageBoxes::Area() const
{
    long area = 0;
    for (const PixelBox& box : m_boxes) {
        area += box.Area();
    }
    return area;
}

void DamageBoxes::Limit(const PixelBox& bounds)
{
    std::vector<PixelBox> boxes;
    boxes.swap(m_boxes);
    for (const PixelBox& box : boxes) {
        Add(box.Intersection(bounds));
    }
}

DamageBoxes ChangedPixels(const RecordedFrame& before, const RecordedFrame& after, const WindowLayout& layout)
{
    DamageBoxes boxes;
    AddUnmatched(before.scene, after.scene,
                 [&layout](const SceneElement& element) { return ScenePixels(element, layout); }, boxes);
    AddUnmatched(before.overlay, after.overlay,
                 [&layout](const SceneElement& element) { return OverlayPixels(element, layout); }, boxes);
    boxes.Limit(WholeWindow(layout));
    return boxes;
}
