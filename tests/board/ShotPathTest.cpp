/*
 * Checks the course a fired glorp takes, from the geometry of FindShotPath to the landing in a
 * cell. The geometry tests call FindShotPath and turn the path's relative segments into absolute
 * points. The landing tests fire a piece, or hand one to the model with a path of their own, and
 * then read the board. The board is filled from layout, so a test that needs other pieces must set
 * layout before it calls MakeModel. Y grows downwards, which makes an upward heading negative in y
 * and 1.5 PI straight up.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <vector>

#include "board/BoardInvariant.h"
#include "board/BoardLayout.h"
#include "board/GlorpPropellant.h"
#include "board/GlorpRemover.h"
#include "board/ModelFixture.h"
#include "util/MathConstants.h"
#include "util/VecPath.h"

namespace {

// A 12 x 10 board: playfield 672 x 960, cannon centre (336, 864), walls at
// x 32 and 640, ceiling at y 16.
class ShotPathTest : public ModelFixture {
protected:
    ShotPathTest()
    {
        // The lambda captures this and not a copy of layout, so the board gets the value layout
        // has when the generator runs rather than the default.
        rules->generate = [this](GameModel*, GlorpBoard* board, Random*) { FillBoard(board, layout); };
    }

    // Adds up the segments from start, so entry i is the absolute end of segment i and the last
    // entry is the end of the path. One entry means a course without a bounce. An empty path gives
    // no entries, so back() needs a path with at least one segment.
    static std::vector<Vec3> Corners(VecPath* path, const Vec3& start)
    {
        std::vector<Vec3> corners;
        Vec3 position = start;
        for (auto it = path->Begin(); it != path->End(); ++it) {
            position += it->vector;
            corners.push_back(position);
        }
        return corners;
    }

    const Vec3 cannon{336, 864, 0};
    std::vector<std::string> layout{"S........."};  // keeps the board from being won
};

TEST_F(ShotPathTest, StraightUpEndsAtTheCeilingWithoutBouncing)
{
    MakeModel();
    // Starts as true so that the check fails if FindShotPath leaves the flag untouched instead of
    // writing false.
    bool bounced = true;
    RefPtr<VecPath> path = model->FindShotPath(cannon, 1.5f * PI, FLT_MAX, &bounced);
    EXPECT_FALSE(bounced);
    std::vector<Vec3> corners = Corners(path.Get(), cannon);
    ASSERT_EQ(corners.size(), 1u);
    EXPECT_NEAR(corners[0].y, 16, 0.01);
    EXPECT_NEAR(corners[0].x, 336, 0.01);
    // Two push levels lower the ceiling by two rows of 64, from 16 to 144. The second call also
    // passes a null flag, as a caller with no interest in bounces may.
    Board()->SetPushLevel(2);
    corners = Corners(model->FindShotPath(cannon, 1.5f * PI, FLT_MAX, nullptr).Get(), cannon);
    EXPECT_NEAR(corners.back().y, 16 + 128, 0.01);
}

TEST_F(ShotPathTest, AShotThatMeetsAWallFirstBouncesOnce)
{
    MakeModel();
    bool bounced = false;
    // A unit vector 30 degrees right of straight up. The wall is 304 away, so it is met after 304
    // / 0.5 = 608 units, at y of about 864 - 608 * 0.866 = 337. That is still below the ceiling,
    // so the wall comes first.
    RefPtr<VecPath> path = model->FindShotPath(cannon, Vec3(0.5f, -std::sqrt(0.75f), 0), FLT_MAX, &bounced);
    EXPECT_TRUE(bounced);
    std::vector<Vec3> corners = Corners(path.Get(), cannon);
    ASSERT_EQ(corners.size(), 2u);
    EXPECT_NEAR(corners[0].x, 640, 0.01);
    EXPECT_LT(corners[1].x, corners[0].x);
    EXPECT_NEAR(corners[1].y, 16, 0.01);
}

TEST_F(ShotPathTest, AShallowShotBouncesFromWallToWallUpToTheCeiling)
{
    MakeModel();
    bool bounced = false;
    RefPtr<VecPath> path = model->FindShotPath(cannon, PI + 0.1f, FLT_MAX, &bounced);
    EXPECT_TRUE(bounced);
    std::vector<Vec3> corners = Corners(path.Get(), cannon);
    // At 0.1 radians above level, the first 304 units across climb about 30.5 and a full crossing
    // of 608 climbs about 61. The 848 units up to the ceiling therefore take about 15 segments.
    ASSERT_GE(corners.size(), 10u);
    // The last corner is left out because it lies on the ceiling, between the walls. The first leg
    // runs left, so even corners are on the left wall and odd ones on the right.
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        EXPECT_NEAR(corners[i].x, i % 2 == 0 ? 32 : 640, 0.05) << "bounce " << i;
    }
    EXPECT_NEAR(corners.back().y, 16, 0.05);
    int i = 0;
    for (auto it = path->Begin(); it != path->End(); ++it, ++i) {
        EXPECT_EQ(it->vector.x < 0, i % 2 == 0) << "segment " << i;
    }
}

TEST_F(ShotPathTest, AShotStopsShortOfThePieceInItsWay)
{
    layout = {".....1...."};  // row 0, col 5: x 320 to 384, bottom edge 64
    MakeModel();
    std::vector<Vec3> corners = Corners(model->FindShotPath(cannon, 1.5f * PI, FLT_MAX, nullptr).Get(), cannon);
    ASSERT_EQ(corners.size(), 1u);
    EXPECT_NEAR(corners[0].y, 64 + 17, 0.01);
    // The open course is 864 - 81 = 783 units long, so the limit of 100 cuts it short and becomes
    // the length itself.
    RefPtr<VecPath> limited = model->FindShotPath(cannon, 1.5f * PI, 100, nullptr);
    EXPECT_FLOAT_EQ(limited->GetLength(), 100);
}

// Courses recomputed in flight can start anywhere and head anywhere; each
// must end, and never run backwards or to infinity.
TEST_F(ShotPathTest, OddStartsAndHeadingsGiveFiniteForwardPaths)
{
    layout = {".....1...."};
    MakeModel();
    struct Case {
        Vec3 start;
        Vec3 direction;
        // An upper bound and not the expected length: 0 asks for a path that goes nowhere, FLT_MAX
        // for no more than a finite one.
        float maxLength;  // the most the path may be
    } cases[] = {
        {Vec3(336, 70, 0), Vec3(0, -1, 0), 0},         // closer than 17 units to a square
        {Vec3(100, 500, 0), Vec3(0, -1, 0), 484},     // exactly vertical, nothing above
        {Vec3(336, 500, 0), Vec3(1, 0, 0), FLT_MAX},  // level: would bounce for ever
        {Vec3(336, 500, 0), Vec3(0, 0, 0), 0},        // no heading
        {Vec3(336, 500, 0), Vec3(0, 1, 0), 0},        // heading down, the ceiling behind
        {Vec3(10, 500, 0), Vec3(-0.6f, -0.8f, 0), 1e6f},  // outside the left wall
    };
    // The first case starts 6 units under the square whose bottom edge is at 64, inside the gap of
    // 17, so there is no room to move. The second has a free run of 500 - 16 = 484.
    for (const Case& c : cases) {
        RefPtr<VecPath> path = model->FindShotPath(c.start, c.direction, FLT_MAX, nullptr);
        float length = path->GetLength();
        EXPECT_TRUE(std::isfinite(length)) << c.direction.x << ", " << c.direction.y;
        EXPECT_GE(length, 0);
        EXPECT_LE(length, c.maxLength) << c.direction.x << ", " << c.direction.y;
        // A negative segment could be hidden in the total by longer ones, so the segments are
        // checked singly.
        for (auto it = path->Begin(); it != path->End(); ++it) {
            EXPECT_GE(it->length, 0);
        }
    }
}

TEST_F(ShotPathTest, FlightTimeIsPointFourMillisecondsPerUnit)
{
    // 500 * 0.4 gives 200. A length of 2.4 would take 0.96 ms and gives 0, so the result is cut
    // and not rounded. NaN and lengths beyond the int range need their own answers, because
    // converting them straight to int is undefined.
    EXPECT_EQ(GameModel::FlightDuration(500), 200);
    EXPECT_EQ(GameModel::FlightDuration(2.4f), 0);
    EXPECT_EQ(GameModel::FlightDuration(0), 0);
    EXPECT_EQ(GameModel::FlightDuration(NAN), 0);
    EXPECT_EQ(GameModel::FlightDuration(FLT_MAX), INT_MAX);
}

TEST_F(ShotPathTest, ALaunchUpAnEmptyColumnLandsInRowZero)
{
    MakeModel();
    model->BeginGame();
    signed char kind = model->GetCurrentGlorp().kind;
    model->FireGlorp();
    RunUntilSettled();
    // The cannon stands at x 336 and column 5 of row 0 spans 320 to 384, so a straight shot ends
    // there.
    EXPECT_EQ(Board()->GetGlorpAt(0, 5)->glorp.kind, kind);
    EXPECT_EQ(model->GetGameStatistics().bounceCount, 0);
}

TEST_F(ShotPathTest, ALandingOnPiecesBacksUpToTheFirstFreeCell)
{
    layout = {"", "....1", ".....1"};  // (1, 4) spans x 288..352, (2, 5) 320..384
    MakeModel();
    RefPtr<VecPath> path = MakeRef<VecPath>();
    path->AddVec(Vec3(0, -800, 0));  // ends in (1, 4)
    // 320 is the flight time of the 800 units at 0.4 ms each.
    RefPtr<OffboardGlorpDesc> desc = MakeRef<OffboardGlorpDesc>(Glorp(6), cannon, path.Get(), 320, false);
    desc->SetPosition(cannon + Vec3(0, -800, 0));
    model->AddOffboardGlorp(desc.Get());
    model->CollideOffboardGlorp(desc.Get());
    // The path ends at y 864 - 800 = 64, in row 1. Going back down along x 336, (1, 4) and (2, 5)
    // are taken, and (3, 4) is the first free cell.
    EXPECT_EQ(Board()->GetGlorpAt(3, 4)->glorp.kind, 6);  // below (2, 5), y 192
    EXPECT_EQ(OffboardCount(), 0);
    EXPECT_TRUE(BoardInvariantsHold(Board()));
}

TEST_F(ShotPathTest, ALandingWithoutAPathEndsAtItsStart)
{
    layout = {"", "....1"};
    MakeModel();
    RefPtr<VecPath> empty = MakeRef<VecPath>();
    RefPtr<OffboardGlorpDesc> desc = MakeRef<OffboardGlorpDesc>(Glorp(3), Vec3(336, 100, 0), empty.Get(), 0, false);
    model->AddOffboardGlorp(desc.Get());
    model->CollideOffboardGlorp(desc.Get());  // over an occupied cell, nowhere to back up to
    // The point (336, 100) lies in (1, 4), which covers y 64 to 128. The landing piece takes the
    // cell over, so kind 3 replaces the 1.
    EXPECT_EQ(Board()->GetGlorpAt(1, 4)->glorp.kind, 3);
    EXPECT_TRUE(BoardInvariantsHold(Board()));
}

TEST_F(ShotPathTest, EachBounceInFlightSoundsOnceAtItsWall)
{
    MakeModel();
    model->BeginGame();
    model->AddCannonAngle(PI / 6);  // 30 degrees right of straight up: one bounce off the right wall
    model->FireGlorp();
    RunUntilSettled();
    ASSERT_EQ(screen.CountSounds(SOUND_GLORP_BOUNCE), 1);
    for (const auto& sound : screen.sounds) {
        if (sound.first == SOUND_GLORP_BOUNCE) {
            EXPECT_EQ(sound.second, Vec3(1, 0, 0));
        }
    }
    EXPECT_EQ(model->GetGameStatistics().bounceCount, 1);

    screen.sounds.clear();
    app.AdvanceTime(1000);
    app.RunUpdates();
    model->AddCannonAngle(-10);  // the shallowest shot to the left
    model->FireGlorp();
    // Taken before the flight is run, while the piece is still off the board, because its path
    // tells how many bounces to expect.
    RefPtr<OffboardGlorpDesc> flying = *model->OffboardBegin();
    int bounces = 0;
    for (auto it = static_cast<VecPath*>(flying->GetPath())->Begin();
         it != static_cast<VecPath*>(flying->GetPath())->End(); ++it) {
        ++bounces;
    }
    RunUntilSettled();
    // The variable bounces counts segments, one more than this shot's bounces. The sounds were
    // cleared after the first shot, so bounces - 1 remain. The statistics still hold the first
    // shot's bounce, which makes 1 + (bounces - 1) = bounces.
    EXPECT_EQ(screen.CountSounds(SOUND_GLORP_BOUNCE), bounces - 1);
    EXPECT_EQ(model->GetGameStatistics().bounceCount, bounces);
}

TEST_F(ShotPathTest, EffectPiecesFollowRowsAddedAtTheTopAndThenLeave)
{
    MakeModel();
    model->AddClearEffectGlorp(Glorp(2), Vec3(100, 100, 0));
    model->AddFallEffectGlorp(Glorp(3), Vec3(200, 100, 0));
    // The new row and the push together shift the board down by one row of 64, so starts at y 100
    // must become 164.
    Board()->AddTopRow();
    Board()->PushDown();
    for (auto it = model->OffboardBegin(); it != model->OffboardEnd(); ++it) {
        EXPECT_EQ((*it)->GetStart().y, 164);
        EXPECT_TRUE((*it)->IsBoardRelative());
    }
    EXPECT_EQ(OffboardCount(), 2);
    app.RunFor(700);
    EXPECT_EQ(OffboardCount(), 0);
    EXPECT_TRUE(app.GetStacks().GetUpdateHandlers().empty());
}

TEST_F(ShotPathTest, APieceMovedIntoTheCourseInFlightIsLandedBelow)
{
    MakeModel();
    model->BeginGame();
    signed char kind = model->GetCurrentGlorp().kind;
    model->FireGlorp();
    // After 96 ms the piece has flown 240 units and is near y 624, well below the spot where the
    // skull appears, so its course can still be changed.
    app.RunFor(96);
    Board()->PutGlorp(3, 4, Glorp(GLORP_SKULL));  // across the column, bottom edge 256
    RunUntilSettled();
    // Row 4 begins at y 256, right under the skull, and its column 5 covers the shot's x of 336.
    EXPECT_EQ(Board()->GetGlorpAt(4, 5)->glorp.kind, kind);
    EXPECT_FALSE(Board()->IsSpaceOccupied(0, 5));
    EXPECT_TRUE(BoardInvariantsHold(Board()));
}

TEST_F(ShotPathTest, APieceWithoutAHeadingKeepsItsCourse)
{
    MakeModel();
    RefPtr<VecPath> path = MakeRef<VecPath>();
    path->AddVec(Vec3(0, -100, 0));
    RefPtr<OffboardGlorpDesc> desc = MakeRef<OffboardGlorpDesc>(Glorp(1), cannon, path.Get(), 40, false);
    RefPtr<GlorpPropellant> propellant = MakeRef<GlorpPropellant>(model.get(), desc.Get());
    // The propellant was not given to StartMover before this call. The pointer comparison below
    // checks that it keeps the very same path object and does not merely build an equal one.
    propellant->OnBoardChanged(Board(), 0);
    EXPECT_EQ(desc->GetPath(), path.Get());
    EXPECT_EQ(desc->GetPosition(), cannon);
}

TEST_F(ShotPathTest, AMoverWithoutDurationEndsAtItsPathEnd)
{
    MakeModel();
    RefPtr<VecPath> path = MakeRef<VecPath>();
    path->AddVec(Vec3(30, 40, 0));
    // A duration of 0 leaves nothing to divide the elapsed time by, so the mover has to go
    // straight to the end of the path and finish in its first update.
    RefPtr<OffboardGlorpDesc> desc = MakeRef<OffboardGlorpDesc>(Glorp(1), Vec3(0, 0, 0), path.Get(), 0, true);
    model->AddOffboardGlorp(desc.Get());
    RefPtr<GlorpRemover> remover = MakeRef<GlorpRemover>(model.get(), desc.Get());
    model->StartMover(remover.Get(), remover.Get());
    app.RunUpdates();  // the same instant it was registered
    EXPECT_EQ(desc->GetPosition(), Vec3(30, 40, 0));
    EXPECT_EQ(OffboardCount(), 0);
    EXPECT_TRUE(remover->IsDone());
}

}  // namespace
