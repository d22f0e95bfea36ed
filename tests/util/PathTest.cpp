/*
 * Checks the paths that turn a progress value t, normally 0 to 1, into a position, a scale and a
 * rotation. Some paths are built complete, while others collect segments or keyframes first and
 * then spread t over their total length or time. The tables pick t at joints, inside segments and
 * outside the range, because the paths differ there: the segment and keyframe paths hold their
 * ends, but the curves run on. Empty paths must still give finite values.
 */
#include <gtest/gtest.h>

#include "util/BCurvePath.h"
#include "util/ClearPath.h"
#include "util/FallPath.h"
#include "util/MathConstants.h"
#include "util/RefPtr.h"
#include "util/TravelPath.h"
#include "util/TweenPath.h"
#include "util/VecPath.h"

namespace {

// Positions pass through several float operations, so a fixed tolerance is used; a relative one
// would be too strict near zero.
void ExpectVec(const Vec3& actual, const Vec3& expected, const char* what = "")
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST(PathTest, VecPathWalksItsSegmentsAtAnEvenPace)
{
    RefPtr<VecPath> path = MakeRef<VecPath>();
    // Each vector is an offset from the end of the one before. The lengths 50 and 10 make 60, and
    // the path ends at (30, 50).
    path->AddVec(Vec3(30, 40, 0));
    path->AddVec(Vec3(0, 10, 0));
    EXPECT_FLOAT_EQ(path->GetLength(), 60);
    struct Case {
        float t;
        Vec3 position;
    };
    // t measures distance, not segments. 0.5 is 30 of 60 units, or 0.6 of the first vector: (18,
    // 24). 0.9 is 54 units, 4 into the second vector: (30, 44). Values outside 0 to 1 stay at the
    // ends.
    const Case cases[] = {
        {-0.5f, Vec3(0, 0, 0)}, {0, Vec3(0, 0, 0)},     {0.5f, Vec3(18, 24, 0)},
        {5.0f / 6, Vec3(30, 40, 0)}, {0.9f, Vec3(30, 44, 0)}, {1, Vec3(30, 50, 0)},
        {3, Vec3(30, 50, 0)},
    };
    for (const Case& c : cases) {
        ExpectVec(path->GetPosition(c.t), c.position);
        ExpectVec(path->GetScale(c.t), Vec3(1, 1, 1));
        EXPECT_EQ(path->GetRotation(c.t), 0);
    }
    int segments = 0;
    for (VecPath::SegmentIterator it = path->Begin(); it != path->End(); ++it) {
        ++segments;
    }
    EXPECT_EQ(segments, 2);
}

TEST(PathTest, VecPathWithoutLengthStaysAtItsStart)
{
    VecPath* empty = new VecPath();
    ExpectVec(empty->GetPosition(0.5f), Vec3(0, 0, 0));
    // A segment of length zero makes the total zero, and a plain division by it would give NaN.
    empty->AddVec(Vec3(0, 0, 0));
    ExpectVec(empty->GetPosition(1), Vec3(0, 0, 0));
    // The object was made with new and no RefPtr, so its reference has to be given back by hand.
    empty->Release();
}

TEST(PathTest, ClearPathShrinksAndTurnsOnce)
{
    RefPtr<Path> path = MakeRef<ClearPath>();
    struct Case {
        float t;
        Vec3 scale;
        float rotation;
    };
    // x and y scale by 1 - t and z stays 1, while the rotation is t times a full turn.
    const Case cases[] = {
        {0, Vec3(1, 1, 1), 0},
        {0.25f, Vec3(0.75f, 0.75f, 1), PI_2 / 4},
        {1, Vec3(0, 0, 1), PI_2},
    };
    for (const Case& c : cases) {
        ExpectVec(path->GetPosition(c.t), Vec3(0, 0, 0));
        ExpectVec(path->GetScale(c.t), c.scale);
        EXPECT_FLOAT_EQ(path->GetRotation(c.t), c.rotation);
    }
}

TEST(PathTest, CurvesRunFromTheStartThroughTheControlPullToTheEnd)
{
    const Vec3 control(40, -80, 0);
    const Vec3 end(100, 200, 0);
    RefPtr<Path> fall = MakeRef<FallPath>(control, end, 3.0f);
    RefPtr<Path> curve = MakeRef<BCurvePath>(control, end);
    struct Case {
        float t;
        Vec3 position;
    };
    // The curve starts at the origin and follows 2t(1 - t) * control + t * t * end. For t = 0.5
    // the weights are 0.5 and 0.25, which gives (45, 10). For t = 2 they are -4 and 4.
    const Case cases[] = {
        {0, Vec3(0, 0, 0)},
        {0.5f, control * 0.5f + end * 0.25f},
        {1, end},
        {2, control * -4.0f + end * 4.0f},  // t is not limited
    };
    for (const Case& c : cases) {
        ExpectVec(fall->GetPosition(c.t), c.position, "fall");
        ExpectVec(curve->GetPosition(c.t), c.position, "curve");
        ExpectVec(fall->GetScale(c.t), Vec3(1, 1, 1));
        ExpectVec(curve->GetScale(c.t), Vec3(1, 1, 1));
        EXPECT_FLOAT_EQ(fall->GetRotation(c.t), c.t * 3.0f);
        EXPECT_EQ(curve->GetRotation(c.t), 0);
    }
}

TEST(PathTest, TravelPathPausesThenMoves)
{
    RefPtr<TravelPath> path = MakeRef<TravelPath>();
    // The arguments after the vector are speed, duration in milliseconds and acceleration. Speed 0
    // with a set duration of 100 is a pause.
    path->AddVec(Vec3(0, 0, 0), 0, 100, 0);
    // A duration of -1 asks for one worked out from length and speed: 200 px at 400 px per second
    // take 500 ms.
    path->AddVec(Vec3(-200, 0, 0), -400, -1, 0);
    EXPECT_FLOAT_EQ(path->GetTotalTime(), 600);
    struct Case {
        float t;
        float s;
    };
    // t = 0.5 is 300 ms, which is 200 ms after the pause at -0.4 px per ms, so -80. The sign comes
    // from the speed, and the travelled distance is returned in x, y and z alike.
    const Case cases[] = {{0, 0}, {0.1f, 0}, {0.5f, -80}, {1, -200}, {2, -200}};
    for (const Case& c : cases) {
        ExpectVec(path->GetPosition(c.t), Vec3(c.s, c.s, c.s));
        ExpectVec(path->GetScale(c.t), Vec3(1, 1, 1));
        EXPECT_EQ(path->GetRotation(c.t), 0);
    }
}

TEST(PathTest, TravelPathAccelerates)
{
    RefPtr<TravelPath> path = MakeRef<TravelPath>();
    path->AddVec(Vec3(50, 0, 0), 0, 100, 0.01f);  // s = a dt^2 / 2: 50 px in 100 ms
    path->AddVec(Vec3(100, 0, 0), 1000, 100, 0);  // then 1 px per ms
    EXPECT_FLOAT_EQ(path->GetTotalTime(), 200);
    // t = 0.25 is 50 ms: 0.01 * 50 * 50 / 2 = 12.5.
    ExpectVec(path->GetPosition(0.25f), Vec3(12.5f, 12.5f, 12.5f));
    // t = 0.75 is 150 ms: the 50 px of the first leg plus 50 ms at 1 px per ms.
    ExpectVec(path->GetPosition(0.75f), Vec3(100, 100, 100));
    ExpectVec(path->GetPosition(1), Vec3(150, 150, 150));
}

TEST(PathTest, TravelPathDurationFromSpeed)
{
    struct Case {
        const char* name;
        Vec3 vector;
        float speed;
        float acceleration;
        float totalTime;
    };
    // Durations are in milliseconds and speeds in px per second. The vector (30, 40) is 50 px
    // long, which takes 50 ms at 1000.
    const Case cases[] = {
        {"speed zero counts as 1 px/ms", Vec3(30, 0, 0), 0, 5, 30},
        {"made positive", Vec3(200, 0, 0), -400, 0, 500},
        {"length of the whole vector", Vec3(30, 40, 0), 1000, 0, 50},
    };
    for (const Case& c : cases) {
        RefPtr<TravelPath> path = MakeRef<TravelPath>();
        path->AddVec(c.vector, c.speed, -1, c.acceleration);
        EXPECT_FLOAT_EQ(path->GetTotalTime(), c.totalTime) << c.name;
    }
    // The acceleration is dropped too: the travel is even.
    RefPtr<TravelPath> path = MakeRef<TravelPath>();
    path->AddVec(Vec3(30, 0, 0), 0, -1, 5);
    // After 15 of 30 ms the distance is 15. An acceleration of 5 would have added 5 * 15 * 15 / 2
    // = 562.5.
    ExpectVec(path->GetPosition(0.5f), Vec3(15, 15, 15));
}

TEST(PathTest, EmptyTravelPathStaysAtItsStart)
{
    RefPtr<TravelPath> path = MakeRef<TravelPath>();
    EXPECT_EQ(path->GetTotalTime(), 0);
    ExpectVec(path->GetPosition(0.5f), Vec3(0, 0, 0));
}

TEST(PathTest, TweenPathBlendsKeyframesByTheirDurations)
{
    RefPtr<TweenPath> path = MakeRef<TweenPath>();
    path->AddKeyframe(Vec3(0, 0, 0), Vec3(1, 1, 1), 0, 99);  // the first duration is unused
    // A keyframe's duration is the time taken to reach it from the previous one. The used ones are
    // 1, 2 and 1, a total of 4.
    path->AddKeyframe(Vec3(10, 0, 0), Vec3(2, 2, 2), 1, 1);
    path->AddKeyframe(Vec3(10, 20, 0), Vec3(0, 0, 0), 3, 2);
    path->AddKeyframe(Vec3(0, 0, 0), Vec3(1, 1, 1), 0, 1);
    struct Case {
        float t;
        Vec3 position;
        Vec3 scale;
        float rotation;
    };
    // t is multiplied by the total of 4. 0.125 is time 0.5, halfway to the second keyframe. 0.5 is
    // time 2, halfway through the blend of length 2: position (10, 10), scale 1, rotation 2. 0.875
    // is time 3.5, halfway through the last blend.
    const Case cases[] = {
        {0, Vec3(0, 0, 0), Vec3(1, 1, 1), 0},
        {0.125f, Vec3(5, 0, 0), Vec3(1.5f, 1.5f, 1.5f), 0.5f},
        {0.25f, Vec3(10, 0, 0), Vec3(2, 2, 2), 1},
        {0.5f, Vec3(10, 10, 0), Vec3(1, 1, 1), 2},
        {0.875f, Vec3(5, 10, 0), Vec3(0.5f, 0.5f, 0.5f), 1.5f},
        {1, Vec3(0, 0, 0), Vec3(1, 1, 1), 0},
        {1.5f, Vec3(0, 0, 0), Vec3(1, 1, 1), 0},
    };
    for (const Case& c : cases) {
        ExpectVec(path->GetPosition(c.t), c.position, "position");
        ExpectVec(path->GetScale(c.t), c.scale, "scale");
        EXPECT_FLOAT_EQ(path->GetRotation(c.t), c.rotation) << c.t;
    }
}

TEST(PathTest, TweenPathWithOneKeyframeHoldsIt)
{
    RefPtr<TweenPath> path = MakeRef<TweenPath>();
    path->AddKeyframe(Vec3(3, 4, 5), Vec3(2, 2, 1), 0.5f, 10);
    // With one keyframe there is nothing to blend and no time to divide by, so its values hold for
    // each t.
    for (float t : {0.0f, 0.3f, 1.0f, 7.0f}) {
        ExpectVec(path->GetPosition(t), Vec3(3, 4, 5));
        ExpectVec(path->GetScale(t), Vec3(2, 2, 1));
        EXPECT_EQ(path->GetRotation(t), 0.5f);
    }
}

TEST(PathTest, TweenPathWithoutKeyframesGivesItsBuiltValues)
{
    RefPtr<TweenPath> path = MakeRef<TweenPath>();
    ExpectVec(path->GetPosition(0.5f), Vec3(0, 0, 0));
    // The scale is zero here, unlike the 1 that a segment path gives when it is empty.
    ExpectVec(path->GetScale(0.5f), Vec3(0, 0, 0));
    EXPECT_EQ(path->GetRotation(0.5f), 0);
}

TEST(PathTest, TweenPathEvaluatesAgainAfterAKeyframeIsAdded)
{
    RefPtr<TweenPath> path = MakeRef<TweenPath>();
    path->AddKeyframe(Vec3(0, 0, 0), Vec3(1, 1, 1), 0, 0);
    ExpectVec(path->GetPosition(1), Vec3(0, 0, 0));
    path->AddKeyframe(Vec3(8, 0, 0), Vec3(1, 1, 1), 0, 1);
    // The same t as before the second keyframe, so a result remembered for t = 1 must have been
    // dropped by AddKeyframe.
    ExpectVec(path->GetPosition(1), Vec3(8, 0, 0));
    ExpectVec(path->GetPosition(0.5f), Vec3(4, 0, 0));
}

}  // namespace
