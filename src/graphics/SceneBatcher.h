#pragma once

// Puts a frame's quads into runs that share a texture and a clip, so the
// renderer changes texture (costly, on software OpenGL above all) once per
// run instead of once per quad. A quad is drawn only after every earlier
// quad whose screen area it may touch, so every pixel still sees its quads
// blended and depth-tested in the recorded order and the picture is the
// same; quads that cannot meet may change places.

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "graphics/SceneElement.h"
#include "util/Rect.h"

class SceneBatcher {
public:
    // Forgets the last frame's quads.
    void Clear();
    // Quads in drawing order; the batcher keeps a pointer to each.
    void Add(const SceneElement& element);
    // Every quad added, in an order that keeps the picture and changes
    // texture and clip as seldom as it can find.
    const std::vector<const SceneElement*>& Arrange();

    // The quad's corners through its transform, grown by a unit on every
    // side; infinite when the transform is not affine in x and y or a
    // corner is not a finite number, for such a quad may be anywhere.
    static Rect Bounds(const SceneElement& element);

private:
    // Which earlier quads each quad may touch; false when that took more
    // work than a frame should spend, and the recorded order must stand.
    bool FindOverlaps();
    void Schedule();
    size_t ReadyCount(size_t state) const;
    // The state to draw next when the current one has no free quad.
    size_t NextState();

    std::vector<const SceneElement*> m_elements;
    std::vector<Rect> m_bounds;
    std::vector<int> m_states;  // each quad's texture and clip, numbered
    std::vector<std::pair<unsigned, Rect>> m_stateKeys;
    std::unordered_map<unsigned, std::vector<int>> m_statesOfTexture;

    std::vector<std::pair<int, int>> m_overlaps;  // (earlier, later)
    std::vector<std::vector<int>> m_cells;
    std::vector<int> m_seenBy;

    std::vector<int> m_waitingFor;     // earlier quads not yet drawn
    std::vector<int> m_followerStart;  // m_followers by quad, as offsets
    std::vector<int> m_followers;
    std::vector<int> m_followerFill;
    std::vector<std::vector<int>> m_ready;  // by state: quads free to draw
    std::vector<size_t> m_readyHead;
    std::vector<size_t> m_remaining;  // by state: quads not yet drawn
    size_t m_firstUnfinished = 0;     // states before it are all drawn

    std::vector<const SceneElement*> m_order;
};
