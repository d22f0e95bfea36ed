#include <gtest/gtest.h>

#include "graphics/ViewportFit.h"

namespace {

struct FitCase {
    int windowWidth;
    int windowHeight;
    int strip;
    float width;
    float height;
    float offsetX;
    float offsetY;
    float scale;
    int glX;
    int glY;
};

// The logical 800 x 600 screen in windows of other shapes, with and without
// a menu strip above it.
TEST(ViewportFitTest, FitsTheLogicalScreenAtFourToThree)
{
    const FitCase cases[] = {
        {800, 600, 0, 800, 600, 0, 0, 1.0f, 0, 0},
        {1000, 600, 0, 800, 600, 100, 0, 1.0f, 100, 0},    // pillarbox
        {800, 700, 0, 800, 600, 0, 50, 1.0f, 0, 50},       // letterbox
        {1024, 768, 0, 1024, 768, 0, 0, 0.78125f, 0, 0},
        {1600, 1200, 0, 1600, 1200, 0, 0, 0.5f, 0, 0},
        {801, 600, 0, 800, 600, 0, 0, 1.0f, 0, 0},          // the spare column lies right
        {800, 601, 0, 800, 600, 0, 0, 1.0f, 0, 1},          // the spare row lies below
        {800, 622, 22, 800, 600, 0, 22, 1.0f, 0, 0},        // strip above the game area
        {1000, 622, 22, 800, 600, 100, 22, 1.0f, 100, 0},
        {800, 722, 22, 800, 600, 0, 72, 1.0f, 0, 50},
        {400, 322, 22, 400, 300, 0, 22, 2.0f, 0, 0},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.windowWidth << "x" << c.windowHeight << " strip " << c.strip);
        ViewportFit fit;
        ASSERT_TRUE(ViewportFit::Compute(800, 600, c.windowWidth, c.windowHeight, c.strip, &fit));
        EXPECT_FLOAT_EQ(fit.size.width, c.width);
        EXPECT_FLOAT_EQ(fit.size.height, c.height);
        EXPECT_FLOAT_EQ(fit.offset.x, c.offsetX);
        EXPECT_FLOAT_EQ(fit.offset.y, c.offsetY);
        EXPECT_FLOAT_EQ(fit.scale, c.scale);
        EXPECT_EQ(fit.glX, c.glX);
        EXPECT_EQ(fit.glY, c.glY);
        EXPECT_EQ(fit.glWidth, static_cast<int>(c.width));
        EXPECT_EQ(fit.glHeight, static_cast<int>(c.height));
    }
}

// A window with no room for the game must not yield an infinite scale.
TEST(ViewportFitTest, RefusesWindowsWithoutAGameArea)
{
    const int windows[][3] = {{0, 600, 0}, {800, 0, 0}, {-5, 600, 0}, {800, 22, 22}, {800, 10, 22}};
    for (const auto& window : windows) {
        ViewportFit fit;
        fit.scale = 7.0f;
        EXPECT_FALSE(ViewportFit::Compute(800, 600, window[0], window[1], window[2], &fit));
        EXPECT_EQ(fit.scale, 7.0f);
    }
}

}  // namespace
