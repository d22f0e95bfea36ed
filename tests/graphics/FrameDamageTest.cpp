#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/FrameDamage.h"

namespace {

// An 800 x 600 screen in a window of 1000 x 622 with a 22-pixel strip:
// the game area starts 100 pixels in, and rows count from the bottom.
WindowLayout Layout()
{
    WindowLayout layout;
    ViewportFit::Compute(800, 600, 1000, 622, 22, &layout.fit);
    layout.displayWidth = 800;
    layout.windowWidth = 1000;
    layout.windowHeight = 622;
    return layout;
}

// The one box around every change.
PixelBox Bounds(const DamageBoxes& boxes)
{
    PixelBox bounds;
    for (const PixelBox& box : boxes.GetBoxes()) {
        bounds = bounds.Union(box);
    }
    return bounds;
}

SceneElement Quad(float x, float y, float width, float height)
{
    SceneElement element;
    element.clip = NO_CLIP;
    element.quad = Rect(0, 0, width, height);
    element.transform.m[12] = x;
    element.transform.m[13] = y;
    return element;
}

TEST(FrameDamageTest, OnlyQuadsWithoutAMatchInTheOtherFrameCount)
{
    const SceneElement backdrop = Quad(0, 0, 800, 600);
    const SceneElement left = Quad(10, 10, 20, 20);
    const SceneElement right = Quad(700, 500, 20, 20);
    RecordedFrame before{{backdrop, left, right}, {}};

    RecordedFrame same = before;
    EXPECT_TRUE(ChangedPixels(before, same, Layout()).IsEmpty());

    // A quad added between the others: the backdrop before it and the quad
    // after it are where they were.
    RecordedFrame added{{backdrop, left, Quad(400, 300, 10, 10), right}, {}};
    PixelBox box = Bounds(ChangedPixels(before, added, Layout()));
    EXPECT_LE(box.width, 14);
    EXPECT_LE(box.height, 14);
    // Logical (400, 300) is window pixel (500, 322) from the top.
    EXPECT_NEAR(box.x, 500, 2);
    EXPECT_NEAR(box.y, 622 - 322 - 10, 2);

    // The same quad with another alpha is another picture.
    RecordedFrame faded = before;
    faded.scene[1].color.a = 0.5f;
    box = Bounds(ChangedPixels(before, faded, Layout()));
    EXPECT_NEAR(box.x, 110, 2);
    EXPECT_NEAR(box.width, 20, 4);
}

TEST(FrameDamageTest, AQuadThatCouldBeAnywhereChangesItsWholeArea)
{
    RecordedFrame before{{Quad(10, 10, 20, 20)}, {Quad(0, 0, 30, 10)}};
    RecordedFrame lost = before;
    lost.scene[0].transform.m[12] = std::nanf("");
    EXPECT_EQ(Bounds(ChangedPixels(before, lost, Layout())), (PixelBox{100, 0, 800, 600}));  // the game area

    RecordedFrame projected = before;
    projected.overlay[0].transform.m[3] = 0.5f;
    EXPECT_EQ(Bounds(ChangedPixels(before, projected, Layout())), (PixelBox{0, 0, 1000, 622}));
}

TEST(FrameDamageTest, AClippedQuadChangesNoPixelOutsideItsClip)
{
    SceneElement sliding = Quad(-50, 100, 100, 50);
    sliding.clip = Rect(10, 100, 59, 149);
    RecordedFrame before{{sliding}, {}};
    RecordedFrame after = before;
    after.scene[0].transform.m[12] = -40;
    PixelBox box = Bounds(ChangedPixels(before, after, Layout()));
    EXPECT_GE(box.x, 110);
    EXPECT_LE(box.x + box.width, 160);
    EXPECT_EQ(box.height, 50);
}

// A piece in flight near the top and a number near the bottom change in a
// frame that also adds and drops quads between them: only their places
// are redrawn, not the screen between.
TEST(FrameDamageTest, ChangesFarApartStayInBoxesOfTheirOwn)
{
    std::vector<SceneElement> board;
    for (int i = 0; i < 40; ++i) {
        board.push_back(Quad(static_cast<float>(20 * (i % 10)), static_cast<float>(20 * (i / 10)), 20, 20));
    }
    const SceneElement backdrop = Quad(0, 0, 800, 600);
    RecordedFrame before{{backdrop}, {}};
    before.scene.insert(before.scene.end(), board.begin(), board.end());
    before.scene.push_back(Quad(300, 50, 32, 32));   // the flying piece
    before.scene.push_back(Quad(700, 560, 40, 16));  // the score

    RecordedFrame after{{backdrop}, {}};
    after.scene.insert(after.scene.end(), board.begin(), board.begin() + 12);
    after.scene.insert(after.scene.end(), board.begin() + 15, board.end());  // three pieces dropped
    after.scene.push_back(Quad(310, 40, 32, 32));
    after.scene.push_back(Quad(700, 560, 48, 16));

    DamageBoxes boxes = ChangedPixels(before, after, Layout());
    EXPECT_EQ(boxes.GetBoxes().size(), 3u);
    // The dropped pieces (60 x 20), the piece's old and new place, the score.
    EXPECT_LE(boxes.Area(), 64L * 24 + 46 * 46 + 52 * 20);
}

TEST(FrameDamageTest, BoxesThatMeetOrCrowdAreJoined)
{
    DamageBoxes boxes;
    boxes.Add(PixelBox{0, 0, 10, 10});
    boxes.Add(PixelBox{5, 5, 10, 10});  // overlaps the first
    ASSERT_EQ(boxes.GetBoxes().size(), 1u);
    EXPECT_EQ(boxes.GetBoxes()[0], (PixelBox{0, 0, 15, 15}));

    // More separate places than passes are worth: the nearest are joined,
    // and nothing is lost.
    DamageBoxes many;
    PixelBox all;
    for (int i = 0; i < 20; ++i) {
        PixelBox box{(i % 5) * 200, (i / 5) * 150, 8, 8};
        many.Add(box);
        all = all.Union(box);
    }
    EXPECT_LE(many.GetBoxes().size(), DamageBoxes::MAX_BOXES);
    EXPECT_EQ(Bounds(many), all);
    for (int i = 0; i < 20; ++i) {
        PixelBox box{(i % 5) * 200, (i / 5) * 150, 8, 8};
        bool covered = false;
        for (const PixelBox& b : many.GetBoxes()) {
            covered = covered || b.Intersection(box) == box;
        }
        EXPECT_TRUE(covered) << i;
    }
}

}  // namespace
