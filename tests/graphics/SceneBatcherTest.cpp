/*
 * These tests check that SceneBatcher brings quads of one texture and clip together without
 * changing the picture. Arrange hands a recorded scene to the batcher and gets back pointers into
 * that same vector, so the scene must stay alive and unresized while the order is read.
 * ExpectSamePicture turns the pointers back into indices and checks that overlapping quads kept
 * their order, while StateChanges measures how well the rest were grouped.
 */
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/SceneBatcher.h"

namespace {

// The quad is built around the origin, so the rotation turns it about its own centre before m[12]
// and m[13] move that centre to (x, y).
SceneElement Quad(unsigned texture, float x, float y, float size, float radians = 0.0f)
{
    SceneElement element;
    element.texture = texture;
    element.clip = NO_CLIP;
    element.quad = Rect(-size / 2, -size / 2, size / 2, size / 2);
    element.transform.m[0] = std::cos(radians);
    element.transform.m[1] = std::sin(radians);
    element.transform.m[4] = -std::sin(radians);
    element.transform.m[5] = std::cos(radians);
    element.transform.m[12] = x;
    element.transform.m[13] = y;
    return element;
}

// The comparisons are strict, so rectangles that merely touch count as overlapping. Infinite
// bounds overlap everything, which makes the order check cover quads that cannot be placed.
bool Overlap(const Rect& a, const Rect& b)
{
    return !(a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top);
}

// Every quad once, and every pair that may share a pixel in recorded order.
void ExpectSamePicture(const std::vector<SceneElement>& recorded, const std::vector<const SceneElement*>& order)
{
    // Equal sizes, indices in range and no index seen twice together prove that each recorded quad
    // is drawn exactly once.
    ASSERT_EQ(order.size(), recorded.size());
    std::vector<int> position(recorded.size(), -1);
    for (size_t p = 0; p < order.size(); ++p) {
        // A negative difference becomes a huge size_t, so the one range check below rejects both
        // ends.
        size_t index = static_cast<size_t>(order[p] - recorded.data());
        ASSERT_LT(index, recorded.size());
        ASSERT_EQ(position[index], -1) << "quad " << index << " drawn twice";
        position[index] = static_cast<int>(p);
    }
    for (size_t j = 0; j < recorded.size(); ++j) {
        for (size_t i = 0; i < j; ++i) {
            if (Overlap(SceneBatcher::Bounds(recorded[i]), SceneBatcher::Bounds(recorded[j]))) {
                EXPECT_LT(position[i], position[j]) << "quads " << i << " and " << j << " meet but changed places";
            }
        }
    }
}

// Counts the places where neighbours differ in texture or clip: A B A B gives 3, A A B B gives 1,
// and an empty order gives 0.
int StateChanges(const std::vector<const SceneElement*>& order)
{
    int changes = 0;
    for (size_t i = 1; i < order.size(); ++i) {
        if (order[i]->texture != order[i - 1]->texture || order[i]->clip != order[i - 1]->clip) {
            ++changes;
        }
    }
    return changes;
}

std::vector<const SceneElement*> Arrange(SceneBatcher& batcher, const std::vector<SceneElement>& recorded)
{
    // Tests reuse one batcher for several scenes, so what the previous scene added has to go
    // first.
    batcher.Clear();
    for (const SceneElement& element : recorded) {
        batcher.Add(element);
    }
    return batcher.Arrange();
}

}  // namespace

TEST(SceneBatcherTest, BoundsFollowTheTransformAndCoverWhatCannotBePlaced)
{
    // A square of side 20 turned by 45 degrees reaches half its diagonal, about 14.14, from its
    // centre. Bounds adds a margin of 1, so the left edge is near 100 - 15.14 = 84.86.
    Rect turned = SceneBatcher::Bounds(Quad(1, 100, 50, 20, static_cast<float>(M_PI / 4)));
    float half = 10.0f * std::sqrt(2.0f);
    EXPECT_NEAR(turned.left, 100 - half - 1, 1e-3);
    EXPECT_NEAR(turned.right, 100 + half + 1, 1e-3);
    EXPECT_NEAR(turned.top, 50 - half - 1, 1e-3);
    EXPECT_NEAR(turned.bottom, 50 + half + 1, 1e-3);

    SceneElement projective = Quad(1, 0, 0, 10);
    // A nonzero m[3] makes w depend on x, so the corners no longer follow from a plain rotation
    // and shift.
    projective.transform.m[3] = 0.5f;
    SceneElement lost = Quad(1, std::numeric_limits<float>::quiet_NaN(), 0, 10);
    // The right edge would be at 3e38 + 0.5e38, beyond the largest float (about 3.4e38), so it
    // overflows to infinity even though the centre is finite.
    SceneElement far = Quad(1, 3e38f, 0, 1e38f);
    for (const SceneElement& element : {projective, lost, far}) {
        Rect bounds = SceneBatcher::Bounds(element);
        EXPECT_TRUE(std::isinf(bounds.left) && bounds.left < 0 && std::isinf(bounds.bottom) && bounds.bottom > 0);
    }
}

TEST(SceneBatcherTest, QuadsApartGroupByTextureAndClipQuadsThatMeetKeepTheirOrder)
{
    SceneBatcher batcher;
    // Apart: A B A B becomes A A B B.
    std::vector<SceneElement> apart = {Quad(1, 0, 0, 10), Quad(2, 100, 0, 10), Quad(1, 200, 0, 10),
                                       Quad(2, 300, 0, 10)};
    std::vector<const SceneElement*> order = Arrange(batcher, apart);
    ExpectSamePicture(apart, order);
    EXPECT_EQ(StateChanges(order), 1);

    // One texture under two clips is two states.
    std::vector<SceneElement> clipped = apart;
    for (SceneElement& element : clipped) {
        element.texture = 1;
    }
    clipped[1].clip = Rect(0, 0, 50, 50);
    clipped[3].clip = Rect(0, 0, 50, 50);
    order = Arrange(batcher, clipped);
    ExpectSamePicture(clipped, order);
    EXPECT_EQ(StateChanges(order), 1);

    // Each meets the next (the margin reaches across a gap under a unit):
    // nothing may move.
    std::vector<SceneElement> chain = {Quad(1, 0, 0, 10), Quad(2, 8, 0, 10), Quad(1, 16, 0, 10),
                                       Quad(2, 26.8f, 0, 10)};
    // The last two quads span 11 to 21 and 21.8 to 31.8. The gap of 0.8 closes once each side
    // grows by the margin of 1: 22 lies past 20.8.
    order = Arrange(batcher, chain);
    for (size_t i = 0; i < chain.size(); ++i) {
        EXPECT_EQ(order[i], &chain[i]);
    }

    // A quad that may be anywhere holds everything to its place.
    std::vector<SceneElement> barrier = apart;
    // The NaN position gives unbounded bounds. Two quads are recorded before it and two after, and
    // none may cross it, so it must come out at index 2.
    barrier.insert(barrier.begin() + 2, Quad(3, std::numeric_limits<float>::quiet_NaN(), 0, 10));
    order = Arrange(batcher, barrier);
    ExpectSamePicture(barrier, order);
    EXPECT_EQ(order[2], &barrier[2]);
}

TEST(SceneBatcherTest, RandomScenesKeepEveryMeetingPairInOrder)
{
    // The fixed seed makes a failing scene come back on the next run of the same build.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> position(-50.0f, 850.0f);
    std::uniform_real_distribution<float> size(2.0f, 120.0f);
    std::uniform_real_distribution<float> angle(0.0f, 6.3f);
    SceneBatcher batcher;
    // Sparse and crowded scenes, few and many textures, with screen-sized
    // quads (compared with every quad) among them.
    const struct {
        int quads;
        unsigned textures;
        int screens;
    } cases[] = {{40, 2, 0}, {300, 4, 0}, {600, 4, 3}, {200, 50, 1}};
    for (const auto& c : cases) {
        std::vector<SceneElement> scene;
        for (int i = 0; i < c.quads; ++i) {
            // C++ leaves the order in which these arguments are evaluated open, so another
            // compiler may draw the same random numbers into different parameters and test other
            // scenes.
            scene.push_back(Quad(static_cast<unsigned>(random() % c.textures), position(random), position(random),
                                 size(random), angle(random)));
            if (random() % 5 == 0) {
                scene.back().clip = Rect(0, 0, 400, 300);
            }
        }
        for (int s = 0; s < c.screens; ++s) {
            // Texture c.textures is one past the range used above, so only the screen-sized quads
            // carry it. Each covers x from 0 to 800 and y from -100 to 700.
            scene.insert(scene.begin() + random() % scene.size(), Quad(c.textures, 400, 300, 800));
        }
        std::vector<const SceneElement*> order = Arrange(batcher, scene);
        SCOPED_TRACE(c.quads);
        ExpectSamePicture(scene, order);
        // A scene of n quads has at most n - 1 changes, so this asks for at least one neighbouring
        // pair in the same state.
        EXPECT_LT(StateChanges(order), static_cast<int>(scene.size()) - 1);
    }
}

TEST(SceneBatcherTest, APileOfQuadsOverOneAnotherKeepsTheRecordedOrder)
{
    // Every quad meets every other: finding that out would cost more than
    // it saves, and the recorded order is kept.
    std::vector<SceneElement> pile;
    // The textures alternate, so any grouping would show up as a moved quad. The 2000 quads form
    // 1,999,000 overlapping pairs.
    for (int i = 0; i < 2000; ++i) {
        pile.push_back(Quad(static_cast<unsigned>(i % 2), 400, 300, 100));
    }
    SceneBatcher batcher;
    std::vector<const SceneElement*> order = Arrange(batcher, pile);
    ASSERT_EQ(order.size(), pile.size());
    for (size_t i = 0; i < pile.size(); ++i) {
        ASSERT_EQ(order[i], &pile[i]);
    }
}
