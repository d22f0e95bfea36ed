/*
 * Checks how a frame built from up to four images is laid out around or inside a rectangle. The
 * pieces are drawn row by row, and the tests find them by that order: draws 0 to 2 are the top
 * row, then the left side, the middle and the right side, then the bottom row. Without a middle
 * image there are eight draws and the pieces after the left side move up by one. One corner, one
 * top edge and one side edge serve all positions through flips or turns.
 */
#include "gw/ImageFrame.h"

#include <cmath>

#include <gtest/gtest.h>

#include "gw/GWImageFrame.h"
#include "gw/GWPanel.h"
#include "gw/GWTestDoubles.h"

namespace {

// One piece as drawn: its image, flip and where it lands on the screen.
struct Piece {
    std::string image;
    Graphics::FlipType flip;
    Rect screen;
};

// Compares the rectangles exactly, which suits frames with whole-number edges; the test with
// fractional edges compares single values by EXPECT_FLOAT_EQ instead.
bool operator==(const Piece& a, const Piece& b)
{
    return a.image == b.image && a.flip == b.flip && a.screen == b.screen;
}

// Lets a failed comparison print the pieces in readable form. It stands in the namespace of Piece
// because that is where the test library's lookup finds it.
std::ostream& operator<<(std::ostream& out, const Piece& piece)
{
    return out << piece.image << " flip " << piece.flip << " (" << piece.screen.left << ", " << piece.screen.top
               << ", " << piece.screen.right << ", " << piece.screen.bottom << ")";
}

class ImageFrameTest : public ::testing::Test {
protected:
    // Keeps the order of drawing, so comparing the result with a list checks the order as well as
    // the places.
    std::vector<Piece> Pieces() const
    {
        std::vector<Piece> pieces;
        for (const DrawRecord& draw : graphics.draws) {
            pieces.push_back(Piece{draw.ImageName(), draw.flip, draw.screen});
        }
        return pieces;
    }

    // The main menu's score box: 10 by 12 corner, 1 by 12 top edge, 10 by 1 side edge.
    RefPtr<FakeImage> corner = MakeRef<FakeImage>("corner", 10, 12);
    // The edges are one pixel long in the direction they are stretched.
    RefPtr<FakeImage> top = MakeRef<FakeImage>("top", 1, 12);
    RefPtr<FakeImage> side = MakeRef<FakeImage>("side", 10, 1);
    RefPtr<FakeImage> middle = MakeRef<FakeImage>("middle", 4, 4);
    RecordingGraphics graphics;
};

TEST_F(ImageFrameTest, ScoreBoxPiecesAroundItsInnerRectangle)
{
    ImageFrame frame;
    frame.SetImages(corner.Get(), top.Get(), side.Get(), middle.Get());
    Rect outer(100, 100, 300, 200);
    // Across, 100 + 10 and 300 - 10; down, 100 + 12 and 200 - 12.
    EXPECT_EQ(frame.GetInnerRect(outer), Rect(110, 112, 290, 188));

    frame.DrawFrameInner(&graphics, outer);
    std::vector<Piece> expected = {
        {"corner", Graphics::FLIP_NONE, Rect(100, 100, 110, 112)},
        {"top", Graphics::FLIP_NONE, Rect(110, 100, 290, 112)},
        {"corner", Graphics::FLIP_HORIZONTAL, Rect(290, 100, 300, 112)},
        {"side", Graphics::FLIP_NONE, Rect(100, 112, 110, 188)},
        {"middle", Graphics::FLIP_NONE, Rect(110, 112, 290, 188)},
        {"side", Graphics::FLIP_HORIZONTAL, Rect(290, 112, 300, 188)},
        {"corner", Graphics::FLIP_VERTICAL, Rect(100, 188, 110, 200)},
        {"top", Graphics::FLIP_VERTICAL, Rect(110, 188, 290, 200)},
        {"corner", Graphics::FLIP_BOTH, Rect(290, 188, 300, 200)},
    };
    EXPECT_EQ(Pieces(), expected);
    // The middle is repeated rather than stretched. Piece does not carry the kind of draw, so it
    // is checked apart.
    EXPECT_EQ(graphics.draws[4].kind, DrawRecord::IMAGE_TILED);
    for (const DrawRecord& draw : graphics.draws) {
        EXPECT_EQ(draw.color, Color::White);
    }
    // Every transform pushed for a piece has been popped again.
    EXPECT_EQ(graphics.GetPushDepth(), 0u);
}

TEST_F(ImageFrameTest, WithoutSideEdgeTheTopEdgeTurnsWithItsOuterRowOutwards)
{
    RefPtr<FakeImage> piece = MakeRef<FakeImage>("piece", 6, 12);
    ImageFrame frame;
    // The corner is 10 wide and the edge 12 high, so a left border of 12 shows that the edge
    // decides and not the corner.
    frame.SetImages(corner.Get(), piece.Get(), nullptr, nullptr);
    Rect outer(0, 0, 100, 80);
    EXPECT_EQ(frame.GetInnerRect(outer), Rect(12, 12, 88, 68));  // every border is the edge's height

    frame.DrawFrameInner(&graphics, outer);
    ASSERT_EQ(graphics.draws.size(), 8u);  // no middle
    // With no middle, draw 4 is the right side. The edge's top row faces outwards on both sides,
    // at x 0 on the left and 100 on the right, so the two are turned in opposite directions.
    struct Side {
        size_t draw;
        float outerX;  // where the edge's top row lands
        float innerX;  // and its bottom row
    } const sides[] = {{3, 0, 12}, {4, 100, 88}};
    for (const Side& s : sides) {
        SCOPED_TRACE(s.draw);
        const DrawRecord& draw = graphics.draws[s.draw];
        EXPECT_EQ(draw.ImageName(), "piece");
        EXPECT_EQ(draw.size, Size(56, 12));  // stretched to the inner height, then turned
        // Both ends of the 56 long edge must have the same x, which shows that it stands upright.
        // The small tolerance allows for rounding in the turn.
        for (float along : {0.0f, 56.0f}) {
            Vec3 outerRow = draw.transform * Vec3(along, 0, 0);
            Vec3 innerRow = draw.transform * Vec3(along, 12, 0);
            EXPECT_NEAR(outerRow.x, s.outerX, 1e-3);
            EXPECT_NEAR(innerRow.x, s.innerX, 1e-3);
        }
        EXPECT_NEAR(draw.screen.top, 12, 1e-3);
        EXPECT_NEAR(draw.screen.bottom, 68, 1e-3);
    }
    EXPECT_EQ(graphics.GetPushDepth(), 0u);
}

TEST_F(ImageFrameTest, FractionalInnerWidthStretchesWholePixelsButPlacesTheFarCornersExactly)
{
    ImageFrame frame;
    frame.SetImages(corner.Get(), top.Get(), side.Get(), nullptr);
    frame.DrawFrameInner(&graphics, Rect(100, 100, 300.6f, 200.4f));  // iw 180.6, ih 76.4
    std::vector<Piece> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 8u);
    // The stretched length is cut to whole pixels, 180.6 to 180 and 76.4 to 76, while the far
    // corners keep their exact places at 300.6 - 10 = 290.6 and 200.4 - 12 = 188.4. The top edge
    // thus ends at 290, a fraction of a pixel before its corner.
    EXPECT_EQ(graphics.draws[1].size, Size(180, 12));
    EXPECT_FLOAT_EQ(pieces[2].screen.left, 290.6f);
    EXPECT_EQ(graphics.draws[3].size, Size(10, 76));
    EXPECT_FLOAT_EQ(pieces[4].screen.left, 290.6f);
    EXPECT_FLOAT_EQ(pieces[5].screen.top, 188.4f);
    EXPECT_EQ(graphics.draws[6].size, Size(180, 12));
    EXPECT_FLOAT_EQ(pieces[7].screen.left, 290.6f);
}

TEST_F(ImageFrameTest, DrawFrameOuterPutsTheInsideOnTheRectangle)
{
    ImageFrame frame;
    frame.SetImages(corner.Get(), top.Get(), side.Get(), middle.Get());
    Rect inner(50, 60, 250, 160);
    frame.DrawFrameOuter(&graphics, inner);
    ASSERT_EQ(graphics.draws.size(), 9u);
    // The middle fills the given rectangle, and the borders lie outside it: the first corner
    // starts at 50 - 10 = 40 and 60 - 12 = 48.
    EXPECT_EQ(graphics.draws[4].screen, inner);
    EXPECT_EQ(graphics.draws[0].screen.left, 40);
    EXPECT_EQ(graphics.draws[0].screen.top, 48);
}

TEST_F(ImageFrameTest, ARectangleSmallerThanItsBordersLeavesNoInsideInsteadOfANegativeOne)
{
    ImageFrame frame;
    frame.SetImages(corner.Get(), top.Get(), side.Get(), middle.Get());
    frame.DrawFrameInner(&graphics, Rect(0, 0, 15, 20));  // borders 10 + 10 by 12 + 12
    // The inside would be 15 - 20 = -5 wide and 20 - 24 = -4 high; both become 0.
    for (const DrawRecord& draw : graphics.draws) {
        EXPECT_GE(draw.size.width, 0);
        EXPECT_GE(draw.size.height, 0);
    }
    std::vector<Piece> pieces = Pieces();
    // The empty edges and middle are still drawn, so the numbering of the pieces stays the same.
    ASSERT_EQ(pieces.size(), 9u);
    EXPECT_EQ(pieces[2].screen, Rect(10, 0, 20, 12));  // the corners meet
    // The frame takes the 20 by 24 its borders need and passes the right and bottom edges of the
    // 15 by 20 rectangle.
    EXPECT_EQ(pieces[8].screen, Rect(10, 12, 20, 24));
}

TEST_F(ImageFrameTest, MissingImagesDrawNothingAndTakeNoBorder)
{
    ImageFrame frame;
    frame.SetImages(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(frame.GetInnerRect(Rect(0, 0, 50, 50)), Rect(0, 0, 50, 50));
    frame.DrawFrameInner(&graphics, Rect(0, 0, 50, 50));
    EXPECT_TRUE(graphics.draws.empty());
    EXPECT_EQ(graphics.GetPushDepth(), 0u);
}

TEST_F(ImageFrameTest, ControlDrawsTheFrameInsideItsRectangleThenAroundItAndIsNeverHit)
{
    // Only the application is taken from this fixture; the drawing goes to the test's own
    // graphics.
    WidgetFixture widgets;
    ImageFrame frame;
    frame.SetImages(corner.Get(), top.Get(), side.Get(), nullptr);
    Rect rect(100, 100, 300, 200);
    RefPtr<GWImageFrame> control = MakeRef<GWImageFrame>(frame, rect);
    RefPtr<GWPanel> panel = MakeRef<GWPanel>();
    panel->AddControl(control.Get());
    panel->OnDraw(&widgets.app, &graphics);
    std::vector<Piece> pieces = Pieces();
    // Two copies of eight pieces: 0 to 7 lie inside the rectangle, 8 to 15 around it, from 100 -
    // 10 and 100 - 12 to 300 + 10 and 200 + 12.
    ASSERT_EQ(pieces.size(), 16u);
    // Inner copy first, so the outer one covers it where they overlap.
    EXPECT_EQ(pieces[0].screen, Rect(100, 100, 110, 112));
    EXPECT_EQ(pieces[8].screen, Rect(90, 88, 100, 100));
    EXPECT_EQ(pieces[15].screen, Rect(300, 200, 310, 212));
    // The point is well inside the rectangle, so it is the control that declines the hit.
    EXPECT_EQ(panel->FindControlAt(200, 150), nullptr);
}

}  // namespace
