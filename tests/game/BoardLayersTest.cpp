// The layers that draw the board itself: solid colour, cropped background,
// dead zone, the pieces on and off the board, and the press.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/GameModel.h"
#include "board/GlorpBoard.h"
#include "board/OffboardGlorpDesc.h"
#include "game/BoardView.h"
#include "game/DeadzoneLayer.h"
#include "game/GameViewsFixture.h"
#include "game/GlorpPressLayer.h"
#include "game/ImageBackgroundLayer.h"
#include "game/OffboardGlorpLayer.h"
#include "game/OnboardGlorpLayer.h"
#include "game/SingleImageGlorpSet.h"
#include "game/SolidBackgroundLayer.h"
#include "util/VecPath.h"

namespace {

// Tells pieces from other draws by image: whatever is drawn from the shared sheet is a piece.
// Coordinates are board units, 64 to a cell, except where a test draws through a BoardView, whose
// scale and origin then apply.
class BoardLayersTest : public GameViewsFixture {
protected:
    BoardLayersTest()
        : pieces(MakeRef<FakeImage>("pieces", 512, 256)), set(MakeRef<SingleImageGlorpSet>(pieces.Get(), 8))
    {
    }

    // Each call has to start from an empty record: tests draw several times and count the draws
    // without clearing in between.
    void Draw(BoardViewLayer* layer) { DrawLayer(layer); }

    // The pieces drawn, as "kind@x,y" of their top-left corners.
    std::vector<std::string> Pieces() const
    {
        // Kind k starts at (k - 1) / 8 of the sheet's width, so the source rectangle gives the
        // kind back: left 0.25 makes 0.25 * 8 + 0.5 = 2.5, cut to 2, plus 1 = 3. The 0.5 keeps a
        // product just under a whole number from being cut one too low. Kind 9 starts at 1.0 and
        // reads back the same way.
        std::vector<std::string> found;
        for (const DrawRecord& draw : graphics.DrawsOf(pieces.Get())) {
            int kind = static_cast<int>(draw.source.left * 8 + 0.5f) + 1;
            found.push_back(std::to_string(kind) + "@" + std::to_string(static_cast<int>(draw.screen.left)) + "," +
                            std::to_string(static_cast<int>(draw.screen.top)));
        }
        return found;
    }

    // Must stay declared before the set, which is constructed from this pointer; members are built
    // in declaration order.
    RefPtr<FakeImage> pieces;
    RefPtr<SingleImageGlorpSet> set;
};

TEST_F(BoardLayersTest, BackgroundIsCroppedToTheAspectOfThePlayableRows)
{
    struct Case {
        int cols, rows, width, height;
        Rect source;
    };
    // The playable rows are (cols + 0.5) * 64 wide and rows * 64 high. For 8 x 10 the ratio is 544
    // / 640 = 0.85, so a square picture loses 0.075 at each side and a 2 : 1 picture keeps 0.85 /
    // 2 = 0.425 of its width. For 17 x 10 it is 1.75, and 1 / 1.75 = 0.571 of the height is kept.
    const Case cases[] = {
        // 544 x 640 is narrower than a square: strips off the sides.
        {8, 10, 512, 512, Rect(0.075f, 0, 0.925f, 1)},
        {8, 10, 1024, 512, Rect(0.2875f, 0, 0.7125f, 1)},
        // 1120 x 640 is wider: strips off the top and bottom.
        {17, 10, 512, 512, Rect(0, 0.2142857f, 1, 0.7857143f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cols << "x" << c.rows << " under " << c.width << "x" << c.height);
        MakeModel(c.cols, c.rows);
        RefPtr<FakeImage> picture = MakeRef<FakeImage>("background", c.width, c.height);
        RefPtr<ImageBackgroundLayer> layer = MakeRef<ImageBackgroundLayer>(picture.Get(), Color(1.0f, 1.0f, 1.0f, 0.25f));
        Draw(layer.Get());
        ASSERT_EQ(graphics.draws.size(), 1u);
        const DrawRecord& draw = graphics.draws[0];
        EXPECT_TRUE(NearRect(draw.source, c.source, 1e-5f));
        // Over the playable rows only, tinted with the layer's colour.
        EXPECT_TRUE(NearRect(draw.screen, Rect(0, 0, (c.cols + 0.5f) * 64, c.rows * 64.0f)));
        EXPECT_FLOAT_EQ(draw.color.a, 0.25f);
    }

    // Without a picture nothing is drawn, not even a rectangle in the layer's colour.
    RefPtr<ImageBackgroundLayer> none = MakeRef<ImageBackgroundLayer>(nullptr, Color::White);
    Draw(none.Get());
    EXPECT_TRUE(graphics.draws.empty());
}

TEST_F(BoardLayersTest, DimmerCoversTheDeadZoneButTheDeadZoneIsDrawnOverIt)
{
    MakeModel(8, 10);
    RefPtr<BoardView> view = MakeRef<BoardView>(&graphics, model->GetBoard(), BoardView::GAME_RESERVED_WIDTH);
    view->SetLayer(SLOT_DIMMER, MakeRef<SolidBackgroundLayer>(Color(0.0f, 0.0f, 0.0f, 0.5f)).Get());
    view->SetLayer(SLOT_DEADZONE, MakeRef<DeadzoneLayer>().Get());
    view->OnDraw(&app, &graphics);
    const float scale = view->GetBoardScale();
    ASSERT_FALSE(graphics.draws.empty());
    // Draws are recorded in order, so index 0 lies under everything else. Its height of 832 is 640
    // for the playable rows plus three rows of dead zone.
    const DrawRecord& dimmer = graphics.draws[0];
    EXPECT_EQ(dimmer.kind, DrawRecord::RECT);
    EXPECT_TRUE(NearRect(dimmer.screen, Rect(130.81f, 3, 130.81f + 544 * scale, 3 + 832 * scale)));
    EXPECT_FLOAT_EQ(dimmer.color.a, 0.5f);
    EXPECT_EQ(graphics.ImageNames()[0], "redblocks");
}

TEST_F(BoardLayersTest, DeadZoneTilesBricksAndStretchesTheFloorAcross)
{
    MakeModel(8, 10);
    RefPtr<DeadzoneLayer> layer = MakeRef<DeadzoneLayer>();
    Draw(layer.Get());
    std::vector<DrawRecord> bricks = DrawsOf(242);
    ASSERT_EQ(bricks.size(), 1u);
    EXPECT_EQ(bricks[0].kind, DrawRecord::IMAGE_TILED);
    EXPECT_TRUE(NearRect(bricks[0].screen, Rect(0, 640, 544, 832)));
    // The 512 x 32 floor scaled by 544 / 512 at the top of the last row height.
    std::vector<DrawRecord> floor = DrawsOf(243);
    ASSERT_EQ(floor.size(), 1u);
    EXPECT_TRUE(NearRect(floor[0].screen, Rect(0, 768, 544, 768 + 34)));

    // On a wide board the scaled floor would be taller than a row: it is
    // cut at 64 units, not squeezed.
    MakeModel(17, 10);
    Draw(layer.Get());
    floor = DrawsOf(243);
    ASSERT_EQ(floor.size(), 1u);
    EXPECT_TRUE(NearRect(floor[0].screen, Rect(0, 768, 1120, 832)));
    // The size is in picture units, before scaling. At 1120 / 512 = 2.1875 the 32 high floor would
    // reach 70 units, so 64 / 2.1875 = 29.26 of its height is drawn at the full width.
    EXPECT_EQ(floor[0].size.width, 512);
    EXPECT_NEAR(floor[0].size.height, 64 / (1120.0f / 512), 1e-4f);
}

TEST_F(BoardLayersTest, OnboardPiecesSitOnTheirCellsAndMoveWithThePush)
{
    // Digits stand for their kinds, A to C for 10 to 12, and S for a piece drawn as kind 8. The
    // first layer takes kinds 1 to 8, so 9 and A to C must stay out of it.
    MakeModel(4, 10, {"1234", "56S9", "ABC1"});
    // A marked cell is skipped although its kind is in range, so no 4@192,0 is expected.
    model->GetBoard()->GetGlorpAt(0, 3)->marker = 1;  // the spider is moving onto it
    RefPtr<OnboardGlorpLayer> layer = MakeRef<OnboardGlorpLayer>(set.Get(), 1, 8);
    Draw(layer.Get());
    GlorpBoard* board = model->GetBoard();
    // Asks the board which rows are shifted by half a cell, so the expected positions hold for
    // either stagger.
    int x1 = board->IsRowOffset(1) ? 32 : 0;
    int x2 = board->IsRowOffset(2) ? 32 : 0;
    std::vector<std::string> expected = {"1@0,0", "2@64,0", "3@128,0",
                                         "5@" + std::to_string(x1) + ",64", "6@" + std::to_string(x1 + 64) + ",64",
                                         "8@" + std::to_string(x1 + 128) + ",64",
                                         "1@" + std::to_string(x2 + 192) + ",128"};
    EXPECT_EQ(Pieces(), expected);
    // Each piece is centred on its cell.
    const DrawRecord first = graphics.DrawsOf(pieces.Get())[0];
    Vec3 center = board->GetSpacePos(0, 0);
    EXPECT_FLOAT_EQ((first.screen.left + first.screen.right) / 2, center.x);

    // Each push level lowers the board by one row, 2 * 64 = 128 here; the same seven pieces are
    // still drawn.
    board->SetPushLevel(2);
    layer->SetAlpha(0.4f);
    Draw(layer.Get());
    std::vector<DrawRecord> pushed = graphics.DrawsOf(pieces.Get());
    ASSERT_EQ(pushed.size(), 7u);
    EXPECT_FLOAT_EQ(pushed[0].screen.top, 128);
    EXPECT_FLOAT_EQ(pushed[0].color.a, 0.4f);

    // The magic pieces' own layer range.
    RefPtr<OnboardGlorpLayer> magic = MakeRef<OnboardGlorpLayer>(set.Get(), 9, 12);
    // Back to no push first, or each piece would land 128 units below its expected top.
    board->SetPushLevel(0);
    Draw(magic.Get());
    EXPECT_EQ(Pieces(), (std::vector<std::string>{"9@" + std::to_string(x1 + 192) + ",64",
                                                  "10@" + std::to_string(x2) + ",128",
                                                  "11@" + std::to_string(x2 + 64) + ",128",
                                                  "12@" + std::to_string(x2 + 128) + ",128"}));
}

TEST_F(BoardLayersTest, PressRestsOnThePushedBoardWithPistonsOnceItHangsLower)
{
    RefPtr<GlorpPressLayer> layer = MakeRef<GlorpPressLayer>();
    MakeModel(8, 10, {"11"});
    Draw(layer.Get());
    EXPECT_TRUE(graphics.draws.empty());

    struct Case {
        int push;
        int pistons;
    };
    // The plate is 544 / 512 x 40 = 42.5 units high.
    for (Case c : {Case{1, 2}, Case{2, 2}}) {
        SCOPED_TRACE(testing::Message() << "push " << c.push);
        model->GetBoard()->SetPushLevel(c.push);
        Draw(layer.Get());
        // The plate's lower edge lies at the push depth and the pistons fill the space above it:
        // 64 - 42.5 = 21.5 units at push 1, 128 - 42.5 = 85.5 at push 2.
        float d = c.push * 64.0f;
        std::vector<DrawRecord> plate = DrawsOf(245);
        ASSERT_EQ(plate.size(), 1u);
        EXPECT_TRUE(NearRect(plate[0].screen, Rect(0, d - 42.5f, 544, d)));
        std::vector<DrawRecord> pistons = DrawsOf(246);
        ASSERT_EQ(pistons.size(), static_cast<size_t>(c.pistons));
        // Pistons are 32 wide and centred on the thirds of the board: 544 / 3 - 16 = 165.33 for
        // the first.
        const float lefts[] = {544.0f / 3 - 16, 2 * 544.0f / 3 - 16};
        for (int i = 0; i < c.pistons; ++i) {
            EXPECT_EQ(pistons[i].kind, DrawRecord::PARTIAL_IMAGE_TILED);
            EXPECT_TRUE(NearRect(pistons[i].screen, Rect(lefts[i], 0, lefts[i] + 32, d - 42.5f)));
        }
    }

    // A plate taller than the push leaves no room for pistons.
    theme->SetImage(245, MakeRef<FakeImage>("metalpress", 512, 64).Get());
    // The new plate is 544 / 512 * 64 = 68 units high, so its top would be at 64 - 68 = -4. The
    // layer was made before the swap and still has to pick up the new image when it draws.
    model->GetBoard()->SetPushLevel(1);
    Draw(layer.Get());
    EXPECT_EQ(DrawsOf(245).size(), 1u);
    EXPECT_TRUE(DrawsOf(246).empty());
}

TEST_F(BoardLayersTest, OffboardPiecesFollowThePushOnlyWhenTheyBelongToTheBoard)
{
    MakeModel(8, 10, {"11"});
    // The path has no points and nothing advances the model here, so both pieces stay where they
    // were constructed.
    RefPtr<VecPath> still = MakeRef<VecPath>();
    RefPtr<OffboardGlorpDesc> falling = MakeRef<OffboardGlorpDesc>(Glorp(3), Vec3(100, 200, 0), still.Get(), 500, true);
    RefPtr<OffboardGlorpDesc> flying = MakeRef<OffboardGlorpDesc>(Glorp(4), Vec3(300, 400, 0), still.Get(), 500, false);
    falling->SetScale(Vec3(0.5f, 0.5f, 1));
    flying->SetScale(Vec3(1, 1, 1));
    flying->SetRotation(PI / 2);
    model->AddOffboardGlorp(falling.Get());
    model->AddOffboardGlorp(flying.Get());
    model->GetBoard()->SetPushLevel(1);
    RefPtr<OffboardGlorpLayer> layer = MakeRef<OffboardGlorpLayer>(model.get(), set.Get());
    Draw(layer.Get());
    std::vector<DrawRecord> drawn = graphics.DrawsOf(pieces.Get());
    ASSERT_EQ(drawn.size(), 2u);
    // Centred on the position, at its scale, 64 units further down with the board.
    EXPECT_TRUE(NearRect(drawn[0].screen, Rect(100 - 16, 264 - 16, 100 + 16, 264 + 16)));
    // A square turned by a quarter covers the same rectangle, so this cannot show the rotation;
    // the matrix element checked next, the sine of 90 degrees, does.
    EXPECT_TRUE(NearRect(drawn[1].screen, Rect(300 - 32, 400 - 32, 300 + 32, 400 + 32), 0.05f));
    EXPECT_FLOAT_EQ(drawn[1].transform.m[1], 1.0f);  // turned a quarter
    // Transforms pushed for a piece must be popped again, or later drawing would inherit its turn
    // and scale.
    EXPECT_EQ(graphics.GetPushDepth(), 0u);
    model->RemoveOffboardGlorp(falling.Get());
    model->RemoveOffboardGlorp(flying.Get());
}

}  // namespace
