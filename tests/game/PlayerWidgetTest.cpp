// The player's machinery: the cannon's barrel frames and what stands
// around it on boards of each width, and the mood that changes the pieces'
// expressions.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "board/CannonLoadingActors.h"
#include "board/ElevatorDesc.h"
#include "board/GameModel.h"
#include "board/GlorpBoard.h"
#include "board/GlorpBubbleDesc.h"
#include "board/RobotDescriptor.h"
#include "game/BoardMetrics.h"
#include "game/GameViewsFixture.h"
#include "game/GlorpMood.h"
#include "game/PlayerWidgetLayer.h"
#include "game/SingleImageGlorpSet.h"

namespace {

class PlayerWidgetTest : public GameViewsFixture {
protected:
    PlayerWidgetTest()
        : pieces(MakeRef<FakeImage>("pieces", 512, 256)), set(MakeRef<SingleImageGlorpSet>(pieces.Get(), 8))
    {
    }

    // A model of `cols` by 10 with its loading machinery.
    void MakeMachine(int cols)
    {
        MakeModel(cols, 10, {"1234"});
        auto loader = std::make_unique<CannonLoadingActors>(model.get(), &app);
        actors = loader.get();
        model->SetCannonLoader(std::move(loader));
        layer = MakeRef<PlayerWidgetLayer>(theme.Get(), model.get(), actors, set.Get());
    }

    void Draw() { DrawLayer(layer.Get()); }

    Vec3 Center(const DrawRecord& draw) const
    {
        return Vec3((draw.screen.left + draw.screen.right) / 2, (draw.screen.top + draw.screen.bottom) / 2, 0);
    }

    RefPtr<FakeImage> pieces;
    RefPtr<SingleImageGlorpSet> set;
    CannonLoadingActors* actors = nullptr;
    RefPtr<PlayerWidgetLayer> layer;
};

TEST_F(PlayerWidgetTest, BarrelFrameFollowsTheLaunch)
{
    MakeModel(8, 10, {"1234"});
    EXPECT_EQ(PlayerWidgetLayer::GetCannonFrame(model.get()), 0) << "disabled, never fired";
    model->BeginGame();
    EXPECT_EQ(PlayerWidgetLayer::GetCannonFrame(model.get()), 0) << "ready";
    model->PrepareFireGlorp();
    EXPECT_EQ(PlayerWidgetLayer::GetCannonFrame(model.get()), 1) << "button held";
    model->FireGlorp();
    struct Case {
        unsigned after;
        int frame;
    };
    // Frames 1 to 4 over the 200 ms after the launch; the frame count (5) is never reached.
    for (Case c : {Case{0, 0}, Case{20, 1}, Case{60, 2}, Case{100, 3}, Case{150, 4}, Case{199, 4}, Case{200, 0}}) {
        app.SetTime(5000 + c.after);
        EXPECT_EQ(PlayerWidgetLayer::GetCannonFrame(model.get()), c.frame) << c.after << " ms after the launch";
    }
}

TEST_F(PlayerWidgetTest, CannonTurnsAboutItsCentreWithThePieceUnderTheGlass)
{
    MakeMachine(8);
    model->SetCurrentGlorp(Glorp(5, GLORP_STATE_1));
    Draw();
    const Vec3 center(272, 13 * 64 - 96, 0);
    EXPECT_EQ(model->GetCannonCenter(), center);
    std::vector<DrawRecord> barrel = DrawsOf(237);
    ASSERT_EQ(barrel.size(), 1u);
    EXPECT_EQ(barrel[0].kind, DrawRecord::SPRITE);
    EXPECT_EQ(barrel[0].frame, 0);
    // The pivot (22, 118) of the frame lands on the cannon's centre; pointing
    // straight up (1.5 PI) the barrel is not turned.
    EXPECT_TRUE(NearPoint(barrel[0].transform * Vec3(0, 0, 0), center));
    EXPECT_NEAR(barrel[0].transform.m[0], 1.8181f, 1e-3f);
    EXPECT_NEAR(barrel[0].transform.m[1], 0, 1e-3f);
    // Window, piece and glass are centred on the cannon, in that order.
    std::vector<std::string> names = graphics.ImageNames();
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
              (std::vector<std::string>{"gunbarrel_anim", "gun_window", "pieces", "gun_glass"}));
    EXPECT_TRUE(NearPoint(Center(DrawsOf(241)[0]), center));
    EXPECT_TRUE(NearPoint(Center(DrawsOf(240)[0]), center));
    const DrawRecord piece = graphics.DrawsOf(pieces.Get())[0];
    EXPECT_TRUE(NearRect(piece.screen, Rect(center.x - 32, center.y - 32, center.x + 32, center.y + 32)));
    EXPECT_FLOAT_EQ(piece.source.top, 0.25f);  // its expression

    // Aimed to the left, the barrel turns that way.
    model->AddCannonAngle(-0.5f);
    Draw();
    EXPECT_NEAR(DrawsOf(237)[0].transform.m[1], 1.8181f * std::sin(-0.5f), 1e-3f);

    // An empty cannon still shows its glass.
    model->SetCurrentGlorp(Glorp());
    Draw();
    for (const DrawRecord& other : graphics.DrawsOf(pieces.Get())) {
        EXPECT_FALSE(NearPoint(Center(other), center, 1)) << "a piece in the empty cannon";
    }
    EXPECT_EQ(DrawsOf(240).size(), 1u);
}

TEST_F(PlayerWidgetTest, RobotAndElevatorStandAtTheRightOfWideBoards)
{
    struct Case {
        int cols;
        bool robot, elevator;
    };
    for (Case c : {Case{8, true, true}, Case{7, true, true}, Case{6, false, true}, Case{5, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.cols << " columns");
        MakeMachine(c.cols);
        Draw();
        float w = (c.cols + 0.5f) * 64;
        float cy = model->GetCannonCenter().y;
        std::vector<DrawRecord> robot = DrawsOf(238);
        ASSERT_EQ(robot.size(), c.robot ? 1u : 0u);
        if (c.robot) {
            // 56 x 88 frames at 1.2, the left edge on the robot's post, centred on it.
            Vec3 post = Vec3(w - 179.2f, cy - 20, 0) + actors->GetRobotDescriptor()->GetPosition();
            EXPECT_TRUE(NearRect(robot[0].screen,
                                 Rect(post.x, post.y - 44 * 1.2f, post.x + 56 * 1.2f, post.y + 44 * 1.2f), 0.02f));
            EXPECT_EQ(robot[0].frame, actors->GetRobotDescriptor()->GetFrameIndex());
        }
        std::vector<DrawRecord> car = DrawsOf(244);
        ASSERT_EQ(car.size(), c.elevator ? 1u : 0u);
        std::vector<DrawRecord> glass = DrawsOf(239);
        if (!c.elevator) {
            EXPECT_TRUE(glass.empty());
            continue;
        }
        float y = actors->GetElevatorDesc()->GetPosition().y;
        EXPECT_TRUE(NearPoint(Center(car[0]), Vec3(w - 64, cy + y + 39, 0), 0.02f));
        // The globe with the piece for the cannon, its glass 39 below the piece and in front of it.
        Vec3 globe = actors->GetBubble2CannonDesc()->GetPosition();
        ASSERT_EQ(glass.size(), 1u);
        Vec3 piece(w - 64 + static_cast<int>(globe.x), cy + static_cast<int>(globe.y), 0);
        std::vector<DrawRecord> carried = graphics.DrawsOf(pieces.Get());
        ASSERT_FALSE(carried.empty());
        EXPECT_TRUE(NearPoint(Center(carried.back()), piece, 0.02f));
        EXPECT_TRUE(NearPoint(Center(glass[0]), piece + Vec3(0, 39, 0), 0.02f));
        EXPECT_GT(glass[0].depth, carried.back().depth);
    }
}

TEST_F(PlayerWidgetTest, BothGlobesCarryTheirPiecesDuringATrip)
{
    MakeMachine(8);
    model->SetCurrentGlorp(Glorp(1));
    model->SetNextGlorp(Glorp(6));
    model->BeginGame();
    model->FireGlorp();  // the transition piece rides to the cannon, a new next piece rises
    ASSERT_NE(actors->GetBubble2StartingDesc(), nullptr);
    Draw();
    std::vector<DrawRecord> carried = graphics.DrawsOf(pieces.Get());
    ASSERT_EQ(carried.size(), 2u);  // the cannon is empty while the piece travels
    auto kindOf = [](const DrawRecord& d) { return static_cast<int>(d.source.left * 8 + 0.5f) + 1; };
    EXPECT_EQ(kindOf(carried[0]), model->GetTransitionGlorp().kind);
    EXPECT_EQ(kindOf(carried[1]), model->GetNextGlorp().kind);
    EXPECT_EQ(DrawsOf(239).size(), 2u);
}

class GlorpMoodTest : public GameViewsFixture {
protected:
    std::vector<int> States()
    {
        std::vector<int> states;
        GlorpBoard* board = model->GetBoard();
        for (int row = 0; row < board->GetOccupiableRowCount(); ++row) {
            for (int col = 0; col < board->GetColCount(); ++col) {
                states.push_back(board->GetGlorpAt(row, col)->glorp.state);
            }
        }
        return states;
    }

    // The states after `changes` changes drawn from `random` as the mood draws them.
    std::vector<int> Predict(Random random, int changes)
    {
        std::vector<int> states = States();
        GlorpBoard* board = model->GetBoard();
        random.GetUInt(600);
        for (int i = 0; i < changes; ++i) {
            int row = static_cast<int>(random.GetUInt(static_cast<unsigned>(board->GetLowestRow() + 1)));
            int col = static_cast<int>(random.GetUInt(static_cast<unsigned>(board->GetColCount())));
            states[static_cast<size_t>(row * board->GetColCount() + col)] = static_cast<int>(random.GetUInt(4));
        }
        return states;
    }
};

TEST_F(GlorpMoodTest, ChangesAFewCellsOncePerSwitchTimeout)
{
    MakeModel(8, 10, {"11223344", "5566771", "12345671", "7654321"});
    struct Case {
        unsigned since;  // ms after the last change
        int changes;
    };
    for (Case c : {Case{700, 0}, Case{701, 3}, Case{850, 4}, Case{1400, 7}}) {
        SCOPED_TRACE(testing::Message() << c.since << " ms");
        const unsigned seed = 4242 + c.since;
        RefPtr<GlorpMood> mood = MakeRef<GlorpMood>(model->GetBoard(), seed);
        std::vector<int> expected = c.changes > 0 ? Predict(Random(seed), c.changes) : States();
        int repaints = app.GetRepaintCount();
        mood->OnUpdate(&app, c.since);
        EXPECT_EQ(States(), expected);
        EXPECT_EQ(app.GetRepaintCount() - repaints, c.changes > 0 ? 1 : 0);
    }
}

TEST_F(GlorpMoodTest, NextChangeComesWithinTheTimeoutAndARestartedClockResumesAtOnce)
{
    MakeModel(8, 10, {"11223344"});
    RefPtr<GlorpMood> mood = MakeRef<GlorpMood>(model->GetBoard(), 99);
    Random random(99);
    unsigned jitter = random.GetUInt(600);
    mood->OnUpdate(&app, 1000);
    // The mark is 1000 - jitter: the next change comes 101 to 700 ms later.
    unsigned mark = 1000 - jitter;
    int repaints = app.GetRepaintCount();
    mood->OnUpdate(&app, mark + 700);
    EXPECT_EQ(app.GetRepaintCount(), repaints);
    mood->OnUpdate(&app, mark + 701);
    EXPECT_EQ(app.GetRepaintCount(), repaints + 1);

    // Added again after a pause, the handler's clock starts from 0.
    repaints = app.GetRepaintCount();
    mood->OnUpdate(&app, 701);
    EXPECT_EQ(app.GetRepaintCount(), repaints + 1);
}

}  // namespace
