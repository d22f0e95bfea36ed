#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/FakeApplication.h"
#include "mmenu/PeekGlorpCollection.h"
#include "mmenu/PeekGlorpDispatcher.h"
#include "util/MathConstants.h"
#include "util/TweenPath.h"

namespace {

std::vector<int> Kinds(const PeekGlorpCollection& collection)
{
    std::vector<int> kinds;
    for (auto it = collection.Begin(); it != collection.End(); ++it) {
        kinds.push_back((*it)->GetGlorp().kind);
    }
    return kinds;
}

class PeekGlorpTest : public ::testing::Test {
protected:
    PeekGlorpTest() { app.AddUpdateHandler(dispatcher.Get()); }
    ~PeekGlorpTest() override { app.GetStacks().Clear(); }

    // One frame at `elapsed` ms since the dispatcher was added.
    void UpdateAt(unsigned elapsed)
    {
        app.SetTime(elapsed);
        app.RunUpdates();
    }

    FakeApplication app;
    RefPtr<PeekGlorpCollection> collection = MakeRef<PeekGlorpCollection>();
    RefPtr<PeekGlorpDispatcher> dispatcher = MakeRef<PeekGlorpDispatcher>(collection.Get());
};

TEST_F(PeekGlorpTest, FourPeeksStartAt1_3_8And15SecondsOfEveryCycle)
{
    struct Change {
        unsigned time;
        std::vector<int> kinds;
    };
    std::vector<Change> changes;
    std::vector<int> last;
    for (unsigned now = 0; now <= 2 * PeekGlorpDispatcher::CYCLE_LENGTH; now += 10) {
        UpdateAt(now);
        if (Kinds(*collection) != last) {
            last = Kinds(*collection);
            changes.push_back({now, last});
        }
    }
    // Each piece leaves at the first update after its run.
    const std::vector<Change> cycle = {
        {1000, {3}}, {3000, {3, 2}}, {3010, {2}}, {5010, {}}, {8000, {1}}, {10510, {}}, {15000, {4}}, {20010, {}},
    };
    ASSERT_EQ(changes.size(), 2 * cycle.size());
    for (size_t i = 0; i < changes.size(); ++i) {
        const Change& expected = cycle[i % cycle.size()];
        const unsigned offset = i < cycle.size() ? 0 : PeekGlorpDispatcher::CYCLE_LENGTH;
        EXPECT_EQ(changes[i].time, expected.time + offset) << i;
        EXPECT_EQ(changes[i].kinds, expected.kinds) << i;
    }
    // Only the dispatcher is left on the update list after each cycle.
    EXPECT_EQ(app.GetStacks().GetUpdateHandlers().size(), 1u);
}

TEST_F(PeekGlorpTest, AStallStartsEveryPeekItCoveredInScheduleOrder)
{
    UpdateAt(2000);
    EXPECT_EQ(Kinds(*collection), (std::vector<int>{3}));
    UpdateAt(8500);  // past the starts at 3 and at 8 seconds
    EXPECT_EQ(Kinds(*collection), (std::vector<int>{1, 2}));
    // A window that wraps round the cycle starts nothing, not even the
    // peek at 1 second of the new cycle.
    UpdateAt(PeekGlorpDispatcher::CYCLE_LENGTH + 1500);
    EXPECT_TRUE(collection->IsEmpty());
    EXPECT_EQ(app.GetStacks().GetUpdateHandlers().size(), 1u);
}

TEST_F(PeekGlorpTest, AnUpdateOnAStartStartsItAndPosesFollowThePath)
{
    UpdateAt(1000);
    ASSERT_EQ(Kinds(*collection), (std::vector<int>{3}));
    PeekGlorp* peek = collection->Begin()->Get();
    // The path's first pose, then the held pose from a quarter to three
    // quarters of its two seconds.
    EXPECT_EQ(peek->GetPosition(), Vec3(-64, 190, 0));
    EXPECT_FLOAT_EQ(peek->GetRotation(), -PI / 4);
    UpdateAt(1500);
    EXPECT_EQ(peek->GetPosition(), Vec3(40, 190, 0));
    EXPECT_FLOAT_EQ(peek->GetRotation(), PI / 4);
    UpdateAt(2500);
    EXPECT_EQ(peek->GetPosition(), Vec3(40, 190, 0));
    EXPECT_EQ(peek->GetScale(), Vec3(1, 1, 1));
}

// The menu is drawn only when a piece comes, moves or goes: a piece
// holding its pose asks for no frame.
TEST_F(PeekGlorpTest, FramesAreAskedForOnlyWhileAPieceChangesThePicture)
{
    UpdateAt(999);
    const struct {
        unsigned time;
        bool repaints;
    } steps[] = {
        {1000, true},   // it comes
        {1200, true},   // on its way in
        {1500, true},   // arrives at the pose it holds
        {1600, false},  // holding it
        {2400, false},
        {2700, true},   // on its way out
        {3011, true},   // gone (and the next one come)
    };
    for (const auto& step : steps) {
        const int repaints = app.GetRepaintCount();
        UpdateAt(step.time);
        EXPECT_EQ(app.GetRepaintCount() > repaints, step.repaints) << step.time;
    }
}

TEST_F(PeekGlorpTest, APieceEndsOnItsLastPoseAndFinishesJustAfterItsRun)
{
    RefPtr<TweenPath> path = MakeRef<TweenPath>();
    path->AddKeyframe(Vec3(0, 0, 0), Vec3(1, 1, 1), 0, 1);
    path->AddKeyframe(Vec3(100, 50, 0), Vec3(2, 2, 1), 1, 1);
    RefPtr<PeekGlorp> peek = MakeRef<PeekGlorp>(Glorp(5), path.Get(), 1000);
    EXPECT_EQ(peek->GetPosition(), Vec3(0, 0, 0));
    EXPECT_FALSE(peek->Update(1000));
    EXPECT_EQ(peek->GetPosition(), Vec3(100, 50, 0));
    EXPECT_TRUE(peek->Update(1001));
    EXPECT_TRUE(peek->Update(5000));
    EXPECT_EQ(peek->GetPosition(), Vec3(100, 50, 0));
    EXPECT_EQ(peek->GetScale(), Vec3(2, 2, 1));
}

TEST_F(PeekGlorpTest, APeekEmptiedAwayFinishesQuietly)
{
    UpdateAt(14000);
    UpdateAt(17000);
    ASSERT_EQ(Kinds(*collection), (std::vector<int>{4}));
    // Leaving the menu: the dispatcher goes, the collection is emptied on
    // the way back, and the running agent finds its piece gone.
    app.RemoveUpdateHandler(dispatcher.Get());
    collection->ClearAll();
    const int repaints = app.GetRepaintCount();
    UpdateAt(19000);
    EXPECT_TRUE(collection->IsEmpty());
    EXPECT_GT(app.GetRepaintCount(), repaints);
    UpdateAt(22001);
    EXPECT_TRUE(app.GetStacks().GetUpdateHandlers().empty());
}

TEST_F(PeekGlorpTest, RemovingAPieceDropsEveryEntryOfIt)
{
    RefPtr<TweenPath> path = MakeRef<TweenPath>();
    path->AddKeyframe(Vec3(0, 0, 0), Vec3(1, 1, 1), 0, 1);
    RefPtr<PeekGlorp> a = MakeRef<PeekGlorp>(Glorp(1), path.Get(), 10);
    RefPtr<PeekGlorp> b = MakeRef<PeekGlorp>(Glorp(2), path.Get(), 10);
    collection->Add(a.Get());
    collection->Add(b.Get());
    collection->Add(a.Get());
    collection->Remove(a.Get());
    EXPECT_EQ(Kinds(*collection), (std::vector<int>{2}));
}

}  // namespace
