// The spider over the board (its carried piece, strand, body, the corner
// web and the next piece) and the spider player's score window.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/GlorpBoard.h"
#include "board/Spider.h"
#include "game/GameViewsFixture.h"
#include "game/GlorpSet.h"
#include "game/SpiderLayer.h"
#include "game/SpiderScoreDisplay.h"
#include "util/MathConstants.h"

namespace {

// Draws each kind as its own 64 x 64 image, so that every piece's place,
// turn and state can be read back from the draws.
class KindGlorpSet final : public GlorpSet {
public:
    KindGlorpSet()
    {
        for (int kind = 0; kind <= GLORP_SPIDER; ++kind) {
            images.push_back(MakeRef<FakeImage>("kind" + std::to_string(kind), 64, 64));
        }
    }
    void DrawGlorp(Graphics* graphics, const Vec3& anchor, signed char kind, GlorpState state, float alpha) override
    {
        states.push_back(state);
        graphics->DrawImage(images[kind].Get(), anchor, Graphics::FLIP_NONE, Color(1.0f, 1.0f, 1.0f, alpha));
    }
    void PreloadAssets(AssetGroup*) override {}

    std::vector<RefPtr<FakeImage>> images;
    std::vector<GlorpState> states;
};

// Where the draw's anchor lands (its origin) and which way its x axis points.
Vec3 PlaceOf(const DrawRecord& draw)
{
    return draw.transform * Vec3(0, 0, 0);
}

float TurnOf(const DrawRecord& draw)
{
    Vec3 axis = draw.transform * Vec3(1, 0, 0) - draw.transform * Vec3(0, 0, 0);
    return std::atan2(axis.y, axis.x);
}

::testing::AssertionResult SameAngle(float actual, float expected)
{
    float difference = std::remainder(actual - expected, 2 * PI);
    if (std::fabs(difference) < 1e-4f) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not " << expected << " (mod 2 pi)";
}

class SpiderDisplayTest : public GameViewsFixture {
protected:
    SpiderDisplayTest() : set(MakeRef<KindGlorpSet>())
    {
        MakeModel(8, 10, {"11111111", "2C333333", "44444444"});
        spider = std::make_unique<Spider>(model.get(), BoardSpace(1, 1));
        layer = MakeRef<SpiderLayer>(spider.get(), set.Get());
    }

    std::vector<DrawRecord> Kind(int kind) { return graphics.DrawsOf(set->images[kind].Get()); }
    Vec3 Centre(int row, int col) { return model->GetBoard()->GetSpacePos(row, col); }

    RefPtr<KindGlorpSet> set;
    std::unique_ptr<Spider> spider;
    RefPtr<SpiderLayer> layer;
};

TEST_F(SpiderDisplayTest, SpiderAndStrandTurnWithTheFacing)
{
    const Spider::CursorDirection directions[] = {Spider::CURSOR_RIGHT, Spider::CURSOR_LEFT, Spider::CURSOR_UP,
                                                  Spider::CURSOR_DOWN};
    for (Spider::CursorDirection direction : directions) {
        SCOPED_TRACE(testing::Message() << "cursor direction " << direction);
        spider = std::make_unique<Spider>(model.get(), BoardSpace(1, 1));
        layer = MakeRef<SpiderLayer>(spider.get(), set.Get());
        spider->MoveCursor(direction);
        DrawLayer(layer.Get());
        float facing = float(spider->GetAngle()) * PI / 3;
        std::vector<DrawRecord> body = Kind(GLORP_SPIDER);
        ASSERT_EQ(body.size(), 1u);
        EXPECT_TRUE(SameAngle(TurnOf(body[0]), PI / 2 + facing));
        EXPECT_TRUE(NearPoint(PlaceOf(body[0]), Centre(1, 1)));
        std::vector<DrawRecord> strand = DrawsOf(265);
        ASSERT_EQ(strand.size(), 1u);
        EXPECT_TRUE(SameAngle(TurnOf(strand[0]), -PI / 2 + facing));
        // Hung by the middle of its top edge from the spider's centre.
        EXPECT_TRUE(NearPoint(strand[0].anchor, Vec3(16, 0, 0)));
        EXPECT_TRUE(NearPoint(PlaceOf(strand[0]), Centre(1, 1)));
    }
    // The right-hand neighbour faces 0: the body a quarter turn clockwise.
    spider = std::make_unique<Spider>(model.get(), BoardSpace(1, 1));
    layer = MakeRef<SpiderLayer>(spider.get(), set.Get());
    spider->MoveCursor(Spider::CURSOR_RIGHT);
    DrawLayer(layer.Get());
    EXPECT_EQ(spider->GetAngle(), 0);
    EXPECT_TRUE(SameAngle(TurnOf(Kind(GLORP_SPIDER)[0]), PI / 2));
}

TEST_F(SpiderDisplayTest, StrandShowsOnlyWhenTheCursorIsOffTheSpider)
{
    DrawLayer(layer.Get());
    EXPECT_TRUE(DrawsOf(265).empty());
    EXPECT_EQ(Kind(GLORP_SPIDER).size(), 1u);

    spider->MoveCursor(Spider::CURSOR_RIGHT);
    spider->SetWebFrame(2);
    DrawLayer(layer.Get());
    std::vector<DrawRecord> strand = DrawsOf(265);
    ASSERT_EQ(strand.size(), 1u);
    EXPECT_EQ(strand[0].frame, 2);
    EXPECT_TRUE(NearRect(strand[0].source, Rect(2.0f / 3, 0, 1, 1), 1e-5f));
    EXPECT_EQ(graphics.GetPushDepth(), 0u);
}

TEST_F(SpiderDisplayTest, MovingSpiderAndItsCarriedPieceTradePlaces)
{
    spider->MoveCursor(Spider::CURSOR_RIGHT);
    ASSERT_TRUE(spider->BeginMove());
    const float push = 64;
    model->GetBoard()->SetPushLevel(1);
    struct Case {
        float progress;
        float share;  // of the way from the spider's cell to the cursor's
    };
    const Case cases[] = {{0, 0}, {0.5f, 0.5f}, {1, 1}};
    Vec3 from = Centre(1, 1) + Vec3(0, push, 0);
    Vec3 to = Centre(1, 2) + Vec3(0, push, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "progress " << c.progress);
        spider->SetMoveProgress(c.progress);
        set->states.clear();
        DrawLayer(layer.Get());
        std::vector<DrawRecord> body = Kind(GLORP_SPIDER);
        std::vector<DrawRecord> carried = Kind(3);
        ASSERT_EQ(body.size(), 1u);
        // The next piece may be of the carried kind too: it is drawn later.
        ASSERT_FALSE(carried.empty());
        EXPECT_TRUE(NearPoint(PlaceOf(body[0]), from + (to - from) * c.share));
        EXPECT_TRUE(NearPoint(PlaceOf(carried[0]), to - (to - from) * c.share));
        // The carried piece first, in state 2; the spider plain.
        EXPECT_EQ(set->states.front(), GLORP_STATE_2);
        EXPECT_EQ(graphics.draws.front().image, set->images[3].Get());
    }
    EXPECT_EQ(graphics.GetPushDepth(), 0u);
}

TEST_F(SpiderDisplayTest, CornerWebAndNextPieceSitBelowTheBoardWhateverThePush)
{
    for (int push : {0, 1, 3}) {
        SCOPED_TRACE(testing::Message() << "push level " << push);
        model->GetBoard()->SetPushLevel(push);
        DrawLayer(layer.Get());
        std::vector<DrawRecord> corner = DrawsOf(271);
        ASSERT_EQ(corner.size(), 1u);
        // Twice its size, its bottom-left corner at (0, 768) on ten rows.
        EXPECT_TRUE(NearRect(corner[0].screen, Rect(0, 640, 128, 768)));
        std::vector<DrawRecord> next = Kind(spider->GetNextGlorp().kind);
        ASSERT_FALSE(next.empty());
        EXPECT_TRUE(NearRect(next.back().screen, Rect(32, 704, 96, 768)));
        // The spider goes down with the board.
        EXPECT_TRUE(NearPoint(PlaceOf(Kind(GLORP_SPIDER)[0]), Centre(1, 1) + Vec3(0, 64.0f * push, 0)));
    }
}

TEST_F(SpiderDisplayTest, ScoreWindowSitsLowInTheStripWithTheScoreRightAligned)
{
    RefPtr<SpiderScoreDisplay> display = MakeRef<SpiderScoreDisplay>(&app, spider.get());
    // Centred on the strip's middle, 75 in from the right edge.
    EXPECT_TRUE(NearPoint(display->GetWindowPos(), Vec3(655, 515, 0)));
    struct Case {
        int score;
        const char* text;
    };
    const Case cases[] = {{0, "0"}, {1234567, "1234567"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        spider->AddScore(c.score - spider->GetScore());
        graphics.Clear();
        EXPECT_FALSE(display->OnDraw(&app, &graphics));
        ASSERT_EQ(graphics.draws.size(), 3u);
        EXPECT_EQ(graphics.draws[0].image, ThemeImage(231));
        EXPECT_TRUE(NearRect(graphics.draws[0].screen, Rect(655, 515, 795, 559)));
        const DrawRecord* text = graphics.FindText(c.text);
        ASSERT_NE(text, nullptr);
        // Right end at 110 of the window, vertically centred on 22.
        EXPECT_FLOAT_EQ(text->screen.right, 655 + 110);
        EXPECT_FLOAT_EQ(text->screen.top, 515 + 22 - int(text->size.height) / 2);
        EXPECT_FLOAT_EQ(text->color.r, 0.8f);
        // The web icon last, whatever the score's width.
        EXPECT_EQ(graphics.draws[2].image, ThemeImage(269));
        EXPECT_TRUE(NearRect(graphics.draws[2].screen, Rect(655 + 14.4f, 515 + 7.6f, 655 + 43.2f, 515 + 36.4f)));
        EXPECT_EQ(graphics.GetPushDepth(), 0u);
    }
}

}  // namespace
