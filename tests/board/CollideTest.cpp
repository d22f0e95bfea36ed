/*
 * These tests land a piece on a small written-out board and compare score, danger, statistics,
 * sounds, off-board pieces and remaining cells with hand-worked results. Act runs a kind's action
 * alone and returns what it reports, while Land goes through the model, which adds score and
 * danger itself. Effects that take time, those of the rowbuilder and the stone, need the clock run
 * past their duration before the board changes. Random draws are checked by copying a generator
 * before the action and replaying the copy.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/BoardInvariant.h"
#include "board/CollideFixture.h"
#include "board/Scoring.h"
#include "util/ClearPath.h"
#include "util/FallPath.h"
#include "util/Random.h"

namespace {

using CollideTest = CollideFixture;

// Ten columns; row 0 is plain, row 1 offset (its cell c touches (0, c) and
// (0, c + 1) above). A piece far right keeps the board from being cleared.

TEST_F(CollideTest, AGroupOfThreeClearsAndWhatHungFromItFalls)
{
    // The landing at (0, 2) completes three 1s. The 2s at (1, 0) to (1, 2) touch only those 1s
    // above them, and the two further right hold on sideways, so all five lose their support as
    // one group.
    Start({"11.......4",
           "22222....."});
    Outcome outcome = Act(Glorp(1), 0, 2);

    EXPECT_EQ(outcome.score, ClearScore(3) + DropScore(5));
    // The literal pins the scoring functions themselves: 10 for the clear and 250 for the drop.
    EXPECT_EQ(outcome.score, 260);
    EXPECT_EQ(outcome.danger, 1 + DropDanger(5));
    EXPECT_EQ(ReadBoard(Board())[0], ".........4");
    EXPECT_EQ(ReadBoard(Board())[1], "..........");
    EXPECT_EQ(model->GetGameStatistics().dropCount, 1);  // one group
    EXPECT_EQ(Offboard(1).size(), 3u);
    EXPECT_EQ(Offboard(2).size(), 5u);
    // The path type tells the two fates apart: cleared pieces follow a ClearPath, dropped ones a
    // FallPath.
    for (OffboardGlorpDesc* desc : Offboard(1)) {
        EXPECT_NE(dynamic_cast<ClearPath*>(desc->GetPath()), nullptr);
    }
    for (OffboardGlorpDesc* desc : Offboard(2)) {
        EXPECT_NE(dynamic_cast<FallPath*>(desc->GetPath()), nullptr);
    }
    EXPECT_EQ(SoundNumbers(), (std::vector<int>{SOUND_TRANSPORT, SOUND_FANFARE_FULL}));
    EXPECT_EQ(screen.sounds[0].second, Pan(2));
    EXPECT_TRUE(BoardInvariantsHold(Board()));
}

TEST_F(CollideTest, EachDetachedGroupIsScoredOnItsOwn)
{
    // The 2 hangs from the left of the group, the 3 from the landing cell.
    Start({"11.......4",
           "2.3......."});
    Outcome outcome = Act(Glorp(1), 0, 2);

    // Two single pieces earn DropScore(1) twice, not DropScore(2) once, and the danger follows the
    // same rule.
    EXPECT_EQ(outcome.score, ClearScore(3) + 2 * DropScore(1));
    EXPECT_EQ(outcome.danger, 1 + 2 * DropDanger(1));
    EXPECT_EQ(model->GetGameStatistics().dropCount, 2);
    EXPECT_EQ(SoundNumbers(), (std::vector<int>{SOUND_TRANSPORT, SOUND_FANFARE_A}));
}

TEST_F(CollideTest, AClearThatLeavesEverythingHangingDropsNothing)
{
    Start({"11.4......",
           ".2........"});
    Outcome outcome = Act(Glorp(1), 0, 2);
    // (1, 1) hung from (0, 1) and (0, 2), both cleared, and touches nothing else.
    EXPECT_EQ(outcome.score, ClearScore(3) + DropScore(1));

    // The screen outlives the model that Start replaces, so sounds from the first half would
    // otherwise be counted in the second.
    screen.sounds.clear();
    Start({"11.4......",
           "..2......."});  // hangs from (0, 2) and the 4 at (0, 3)
    outcome = Act(Glorp(1), 0, 2);
    EXPECT_EQ(outcome.score, ClearScore(3));
    EXPECT_EQ(outcome.danger, 1);
    EXPECT_EQ(ReadBoard(Board())[1], "..2.......");
    EXPECT_EQ(SoundNumbers(), (std::vector<int>{SOUND_TRANSPORT}));
}

TEST_F(CollideTest, SkullsFallAndTheSpiderPieceStays)
{
    Start({"11.......4",
           "SSC......."});
    Outcome outcome = Act(Glorp(1), 0, 2);

    // The spider piece at (1, 2) loses everything above it too, yet adds nothing to the score or
    // the drop count; only the pair of skulls does.
    EXPECT_EQ(outcome.score, ClearScore(3) + DropScore(2));
    EXPECT_EQ(model->GetGameStatistics().skullDropCount, 1);  // one group of two
    EXPECT_EQ(model->GetGameStatistics().dropCount, 1);
    EXPECT_EQ(ReadBoard(Board())[1], "..C.......");
}

TEST_F(CollideTest, APieceThatOnlySticksMakesItsNeighboursPullAFace)
{
    Start({"1.4.......",
           "5........."});
    // A copy taken before the action stands at the same point of the sequence, so it foretells the
    // draws the action will make.
    Random replay = *model->GetEffectRandom();
    Outcome outcome = Act(Glorp(1), 0, 1);

    EXPECT_EQ(outcome.score, 0);
    EXPECT_EQ(outcome.danger, 1);
    EXPECT_EQ(ReadBoard(Board())[0], "114.......");
    EXPECT_EQ(SoundNumbers(), (std::vector<int>{SOUND_GLORP_STICK}));
    EXPECT_EQ(screen.sounds[0].second, Pan(1));
    // One draw per slot (up-a, up-b, left, right, down-a, down-b), used
    // only where a piece sits: left (0, 0), right (0, 2), down-a (1, 0).
    float draws[NEIGHBOR_COUNT];
    // All six slots are drawn for, even though three are empty; drawing only for the pieces
    // present would shift the values that the later slots receive.
    for (float& draw : draws) {
        draw = replay.GetFloat();
    }
    auto face = [](float draw) { return draw < 0.5f ? GLORP_STATE_2 : GLORP_STATE_3; };
    EXPECT_EQ(Board()->GetGlorpAt(0, 0)->glorp.state, face(draws[NEIGHBOR_LEFT]));
    EXPECT_EQ(Board()->GetGlorpAt(0, 2)->glorp.state, face(draws[NEIGHBOR_RIGHT]));
    EXPECT_EQ(Board()->GetGlorpAt(1, 0)->glorp.state, face(draws[NEIGHBOR_DOWN_A]));
    // Equal next values show that the action took exactly six draws, no more and no fewer.
    EXPECT_EQ(model->GetEffectRandom()->GetULong(), replay.GetULong());
    EXPECT_EQ(Board()->GetGlorpAt(0, 1)->glorp.state, GLORP_STATE_PLAIN);
}

TEST_F(CollideTest, AWildcardClearsEveryKindThatReachesThreeWithIt)
{
    struct Case {
        const char* what;
        std::vector<std::string> layout;
        int score;
        std::vector<std::string> after;
    };
    // The wildcard counts as one piece of every normal kind or skull beside it, so two more are
    // enough, whether in one group or in two. Each group is scored by its own size without the
    // wildcard: two lone 3s give ClearScore(1) twice, while the pairs of 3s and 4s give
    // ClearScore(2) each.
    const Case cases[] = {
        {"two single pieces of one kind", {"3.3..4....", ".........."}, 2 * ClearScore(1),
         {".....4....", ".........."}},
        {"two skulls", {"S.S..4....", ".........."}, 2 * ClearScore(1), {".....4....", ".........."}},
        {"two kinds at once", {"3.44.....6", "3........."}, 2 * ClearScore(2), {".........6", ".........."}},
        // The 5s fill both lower slots with one group: cleared and scored once.
        {"one group in two slots", {"1.2..4....", "55........"}, ClearScore(2), {"1.2..4....", ".........."}},
        {"magic pieces do not count", {"9.A..4....", ".........."}, 0, {"9.A..4....", ".........."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screen.sounds.clear();
        Start(c.layout);
        Outcome outcome = Act(Glorp(GLORP_WILDCARD), 0, 1);
        EXPECT_EQ(outcome.score, c.score);
        EXPECT_EQ(outcome.danger, 1);
        std::vector<std::string> board = ReadBoard(Board());
        // ReadBoard returns every grid row, while the expected layouts hold just the first two.
        EXPECT_EQ(std::vector<std::string>(board.begin(), board.begin() + 2), c.after);
        // The wildcard never stays: it vanishes when it cleared, else it falls.
        ASSERT_EQ(Offboard(GLORP_WILDCARD).size(), 1u);
        Path* path = Offboard(GLORP_WILDCARD)[0]->GetPath();
        EXPECT_EQ(Offboard(GLORP_WILDCARD)[0]->GetStart(), Board()->GetSpacePos(0, 1));
        if (c.score > 0) {
            EXPECT_NE(dynamic_cast<ClearPath*>(path), nullptr);
            EXPECT_EQ(screen.CountSounds(SOUND_TRANSPORT), 1);
        } else {
            EXPECT_NE(dynamic_cast<FallPath*>(path), nullptr);
            EXPECT_TRUE(screen.sounds.empty());
        }
        EXPECT_TRUE(BoardInvariantsHold(Board()));
    }
}

TEST_F(CollideTest, AWildcardDropsWhatHungFromTheGroupsItCleared)
{
    Start({"3.3......4",
           "..6......."});  // (1, 2) hangs from (0, 2) and (0, 3)
    Outcome outcome = Act(Glorp(GLORP_WILDCARD), 0, 1);
    // The two 3s are separate groups, each cleared for ClearScore(1). The 6 hung from (0, 2)
    // alone, as (0, 3) is empty, so it falls once that 3 is gone.
    EXPECT_EQ(outcome.score, 2 * ClearScore(1) + DropScore(1));
    EXPECT_EQ(outcome.danger, 1 + DropDanger(1));
    EXPECT_EQ(model->GetGameStatistics().dropCount, 1);
    EXPECT_EQ(SoundNumbers(), (std::vector<int>{SOUND_TRANSPORT, SOUND_FANFARE_A}));
}

TEST_F(CollideTest, TheDropStreakRunsOverLaunchesThatDrop)
{
    struct Case {
        const char* what;
        std::vector<std::string> layout;
        Glorp glorp;
        int row;
        int col;
        int streakBefore;
        int longestBefore;
        int streakAfter;
        int longestAfter;
    };
    // The longest run is updated only when a run ends: a streak going from 2 to 3 leaves a longest
    // of 0 alone, while a streak of 3 that ends turns a longest of 1 into 3. A finished run of 1
    // does not lower a longest of 3.
    const Case cases[] = {
        {"a drop lengthens it", {"11.......4", "2........."}, Glorp(1), 0, 2, 2, 0, 3, 0},
        {"a clear without a drop ends it", {"11.......4"}, Glorp(1), 0, 2, 3, 1, 0, 3},
        {"a stick ends it", {"1........4"}, Glorp(1), 0, 1, 3, 1, 0, 3},
        {"a shorter run is not the longest", {"1........4"}, Glorp(1), 0, 1, 1, 3, 0, 3},
        {"an idle wildcard ends it", {"1.2......4"}, Glorp(GLORP_WILDCARD), 0, 1, 4, 0, 0, 4},
        {"a stone with neighbours lengthens it", {"1.2......4"}, Glorp(GLORP_STONE), 0, 1, 2, 0, 3, 0},
        {"a lone stone ends it", {"1.......4."}, Glorp(GLORP_STONE), 0, 4, 2, 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.layout);
        model->SetDropStreak(c.streakBefore);
        GameStatistics statistics = model->GetGameStatistics();
        // The statistic called dropStreak holds the longest run; the running one is kept by the
        // model and set separately above.
        statistics.dropStreak = c.longestBefore;
        model->SetGameStatistics(statistics);
        // No time passes after the action, so a stone's effect on the streak is decided at the
        // landing, before anything shatters.
        Act(c.glorp, c.row, c.col);
        EXPECT_EQ(model->GetDropStreak(), c.streakAfter);
        EXPECT_EQ(model->GetGameStatistics().dropStreak, c.longestAfter);
    }
}

TEST_F(CollideTest, ARowbuilderSendsItsKindToTheCellsAroundTheLanding)
{
    struct Case {
        int col;
        const char* before;  // row 2, a plain row
        const char* after;
    };
    // Only 3s are normal pieces, so the rowbuilder's kind can only be 3. A
    // skull in the span is replaced; the spider piece keeps its cell.
    const Case cases[] = {
        {0, ".S..C.....", "333.C....."},
        {9, "....C..S..", "....C..333"},
        {5, "...S..C...", "...333C3.."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col);
        screen.sounds.clear();
        // The empty row 1 keeps the pieces in row 2 apart from the 3s in row 0.
        Start({"3333333333", "..........", c.before});
        Random replay = *model->GetGameRandom();
        Outcome outcome = Act(Glorp(GLORP_ROWBUILDER), 2, c.col);
        EXPECT_EQ(outcome.score, 0);
        EXPECT_EQ(outcome.danger, 1);
        replay.GetULong();  // the kind: one draw of the game's sequence
        EXPECT_EQ(model->GetGameRandom()->GetULong(), replay.GetULong());
        EXPECT_EQ(SoundNumbers(), (std::vector<int>{SOUND_ROWBUILDER}));
        EXPECT_EQ(screen.sounds[0].second, Pan(c.col));

        // One travelling piece per cell of the board in the span.
        unsigned int span = c.col == 5 ? 5 : 3;
        // The span reaches two columns to each side and is cut at the edges: column 5 covers 3 to
        // 7, column 0 covers 0 to 2 and column 9 covers 7 to 9. The five pieces for column 5
        // include one sent to the spider piece at column 6, which does not settle there.
        ASSERT_EQ(Offboard(3).size(), span);
        for (OffboardGlorpDesc* desc : Offboard(3)) {
            EXPECT_TRUE(desc->IsBoardRelative());
            EXPECT_EQ(desc->GetDuration(), 400);
            EXPECT_EQ(desc->GetStart(), Board()->GetSpacePos(2, c.col));
        }
        // At exactly 400 ms the pieces are still travelling; the update after that puts them on
        // the board.
        app.RunFor(400, 20);
        EXPECT_EQ(ReadBoard(Board())[2], c.before);  // nothing before the pieces arrive
        app.RunFor(20);
        EXPECT_EQ(ReadBoard(Board())[2], c.after);
        EXPECT_TRUE(Offboard(3).empty());
        EXPECT_TRUE(BoardInvariantsHold(Board()));
    }
}

TEST_F(CollideTest, ARowbuilderNeverClearsTheRowItBuilds)
{
    Start({"3333333333", "..........", ".........."});
    Act(Glorp(GLORP_ROWBUILDER), 2, 4);
    app.RunFor(420, 20);
    EXPECT_EQ(ReadBoard(Board())[2], "..33333...");
    // Columns 2 to 6 form one group of five, well past the three that a landing needs to clear,
    // yet nothing is cleared or scored.
    EXPECT_EQ(GroupAt(Board(), 2, 2)->GetGlorpCount(), 5);
    EXPECT_EQ(model->GetScore(), 0);
}

TEST_F(CollideTest, AStoneShattersItsNeighboursAfterItsShake)
{
    Start(StoneBoard());
    // The rule is changed after Start has already built a model, so a second one is made; the
    // generator set by Start is still in the rules and lays out the same board.
    rules->dangerSteps = 100;
    MakeModel();
    model->SetDangerLevel(20);
    Land(Glorp(GLORP_STONE), 0, 4);

    // At the landing: the neighbour is frightened and counted, the stone shakes.
    EXPECT_EQ(Board()->GetGlorpAt(0, 3)->glorp.state, GLORP_STATE_2);
    // The drop is counted at the landing, but the score and the danger wait until the stone
    // shatters, so the level below is still 20.
    EXPECT_EQ(model->GetGameStatistics().dropCount, 1);
    EXPECT_EQ(model->GetDangerLevel(), 20);
    EXPECT_EQ(SoundNumbers(), (std::vector<int>{SOUND_GLORP_STICK, SOUND_STONE_RUMBLE}));
    ASSERT_EQ(Offboard(GLORP_STONE).size(), 1u);
    EXPECT_EQ(Offboard(GLORP_STONE)[0]->GetGlorp().state, GLORP_STATE_3);
    EXPECT_EQ(Offboard(GLORP_STONE)[0]->GetDuration(), 800);

    app.RunFor(800, 20);
    EXPECT_EQ(ReadBoard(Board())[0], "...1.....3");
    EXPECT_EQ(model->GetScore(), 0);

    app.RunFor(20);
    EXPECT_EQ(ReadBoard(Board())[0], ".........3");
    EXPECT_EQ(ReadBoard(Board())[1], "..........");
    EXPECT_EQ(ReadBoard(Board())[2], "..........");
    // The neighbour and the four that hung from it, scored together.
    EXPECT_EQ(model->GetScore(), DropScore(5));
    EXPECT_EQ(model->GetScore(), 250);
    EXPECT_EQ(model->GetDangerLevel(), 20 + 1 + DropDanger(5));
    EXPECT_EQ(model->GetGameStatistics().dropCount, 1);  // counted at the landing only
    EXPECT_EQ(screen.CountSounds(SOUND_STONE_EXPLODE), 1);
    EXPECT_EQ(screen.sounds.back().second, Pan(4));
    EXPECT_EQ(screen.CountSounds(SOUND_FANFARE_FULL) + screen.CountSounds(SOUND_FANFARE_A), 0);
    EXPECT_EQ(screen.rockBursts, (std::vector<Vec3>{Board()->GetSpacePos(0, 4)}));
    EXPECT_EQ(screen.rockSmokes, (std::vector<Vec3>{Board()->GetSpacePos(0, 4)}));
    EXPECT_TRUE(Offboard(GLORP_STONE).empty());
    EXPECT_EQ(Offboard(1).size(), 1u);
    EXPECT_EQ(Offboard(4).size(), 4u);
    EXPECT_TRUE(BoardInvariantsHold(Board()));
}

TEST_F(CollideTest, AStoneAloneOnlyAddsItsStepOfDanger)
{
    Start({"1........3"});
    Land(Glorp(GLORP_STONE), 0, 5);
    // With no neighbour there is no drop to count, but the stone still shakes, explodes and throws
    // its burst and smoke.
    EXPECT_EQ(model->GetGameStatistics().dropCount, 0);
    app.RunFor(820, 20);
    EXPECT_EQ(model->GetScore(), 0);
    EXPECT_EQ(model->GetDangerLevel(), 1);
    EXPECT_EQ(screen.CountSounds(SOUND_STONE_EXPLODE), 1);
    EXPECT_EQ(screen.rockBursts.size(), 1u);
    EXPECT_EQ(screen.rockSmokes.size(), 1u);
    EXPECT_EQ(ReadBoard(Board())[0], "1........3");
}

TEST_F(CollideTest, AStoneLeavesTheSpiderPieceAndCountsSkulls)
{
    Start({"1SC......3"});
    Land(Glorp(GLORP_STONE), 1, 1);  // offset row: touches (0, 1) and (0, 2)
    // Both neighbours count as groups at the landing, though only the skull will go; the 1 at (0,
    // 0) does not touch the landing cell.
    EXPECT_EQ(model->GetGameStatistics().dropCount, 2);  // the spider piece is frightened too
    EXPECT_EQ(model->GetGameStatistics().skullDropCount, 1);
    app.RunFor(820, 20);
    EXPECT_EQ(ReadBoard(Board())[0], "1.C......3");
    // Only the skull is scored, and it goes although it sits in the top row: a stone removes its
    // neighbours whether or not they are supported.
    EXPECT_EQ(model->GetScore(), DropScore(1));
}

TEST_F(CollideTest, TheStonesShakeDrawsOnlyFromTheEffectSequence)
{
    Start(StoneBoard());
    Random game = *model->GetGameRandom();
    Random effect = *model->GetEffectRandom();
    Act(Glorp(GLORP_STONE), 0, 4);
    EXPECT_EQ(model->GetGameRandom()->GetULong(), game.GetULong());
    // The landing takes 60 floats, all from the effect sequence. The game's sequence must not
    // move, or firing a stone would change the draws that follow in play.
    for (int i = 0; i < 15 * 4; ++i) {
        effect.GetFloat();
    }
    EXPECT_EQ(model->GetEffectRandom()->GetULong(), effect.GetULong());
}

// The cannon waits for the effect: a rowbuilder or stone shot is settled
// only once its finalizers are done.
TEST_F(CollideTest, TheCannonWaitsForTheMagicPiecesEffect)
{
    struct Case {
        signed char kind;
        unsigned int effectMs;
    };
    for (Case c : {Case{GLORP_ROWBUILDER, 400}, Case{GLORP_STONE, 800}}) {
        SCOPED_TRACE(int(c.kind));
        Start({"3333333333", "3333333333"});
        model->BeginGame();
        model->SetCurrentGlorp(Glorp(c.kind));
        model->FireGlorp();
        unsigned int landed = 0;
        // Waits at most 200 frames of 10 ms for the landing. Zero means not landed yet, and the
        // assertion after the loop stops the test if the shot never arrives.
        for (int frame = 0; frame < 200 && landed == 0; ++frame) {
            app.RunFor(10, 10);
            // The landing turns the flying piece into the effect's pieces.
            for (auto it = model->OffboardBegin(); it != model->OffboardEnd(); ++it) {
                // The shot in flight is not board-relative, while the pieces an effect adds are,
                // so the first such piece marks the landing.
                if ((*it)->IsBoardRelative()) {
                    landed = app.GetCurrentTime();
                }
            }
        }
        ASSERT_NE(landed, 0u);
        // The last pass lands exactly on the effect's duration, where the shot must still be
        // unsettled; the further 20 ms let the finalizers run, after which both flags must turn
        // true.
        while (app.GetCurrentTime() < landed + c.effectMs) {
            app.RunFor(10, 10);
            EXPECT_FALSE(model->IsShotSettled());
            EXPECT_FALSE(model->IsCannonEnabled());
        }
        app.RunFor(20, 10);
        EXPECT_TRUE(model->IsShotSettled());
        EXPECT_TRUE(model->IsCannonEnabled());
    }
}

}  // namespace
