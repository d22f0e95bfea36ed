#include "graphics/SceneBatcher.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const float INF = std::numeric_limits<float>::infinity();
const Rect EVERYWHERE(-INF, -INF, INF, INF);

// Covers rounding between this and OpenGL's own transform with room to
// spare; a pixel is drawn only when its centre lies inside the quad.
const float MARGIN = 1.0f;

// Quads are sorted into a grid of this many cells a side over the frame,
// so each is compared only with quads near it. A quad over more than
// BIG_CELLS cells is compared with every other.
const int GRID = 16;
const int BIG_CELLS = GRID * GRID / 4;

// Comparisons allowed per quad, on average, before the recorded order is
// kept as it is: a pile of quads all over one another gains nothing.
const size_t TESTS_PER_QUAD = 256;

// Closed intervals: rectangles that only share an edge overlap.
bool Overlap(const Rect& a, const Rect& b)
{
    return !(a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top);
}

bool IsFinite(const Rect& r)
{
    return std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.right) && std::isfinite(r.bottom);
}

}  // namespace

void SceneBatcher::Clear()
{
    m_elements.clear();
    m_bounds.clear();
    m_states.clear();
    m_stateKeys.clear();
    m_statesOfTexture.clear();
}

Rect SceneBatcher::Bounds(const SceneElement& element)
{
    const float* m = element.transform.m;
    if (m[3] != 0.0f || m[7] != 0.0f || m[15] != 1.0f) {
        return EVERYWHERE;
    }
    const Rect& q = element.quad;
    const float xs[4] = {q.left, q.left, q.right, q.right};
    const float ys[4] = {q.top, q.bottom, q.bottom, q.top};
    Rect bounds(INF, INF, -INF, -INF);
    for (int i = 0; i < 4; ++i) {
        float x = m[0] * xs[i] + m[4] * ys[i] + m[12];
        float y = m[1] * xs[i] + m[5] * ys[i] + m[13];
        if (!std::isfinite(x) || !std::isfinite(y)) {
            return EVERYWHERE;
        }
        bounds = Rect(std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x),
                      std::max(bounds.bottom, y));
    }
    return Rect(bounds.left - MARGIN, bounds.top - MARGIN, bounds.right + MARGIN, bounds.bottom + MARGIN);
}

void SceneBatcher::Add(const SceneElement& element)
{
    m_elements.push_back(&element);
    m_bounds.push_back(Bounds(element));
    std::vector<int>& candidates = m_statesOfTexture[element.texture];
    for (int state : candidates) {
        if (m_stateKeys[static_cast<size_t>(state)].second == element.clip) {
            m_states.push_back(state);
            return;
        }
    }
    int state = static_cast<int>(m_stateKeys.size());
    m_stateKeys.emplace_back(element.texture, element.clip);
    candidates.push_back(state);
    m_states.push_back(state);
}

const std::vector<const SceneElement*>& SceneBatcher::Arrange()
{
    if (m_stateKeys.size() < 2 || !FindOverlaps()) {
        m_order = m_elements;
    } else {
        Schedule();
    }
    return m_order;
}

bool SceneBatcher::FindOverlaps()
{
    size_t count = m_elements.size();
    m_overlaps.clear();
    Rect extent(INF, INF, -INF, -INF);
    for (const Rect& b : m_bounds) {
        if (IsFinite(b)) {
            extent = Rect(std::min(extent.left, b.left), std::min(extent.top, b.top), std::max(extent.right, b.right),
                          std::max(extent.bottom, b.bottom));
        }
    }
    float cellWidth = std::max((extent.right - extent.left) / GRID, 1.0f);
    float cellHeight = std::max((extent.bottom - extent.top) / GRID, 1.0f);
    // Clamped in float, so infinite edges land on the border cells; the
    // clamping keeps overlapping rectangles on a common cell.
    auto cell = [](float offset, float size) {
        return static_cast<int>(std::min(std::max(std::floor(offset / size), 0.0f), static_cast<float>(GRID - 1)));
    };

    m_cells.resize(GRID * GRID);
    for (std::vector<int>& c : m_cells) {
        c.clear();
    }
    m_seenBy.assign(count, -1);
    std::vector<int> big;
    size_t budget = TESTS_PER_QUAD * count;
    size_t tests = 0;
    for (size_t j = 0; j < count; ++j) {
        const Rect& b = m_bounds[j];
        int later = static_cast<int>(j);
        auto test = [&](int earlier) {
            if (m_seenBy[static_cast<size_t>(earlier)] == later) {
                return;
            }
            m_seenBy[static_cast<size_t>(earlier)] = later;
            ++tests;
            if (Overlap(m_bounds[static_cast<size_t>(earlier)], b)) {
                m_overlaps.emplace_back(earlier, later);
            }
        };
        int x0 = cell(b.left - extent.left, cellWidth);
        int x1 = cell(b.right - extent.left, cellWidth);
        int y0 = cell(b.top - extent.top, cellHeight);
        int y1 = cell(b.bottom - extent.top, cellHeight);
        if ((x1 - x0 + 1) * (y1 - y0 + 1) > BIG_CELLS) {
            for (int earlier = 0; earlier < later; ++earlier) {
                test(earlier);
            }
            big.push_back(later);
        } else {
            for (int earlier : big) {
                test(earlier);
            }
            for (int y = y0; y <= y1; ++y) {
                for (int x = x0; x <= x1; ++x) {
                    std::vector<int>& c = m_cells[static_cast<size_t>(y * GRID + x)];
                    for (int earlier : c) {
                        test(earlier);
                    }
                    c.push_back(later);
                }
            }
        }
        if (tests > budget) {
            return false;
        }
    }
    return true;
}

void SceneBatcher::Schedule()
{
    size_t count = m_elements.size();
    size_t states = m_stateKeys.size();
    m_waitingFor.assign(count, 0);
    m_followerStart.assign(count + 1, 0);
    for (const auto& overlap : m_overlaps) {
        ++m_followerStart[static_cast<size_t>(overlap.first) + 1];
        ++m_waitingFor[static_cast<size_t>(overlap.second)];
    }
    for (size_t i = 0; i < count; ++i) {
        m_followerStart[i + 1] += m_followerStart[i];
    }
    m_followers.resize(m_overlaps.size());
    m_followerFill.assign(m_followerStart.begin(), m_followerStart.end() - 1);
    for (const auto& overlap : m_overlaps) {
        m_followers[static_cast<size_t>(m_followerFill[static_cast<size_t>(overlap.first)]++)] = overlap.second;
    }

    if (m_ready.size() < states) {
        m_ready.resize(states);
    }
    for (size_t s = 0; s < states; ++s) {
        m_ready[s].clear();
    }
    m_readyHead.assign(states, 0);
    for (size_t i = 0; i < count; ++i) {
        if (m_waitingFor[i] == 0) {
            m_ready[static_cast<size_t>(m_states[i])].push_back(static_cast<int>(i));
        }
    }

    m_firstUnfinished = 0;
    m_remaining.assign(states, 0);
    for (int state : m_states) {
        ++m_remaining[static_cast<size_t>(state)];
    }
    // Keep drawing in one state while any of its quads is free.
    m_order.clear();
    size_t current = 0;
    while (m_order.size() < count) {
        if (ReadyCount(current) == 0) {
            current = NextState();
        }
        int next = m_ready[current][m_readyHead[current]++];
        --m_remaining[current];
        m_order.push_back(m_elements[static_cast<size_t>(next)]);
        for (int f = m_followerStart[static_cast<size_t>(next)]; f < m_followerStart[static_cast<size_t>(next) + 1];
             ++f) {
            int follower = m_followers[static_cast<size_t>(f)];
            if (--m_waitingFor[static_cast<size_t>(follower)] == 0) {
                m_ready[static_cast<size_t>(m_states[static_cast<size_t>(follower)])].push_back(follower);
            }
        }
    }
}

size_t SceneBatcher::ReadyCount(size_t state) const
{
    return m_ready[state].size() - m_readyHead[state];
}

size_t SceneBatcher::NextState()
{
    while (m_remaining[m_firstUnfinished] == 0) {
        ++m_firstUnfinished;
    }
    // A state whose quads are all free now costs one change however long
    // it waits, and drawing it may free others: take it first. Else the
    // state with the most free quads.
    size_t best = m_firstUnfinished;
    for (size_t s = m_firstUnfinished; s < m_readyHead.size(); ++s) {
        size_t ready = ReadyCount(s);
        if (ready > 0 && ready == m_remaining[s]) {
            return s;
        }
        if (ready > ReadyCount(best)) {
            best = s;
        }
    }
    return best;
}
