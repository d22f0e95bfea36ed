// The aiming line's colour over time, when its path is computed again, how
// it is drawn from the cannon, and the timed repaint that keeps it moving.
#include <cmath>

#include <gtest/gtest.h>

#include "board/GameModel.h"
#include "board/GlorpBoard.h"
#include "game/AimerLayer.h"
#include "game/AutoRedraw.h"
#include "game/BoardMetrics.h"
#include "game/GameViewsFixture.h"
#include "util/VecPath.h"

namespace {

TEST(AimerColorTest, PulsesFromRedToYellowAndBackEveryTwoSeconds)
{
    struct Case {
        unsigned ms;
        Color color;
    };
    const Color orange(1.0f, 0.5f, 0.0f, 0.5f);
    const Case cases[] = {
        {0, Color(1.0f, 0.0f, 0.0f, 0.5f)}, {500, orange}, {1000, Color(1.0f, 1.0f, 0.0f, 0.5f)},
        {1500, orange}, {2000, Color(1.0f, 0.0f, 0.0f, 0.5f)}, {4250, Color(1.0f, 0.25f, 0.0f, 0.5f)},
    };
    for (const Case& c : cases) {
        Color color = AimerLayer::GetColorForTime(c.ms);
        EXPECT_NEAR(color.r, c.color.r, 1e-5f) << c.ms;
        EXPECT_NEAR(color.g, c.color.g, 1e-5f) << c.ms;
        EXPECT_NEAR(color.b, c.color.b, 1e-5f) << c.ms;
        EXPECT_NEAR(color.a, 0.5f, 1e-5f) << c.ms;
    }
}

class AimerLayerTest : public GameViewsFixture {
protected:
    void Draw() { DrawLayer(layer.Get()); }
    std::vector<DrawRecord> Segments() const
    {
        std::vector<DrawRecord> found;
        for (const DrawRecord& draw : graphics.draws) {
            if (draw.kind == DrawRecord::VECTOR) {
                found.push_back(draw);
            }
        }
        return found;
    }
    ~AimerLayerTest() override
    {
        if (layer) {
            layer->SetModel(nullptr);
        }
    }

    RefPtr<AimerLayer> layer;
};

TEST_F(AimerLayerTest, LineRunsFromTheCannonThroughEachBounce)
{
    MakeModel(8, 10, {"11223344"});
    layer = MakeRef<AimerLayer>(model.get());
    Draw();
    // Straight up: one segment from the cannon to the top row.
    std::vector<DrawRecord> up = Segments();
    ASSERT_EQ(up.size(), 1u);
    EXPECT_TRUE(NearPoint(up[0].transform * Vec3(), model->GetCannonCenter()));
    EXPECT_FLOAT_EQ(up[0].width, AimerLayer::AIMER_LINE_WIDTH);
    EXPECT_LT(std::fabs(up[0].vector.x), 1e-4f * std::fabs(up[0].vector.y));
    EXPECT_LT(up[0].vector.y, 0);

    // Steeply to the side: bounces, each segment starting where the last ended.
    model->AddCannonAngle(-1.2f);
    Draw();
    std::vector<DrawRecord> bounced = Segments();
    ASSERT_GE(bounced.size(), 2u);
    for (size_t i = 1; i < bounced.size(); ++i) {
        Vec3 end = bounced[i - 1].transform * Vec3() + bounced[i - 1].vector;
        EXPECT_TRUE(NearPoint(bounced[i].transform * Vec3(), end, 0.05f)) << "segment " << i;
        EXPECT_NE(bounced[i].vector.x > 0, bounced[i - 1].vector.x > 0) << "segment " << i << " is not a bounce";
    }
    // In the colour of the moment.
    app.SetTime(6500);
    Draw();
    EXPECT_NEAR(Segments()[0].color.g, 0.5f, 1e-4f);
}

TEST_F(AimerLayerTest, PathIsComputedAgainOnlyWhenTheAngleOrTheBoardChanges)
{
    MakeModel(8, 10, {"11223344"});
    layer = MakeRef<AimerLayer>(model.get());
    Draw();
    VecPath* first = layer->GetPath();
    ASSERT_NE(first, nullptr);
    Draw();
    EXPECT_EQ(layer->GetPath(), first) << "redrawn at the same angle";
    model->AddCannonAngle(0.001f);
    Draw();
    VecPath* turned = layer->GetPath();
    EXPECT_NE(turned, first) << "turned";
    // A piece sticking under the line: the board reports it and the path is new before any draw.
    model->GetBoard()->PutGlorp(3, 3, Glorp(2));
    EXPECT_NE(layer->GetPath(), turned) << "board changed";

    // Another model: the old board no longer reaches the layer, the new one does.
    std::unique_ptr<GameModel> old = std::move(model);
    MakeModel(8, 10, {"1"});
    layer->SetModel(model.get());
    VecPath* before = layer->GetPath();
    old->GetBoard()->PutGlorp(5, 5, Glorp(2));
    EXPECT_EQ(layer->GetPath(), before);
    model->GetBoard()->PutGlorp(5, 5, Glorp(2));
    EXPECT_NE(layer->GetPath(), before);
}

TEST(AutoRedrawTest, RepaintsOnceTheIntervalHasPassed)
{
    FakeApplication app;
    RefPtr<AutoRedraw> redraw = MakeRef<AutoRedraw>(100);
    struct Case {
        unsigned elapsed;
        int repaints;
    };
    // 100 after the last repaint is not enough; 101 is. A clock that went
    // back (the handler added again) starts over.
    for (Case c : {Case{100, 0}, Case{101, 1}, Case{201, 1}, Case{202, 2}, Case{50, 2}, Case{101, 3}}) {
        redraw->OnUpdate(&app, c.elapsed);
        EXPECT_EQ(app.GetRepaintCount(), c.repaints) << c.elapsed;
    }
}

}  // namespace
