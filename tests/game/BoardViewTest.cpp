// The board view: how a board is fitted beside the heads-up strip, the
// layer slots, what a frame draws where, and that layers draw in board
// units clipped to the board.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/GlorpBoard.h"
#include "game/BoardView.h"
#include "game/GameViewsFixture.h"

namespace {

// Records that it drew, and where board point (0, 0) and (64, 64) landed.
class ProbeLayer final : public BoardViewLayer {
public:
    ProbeLayer(std::vector<std::string>* log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void DrawLayer(Application*, Graphics* graphics, GlorpBoard*, const BoardMetrics*) override
    {
        m_log->push_back(m_name);
        graphics->DrawRect(Color::White, Vec3(), Size(64, 64));
    }

private:
    std::vector<std::string>* m_log;
    std::string m_name;
};

class BoardViewTest : public GameViewsFixture {
protected:
    RefPtr<BoardView> View(int cols, int rows)
    {
        boards.push_back(std::make_unique<GlorpBoard>(&app, rows, cols));
        return MakeRef<BoardView>(&graphics, boards.back().get(), BoardView::GAME_RESERVED_WIDTH);
    }
    RefPtr<ProbeLayer> Probe(const std::string& name) { return MakeRef<ProbeLayer>(&drawn, name); }

    std::vector<std::unique_ptr<GlorpBoard>> boards;
    std::vector<std::string> drawn;
};

TEST_F(BoardViewTest, BoardIsFittedLeftOfTheStripAndCentred)
{
    struct Case {
        int cols, rows;
        Size boardSize;
        float scale;
        Size framedSize;
        Vec3 frameOffset;
        Vec3 boardOrigin;
    };
    const Case cases[] = {
        // Both fill the height.
        {8, 10, Size(544, 832), 594.0f / 832, Size(394.38f, 600), Vec3(127.81f, 0, 0), Vec3(130.81f, 3, 0)},
        {17, 14, Size(1120, 1088), 594.0f / 1088, Size(617.47f, 600), Vec3(16.26f, 0, 0), Vec3(19.26f, 3, 0)},
        // Wider than 644 : 594: the width fit wins, centred vertically.
        {17, 10, Size(1120, 832), 0.575f, Size(650, 484.4f), Vec3(0, 57.8f, 0), Vec3(3, 60.8f, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cols << " x " << c.rows);
        RefPtr<BoardView> view = View(c.cols, c.rows);
        const BoardMetrics& m = view->GetMetrics();
        EXPECT_EQ(m.boardSize, c.boardSize);
        EXPECT_NEAR(m.scale, c.scale, 1e-5f);
        EXPECT_NEAR(m.framedSize.width, c.framedSize.width, 0.01f);
        EXPECT_NEAR(m.framedSize.height, c.framedSize.height, 0.01f);
        EXPECT_TRUE(NearPoint(m.frameOffset, c.frameOffset));
        EXPECT_TRUE(NearPoint(m.boardOrigin, c.boardOrigin));
        EXPECT_EQ(m.deadzoneOrigin, Vec3(0, static_cast<float>(c.rows * 64), 0));
        EXPECT_EQ(m.area, Rect(0, 0, 650, 600));
        EXPECT_EQ(view->GetBoardOffset(), m.boardOrigin);
        EXPECT_EQ(view->GetBoardScale(), m.scale);
    }
}

TEST_F(BoardViewTest, EqualFitsUseThatScale)
{
    // A playfield of exactly 644 : 594 is as wide as it is high for the area.
    BoardMetrics m = {};
    m.Fit(8, 10, 544 + 6, 832 + 6);
    EXPECT_FLOAT_EQ(m.scale, 1.0f);
    EXPECT_EQ(m.boardOrigin, Vec3(3, 3, 0));
}

TEST_F(BoardViewTest, NullBoardKeepsTheMetricsAndDrawsNothing)
{
    RefPtr<BoardView> view = View(8, 10);
    view->SetLayer(0, Probe("layer").Get());
    BoardMetrics before = view->GetMetrics();
    view->SetBoard(nullptr);
    EXPECT_EQ(view->GetBoard(), nullptr);
    EXPECT_EQ(view->GetMetrics().boardOrigin, before.boardOrigin);
    EXPECT_EQ(view->GetMetrics().scale, before.scale);
    EXPECT_FALSE(view->OnDraw(&app, &graphics));
    EXPECT_TRUE(graphics.draws.empty());
    EXPECT_TRUE(drawn.empty());

    // A view made without a board draws nothing until it gets one.
    RefPtr<BoardView> empty = MakeRef<BoardView>(&graphics, BoardView::GAME_RESERVED_WIDTH);
    EXPECT_FALSE(empty->OnDraw(&app, &graphics));
    EXPECT_TRUE(graphics.draws.empty());
    boards.push_back(std::make_unique<GlorpBoard>(&app, 14, 17));
    empty->SetBoard(boards.back().get());
    EXPECT_TRUE(NearPoint(empty->GetBoardOffset(), Vec3(19.26f, 3, 0)));
}

TEST_F(BoardViewTest, SlotsAreDrawnInOrderOnlyWhileEnabledAndFilled)
{
    RefPtr<BoardView> view = View(8, 10);
    view->SetLayer(11, Probe("11").Get());
    EXPECT_EQ(view->GetLayerCount(), 12u);
    for (unsigned slot = 0; slot < 11; ++slot) {
        EXPECT_EQ(view->GetLayer(slot), nullptr);
        EXPECT_FALSE(view->IsLayerEnabled(slot));
    }
    // The game's slots but the spider's two.
    for (unsigned slot : {0u, 1u, 2u, 4u, 5u, 7u, 8u, 9u, 10u}) {
        view->SetLayer(slot, Probe(std::to_string(slot)).Get());
    }
    view->SetLayerEnabled(6, true);  // empty: stays off
    view->SetLayerEnabled(40, true);  // beyond the list: ignored
    EXPECT_FALSE(view->IsLayerEnabled(6));
    EXPECT_EQ(view->GetLayerCount(), 12u);
    view->OnDraw(&app, &graphics);
    EXPECT_EQ(drawn, (std::vector<std::string>{"0", "1", "2", "4", "5", "7", "8", "9", "10", "11"}));

    // The pause hides the pieces, the spider and the aiming line.
    drawn.clear();
    for (unsigned slot : {5u, 6u, 7u}) {
        view->SetLayerEnabled(slot, false);
    }
    view->OnDraw(&app, &graphics);
    EXPECT_EQ(drawn, (std::vector<std::string>{"0", "1", "2", "4", "8", "9", "10", "11"}));

    // Emptying a slot disables it; refilling enables it again.
    drawn.clear();
    view->SetLayer(0, nullptr);
    view->SetLayerEnabled(5, true);
    view->OnDraw(&app, &graphics);
    EXPECT_EQ(drawn, (std::vector<std::string>{"1", "2", "4", "5", "8", "9", "10", "11"}));
}

TEST_F(BoardViewTest, LayersDrawInBoardUnitsClippedToTheBoard)
{
    RefPtr<BoardView> view = View(8, 10);
    view->SetLayer(0, Probe("a").Get());
    view->SetLayer(1, Probe("b").Get());
    view->OnDraw(&app, &graphics);
    const float scale = 594.0f / 832;
    std::vector<DrawRecord> cells;
    for (const DrawRecord& draw : graphics.draws) {
        if (draw.kind == DrawRecord::RECT) {
            cells.push_back(draw);
        }
    }
    ASSERT_EQ(cells.size(), 2u);
    for (const DrawRecord& cell : cells) {
        // Each layer starts afresh at the board's corner: nothing one layer
        // does to the transform reaches the next.
        EXPECT_TRUE(NearRect(cell.screen, Rect(130.81f, 3, 130.81f + 64 * scale, 3 + 64 * scale)));
        EXPECT_TRUE(cell.clipped);
        EXPECT_TRUE(NearRect(cell.clip, Rect(130.81f, 3, 130.81f + 544 * scale, 600 - 3)));
    }
    EXPECT_EQ(graphics.GetPushDepth(), 0u);
    // The frame is drawn after the clip is cleared.
    for (const DrawRecord& frame : DrawsOf(227)) {
        EXPECT_FALSE(frame.clipped);
    }
}

TEST_F(BoardViewTest, FrameCornersAndEdgesSurroundTheFramedRectangle)
{
    RefPtr<BoardView> view = View(8, 10);
    view->OnDraw(&app, &graphics);
    // Framed 394.38 x 600 at (127.81, 0); corners 5 x 5, edges 5 thick.
    const float x0 = 127.81f, x1 = 127.81f + 394.38f, y1 = 600;
    std::vector<DrawRecord> corners = DrawsOf(228);
    ASSERT_EQ(corners.size(), 4u);
    const Rect cornerAt[] = {Rect(x0, 0, x0 + 5, 5), Rect(x1 - 5, 0, x1, 5), Rect(x0, y1 - 5, x0 + 5, y1),
                             Rect(x1 - 5, y1 - 5, x1, y1)};
    const Graphics::FlipType flips[] = {Graphics::FLIP_NONE, Graphics::FLIP_HORIZONTAL, Graphics::FLIP_VERTICAL,
                                        Graphics::FLIP_BOTH};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(NearRect(corners[i].screen, cornerAt[i])) << "corner " << i;
        EXPECT_EQ(corners[i].flip, flips[i]) << "corner " << i;
    }
    std::vector<DrawRecord> edges = DrawsOf(227);
    ASSERT_EQ(edges.size(), 4u);
    // Each strip lies along its side, inside the framed rectangle, between the corners.
    const Rect edgeAt[] = {Rect(x0 + 5, 0, x1 - 5, 5), Rect(x1 - 5, 5, x1, y1 - 5), Rect(x0 + 5, y1 - 5, x1 - 5, y1),
                           Rect(x0, 5, x0 + 5, y1 - 5)};
    for (int i = 0; i < 4; ++i) {
        const DrawRecord& e = edges[i];
        Vec3 a = e.transform * Vec3(e.local.left, e.local.top, 0);
        Vec3 b = e.transform * Vec3(e.local.right, e.local.bottom, 0);
        Rect on(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
        EXPECT_TRUE(NearRect(on, edgeAt[i], 0.02f)) << "edge " << i;
        // The strip's first row, its outer edge, lies on the framed rectangle's side.
        Vec3 outer = e.transform * Vec3(e.local.left + 1, e.local.top, 0);
        bool onSide = std::fabs(outer.y) < 0.02f || std::fabs(outer.x - x1) < 0.02f || std::fabs(outer.y - y1) < 0.02f ||
                      std::fabs(outer.x - x0) < 0.02f;
        EXPECT_TRUE(onSide) << "edge " << i << " faces inward";
    }
}

}  // namespace
