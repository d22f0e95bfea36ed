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

SceneElement Quad(float x, float y, float width, float height)
{
    SceneElement element;
    element.clip = NO_CLIP;
    element.quad = Rect(0, 0, width, height);
    element.transform.m[12] = x;
    element.transform.m[13] = y;
    return element;
}

TEST(FrameDamageTest, OnlyTheQuadsBetweenTheFirstAndLastDifferenceCount)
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
    PixelBox box = ChangedPixels(before, added, Layout());
    EXPECT_LE(box.width, 14);
    EXPECT_LE(box.height, 14);
    // Logical (400, 300) is window pixel (500, 322) from the top.
    EXPECT_NEAR(box.x, 500, 2);
    EXPECT_NEAR(box.y, 622 - 322 - 10, 2);

    // The same quad with another alpha is another picture.
    RecordedFrame faded = before;
    faded.scene[1].color.a = 0.5f;
    box = ChangedPixels(before, faded, Layout());
    EXPECT_NEAR(box.x, 110, 2);
    EXPECT_NEAR(box.width, 20, 4);
}

TEST(FrameDamageTest, AQuadThatCouldBeAnywhereChangesItsWholeArea)
{
    RecordedFrame before{{Quad(10, 10, 20, 20)}, {Quad(0, 0, 30, 10)}};
    RecordedFrame lost = before;
    lost.scene[0].transform.m[12] = std::nanf("");
    EXPECT_EQ(ChangedPixels(before, lost, Layout()), (PixelBox{100, 0, 800, 600}));  // the game area

    RecordedFrame projected = before;
    projected.overlay[0].transform.m[3] = 0.5f;
    EXPECT_EQ(ChangedPixels(before, projected, Layout()), (PixelBox{0, 0, 1000, 622}));
}

TEST(FrameDamageTest, AClippedQuadChangesNoPixelOutsideItsClip)
{
    SceneElement sliding = Quad(-50, 100, 100, 50);
    sliding.clip = Rect(10, 100, 59, 149);
    RecordedFrame before{{sliding}, {}};
    RecordedFrame after = before;
    after.scene[0].transform.m[12] = -40;
    PixelBox box = ChangedPixels(before, after, Layout());
    EXPECT_GE(box.x, 110);
    EXPECT_LE(box.x + box.width, 160);
    EXPECT_EQ(box.height, 50);
}

}  // namespace
