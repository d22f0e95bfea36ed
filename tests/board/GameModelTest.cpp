/*
 * Runs a complete game model on fake rules, a fake screen and a test-driven clock, from the first
 * random draws through launch, landing, danger and mulligan to the end of the game. A test sets
 * rules and settings first, then calls MakeModel, which fills the board and draws the first
 * pieces, and then BeginGame where the cannon has to work. A launched piece stays in flight until
 * the test moves time on, mostly through RunUntilSettled. Results are read from the model and its
 * board, and from what the rules and the screen counted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "board/BoardInvariant.h"
#include "board/BoardLayout.h"
#include "board/GlorpRemover.h"
#include "board/ModelFixture.h"
#include "board/RandomBoard.h"
#include "board/Scoring.h"
#include "util/MathConstants.h"
#include "util/Random.h"

namespace {

using GameModelTest = ModelFixture;

TEST_F(GameModelTest, TheSameGameNumberReplaysTheBoardAndThePieces)
{
    // A frequency of 1500 in 10000 makes about 6 of the 40 pieces magic, so the replay covers
    // magic and normal draws alike.
    screen.settings[SETTING_MAGIC_FREQUENCY] = 1500;
    MakeModel(4242);
    std::vector<std::string> board = ReadBoard(Board());
    Glorp current = model->GetCurrentGlorp();
    Glorp next = model->GetNextGlorp();
    std::vector<int> supply;
    for (int i = 0; i < 40; ++i) {
        supply.push_back(model->GenerateGlorp(true).kind);
    }

    MakeModel(4242);
    EXPECT_EQ(ReadBoard(Board()), board);
    EXPECT_EQ(model->GetCurrentGlorp().kind, current.kind);
    EXPECT_EQ(model->GetNextGlorp().kind, next.kind);
    // Before the first launch the transition piece is the same as the waiting piece.
    EXPECT_EQ(model->GetTransitionGlorp().kind, next.kind);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(model->GenerateGlorp(true).kind, supply[i]) << "piece " << i;
    }

    // Another number has to give another board; otherwise the matches above would also hold for a
    // board that ignores the number.
    MakeModel(4243);
    EXPECT_NE(ReadBoard(Board()), board);
}

// The draws in the order a replay depends on: the board first, then the
// cannon's piece and the waiting piece, each a magic roll and a kind.
TEST_F(GameModelTest, TheGameRandomIsDrawnInTheFixedOrder)
{
    // Frequency 0 rules out magic pieces but does not skip their roll, so the replay has to draw
    // that number for each piece as well.
    screen.settings[SETTING_MAGIC_FREQUENCY] = 0;
    MakeModel(99);
    Random replay(99);
    FakeApplication otherApp;
    GlorpBoard reference(&otherApp, rules->rows, rules->cols);
    // The same generator call on an equally seeded Random gives the same board only if the model
    // drew nothing before it.
    GenerateRandomBoard(&reference, &replay, rules->startRows, rules->skulls);
    EXPECT_EQ(ReadBoard(&reference), ReadBoard(Board()));
    int present = reference.GetNumTypesLeft();
    // The kinds on the board in ascending order. A piece's draw is an index into this list: with
    // 2, 5 and 7 left, a draw of 1 means kind 5.
    std::vector<int> kinds;
    for (int kind = 1; kind <= 7; ++kind) {
        if (reference.GetGlorpsLeft(static_cast<signed char>(kind)) > 0) {
            kinds.push_back(kind);
        }
    }
    for (Glorp piece : {model->GetCurrentGlorp(), model->GetNextGlorp()}) {
        EXPECT_LT(replay.GetUInt(10000), 10000u);  // the magic roll, below frequency 0 never
        EXPECT_EQ(piece.kind, kinds[replay.GetUInt(unsigned(present))]);
    }
    // The next numbers agree only if the model has drawn exactly as often as the replay. One extra
    // draw while the model is made would shift every later piece of a known game number.
    EXPECT_EQ(model->GetGameRandom()->GetULong(), replay.GetULong());
}

TEST_F(GameModelTest, PiecesComeOnlyInKindsStillOnTheBoard)
{
    // Of these five pieces only the 2 and the 5 are normal kinds, so only they may be drawn.
    rules->generate = [](GameModel*, GlorpBoard* board, Random*) { FillBoard(board, {"2.5.S.9.A."}); };
    MakeModel();
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        seen.insert(model->GenerateGlorp(false).kind);
    }
    EXPECT_EQ(seen, (std::set<int>{2, 5}));

    // With nothing but skulls left there is no normal kind to choose from, and the draw falls back
    // to all seven.
    rules->generate = [](GameModel*, GlorpBoard* board, Random*) { FillBoard(board, {"SSS"}); };
    MakeModel();
    seen.clear();
    for (int i = 0; i < 400; ++i) {
        seen.insert(model->GenerateGlorp(false).kind);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
}

struct MagicCase {
    int frequency;
    bool allowMagic;
    int minMagic;  // of 2000 pieces
    int maxMagic;
};

TEST_F(GameModelTest, MagicPiecesComeAtTheSetFrequency)
{
    // The roll is below 10000, so frequency 10000 makes every piece magic, unless the caller
    // forbids magic. 2500 is a quarter, about 500 of 2000 pieces; the range of 400 to 600 leaves
    // room for chance.
    const MagicCase cases[] = {
        {0, true, 0, 0}, {10000, true, 2000, 2000}, {10000, false, 0, 0}, {2500, true, 400, 600},
    };
    for (const MagicCase& c : cases) {
        screen.settings[SETTING_MAGIC_FREQUENCY] = c.frequency;
        MakeModel(5);
        int magic = 0;
        std::set<int> magicKinds;
        for (int i = 0; i < 2000; ++i) {
            Glorp piece = model->GenerateGlorp(c.allowMagic);
            EXPECT_TRUE(piece.IsNormal() || piece.IsMagic());
            if (piece.IsMagic()) {
                ++magic;
                magicKinds.insert(piece.kind);
            }
        }
        EXPECT_GE(magic, c.minMagic) << "frequency " << c.frequency;
        EXPECT_LE(magic, c.maxMagic) << "frequency " << c.frequency;
        // Too few magic pieces could miss a kind by chance, and the cases without magic have no
        // kinds to compare.
        if (magic > 100) {
            EXPECT_EQ(magicKinds, (std::set<int>{GLORP_ROWBUILDER, GLORP_STONE, GLORP_WILDCARD}));
        }
    }
}

TEST_F(GameModelTest, DangerPastItsMaximumPushesTheBoardDown)
{
    // The fake rules answer a full meter with StandardPushDown unless addRows is set, which is
    // where the push level and the drill sound below come from.
    rules->dangerSteps = 3;
    MakeModel();
    model->AddDanger(3);
    EXPECT_EQ(model->GetDangerLevel(), 3);  // exactly full does not trigger
    EXPECT_EQ(rules->dangerFull, 0);
    // 3 + 0.5 exceeds the maximum of 3, so the board is pushed once.
    model->AddDanger(0.5f);
    EXPECT_EQ(model->GetDangerLevel(), 0);  // the excess is dropped
    EXPECT_EQ(rules->dangerFull, 1);
    EXPECT_EQ(Board()->GetPushLevel(), 1);
    EXPECT_EQ(screen.CountSounds(SOUND_DRILL_PRESS), 1);
    model->AddDanger(-10);
    EXPECT_EQ(model->GetDangerLevel(), 0);  // never below 0
}

TEST_F(GameModelTest, APushIntoTheSpareRowsEndsTheGameOnce)
{
    // With a maximum of 0, each added step of danger overflows the meter and pushes the board down
    // by one row.
    rules->dangerSteps = 0;
    rules->rows = 6;
    rules->startRows = 3;
    MakeModel();
    model->BeginGame();
    for (int push = 0; push < 3; ++push) {
        model->AddDanger(1);
    }
    EXPECT_FALSE(model->IsGameOver());  // lowest row 2 + push 3 < 6
    // The fourth push takes the lowest row to 2 + 4 = 6, the number of rows, and that ends the
    // game.
    model->AddDanger(1);
    EXPECT_TRUE(Board()->IsTooLow());
    EXPECT_TRUE(model->IsGameOver());
    EXPECT_FALSE(model->IsCannonEnabled());
    EXPECT_EQ(rules->gameOvers, 1);
    EXPECT_EQ(screen.CountSounds(SOUND_WE_DIED), 1);
    // The game is already over, so a second call must not reach the rules again.
    model->GameOver();
    EXPECT_EQ(rules->gameOvers, 1);
}

TEST_F(GameModelTest, TheCannonTurnsWithinItsStops)
{
    MakeModel();
    EXPECT_FLOAT_EQ(model->GetCannonAngle(), 1.5f * PI);
    // 1.5 PI lies halfway between the stops, which sit 0.1 inside PI and 2 PI. Adding 10 gives
    // about 14.7, which is cut to about 6.18; taking 10 off again gives about -3.8, which is cut
    // to about 3.24.
    model->AddCannonAngle(10);
    EXPECT_FLOAT_EQ(model->GetCannonAngle(), 2 * PI - 0.1f);
    model->AddCannonAngle(-10);
    EXPECT_FLOAT_EQ(model->GetCannonAngle(), PI + 0.1f);
}

TEST_F(GameModelTest, ALaunchNeedsAnEnabledCannonWithAPiece)
{
    MakeModel();
    // The cannon is not enabled before BeginGame, so both calls are ignored, without a sound or a
    // counted piece.
    model->PrepareFireGlorp();
    model->FireGlorp();
    EXPECT_FALSE(model->IsBarrelLoaded());
    EXPECT_EQ(model->GetGlorpsUsed(), 0);
    EXPECT_EQ(OffboardCount(), 0);

    model->BeginGame();
    EXPECT_EQ(rules->begun, 1);
    model->PrepareFireGlorp();
    EXPECT_TRUE(model->IsBarrelLoaded());
    EXPECT_EQ(screen.CountSounds(SOUND_CANNON_PREFIRE), 1);
}

TEST_F(GameModelTest, ALaunchMovesThePiecesOnAndTheLandingReadiesTheCannon)
{
    // The recoil takes 200 units of time, so at time 100 a last shot assumed at 0 would read as
    // half done.
    app.SetTime(100);
    MakeModel();
    // A model made in the program's first moments shows no recoil before its first shot.
    EXPECT_EQ(model->GetCannonFireProgress(), 0);
    model->BeginGame();
    Glorp current = model->GetCurrentGlorp();
    Glorp next = model->GetNextGlorp();
    int piecesBefore = Board()->GetGlorpsLeft();
    model->FireGlorp();
    // The launch empties the cannon at once. The waiting piece lives on as the transition piece
    // and becomes the current one only when the shot has landed.
    EXPECT_TRUE(model->GetCurrentGlorp().IsEmpty());
    EXPECT_EQ(model->GetTransitionGlorp().kind, next.kind);
    EXPECT_FALSE(model->IsCannonEnabled());
    EXPECT_FALSE(model->IsShotSettled());
    EXPECT_EQ(model->GetGlorpsUsed(), 1);
    EXPECT_EQ(model->GetGameStatistics().glorpsUsed, 1);
    EXPECT_EQ(screen.CountSounds(SOUND_CANNON_FIRE), 1);
    ASSERT_EQ(OffboardCount(), 1);
    EXPECT_EQ((*model->OffboardBegin())->GetGlorp().kind, current.kind);

    app.AdvanceTime(100);
    EXPECT_FLOAT_EQ(model->GetCannonFireProgress(), 0.5f);
    RunUntilSettled();
    EXPECT_EQ(model->GetCannonFireProgress(), 0);
    // The first shot of this game clears nothing, so the board grows by the launched piece. A
    // change to the default game or to the draw order can break this line and the danger level
    // below.
    EXPECT_EQ(Board()->GetGlorpsLeft(), piecesBefore + 1);
    EXPECT_EQ(OffboardCount(), 0);
    EXPECT_TRUE(model->IsCannonEnabled());
    EXPECT_EQ(model->GetCurrentGlorp().kind, next.kind);
    EXPECT_TRUE(model->GetTransitionGlorp().IsEmpty());
    // A landing that clears nothing costs one step of danger.
    EXPECT_EQ(model->GetDangerLevel(), 1);
    EXPECT_TRUE(BoardInvariantsHold(Board()));
}

TEST_F(GameModelTest, AMagicPieceStillEndsItsShot)
{
    screen.settings[SETTING_MAGIC_FREQUENCY] = 10000;
    MakeModel();
    model->BeginGame();
    ASSERT_TRUE(model->GetCurrentGlorp().IsMagic());
    model->FireGlorp();
    EXPECT_EQ(model->GetGameStatistics().magicGlorps, 1);
    RunUntilSettled();
    // If a magic piece did not report its end, the shot would stay open and the cannon would
    // remain disabled for good.
    EXPECT_TRUE(model->IsShotSettled());
    EXPECT_TRUE(model->IsCannonEnabled());
}

TEST_F(GameModelTest, AMulliganBeforeAnyLandedLaunchDoesNothing)
{
    MakeModel();
    model->BeginGame();
    // No launch has landed, so there is no earlier state to return to. The cheesy flag shows
    // whether a mulligan took effect, and it must stay clear.
    model->TakeMulligan();
    EXPECT_FALSE(model->IsScoreCheesy());
    model->FireGlorp();
    model->TakeMulligan();  // the shot is still in flight
    EXPECT_FALSE(model->IsScoreCheesy());
}

TEST_F(GameModelTest, AMulliganRestoresTheBoardAndBringsTheSamePiecesAgain)
{
    // The second argument is the starting score, which the mulligan has to bring back.
    MakeModel(31, 50);
    model->BeginGame();
    std::vector<std::string> board = ReadBoard(Board());
    Glorp current = model->GetCurrentGlorp();
    Glorp next = model->GetNextGlorp();
    model->FireGlorp();
    // The launch has just drawn this new waiting piece; it is kept to compare with the draw after
    // the mulligan.
    Glorp drawnAfterLaunch = model->GetNextGlorp();
    RunUntilSettled();
    // Raises the score from 50 to 70, so that its return to 50 can be seen.
    model->AddScore(20);
    ASSERT_NE(ReadBoard(Board()), board);

    model->TakeMulligan();
    EXPECT_EQ(ReadBoard(Board()), board);
    EXPECT_EQ(model->GetCurrentGlorp().kind, current.kind);
    EXPECT_EQ(model->GetNextGlorp().kind, next.kind);
    EXPECT_EQ(model->GetDangerLevel(), 0);
    EXPECT_EQ(model->GetScore(), 50);
    EXPECT_TRUE(model->IsScoreCheesy());
    EXPECT_EQ(model->GetGlorpsUsed(), 1);  // the launch still counts
    EXPECT_EQ(model->GetGameStatistics().glorpsUsed, 1);
    EXPECT_TRUE(BoardInvariantsHold(Board()));

    model->FireGlorp();
    // The repeated launch must draw the same piece as before: a mulligan gives a new aim, not new
    // luck.
    EXPECT_EQ(model->GetNextGlorp().kind, drawnAfterLaunch.kind);
}

TEST_F(GameModelTest, AMulliganAfterATopRowTurnsEveryRowBack)
{
    rules->addRows = true;
    rules->dangerSteps = 0;  // the landing's step of danger adds a row
    MakeModel(8);
    model->BeginGame();
    std::vector<std::string> board = ReadBoard(Board());
    // A new top row shifts every row's offset flag down by one index. Restoring the pieces alone
    // would leave them on rows with the wrong offset.
    std::vector<bool> offsets;
    for (int row = 0; row < Board()->GetOccupiableRowCount(); ++row) {
        offsets.push_back(Board()->IsRowOffset(row));
    }
    // The level at launch is 1 and is set to 0 before the mulligan, so the 1 read afterwards can
    // only come from the saved state.
    Board()->SetPushLevel(1);
    model->FireGlorp();
    RunUntilSettled();
    ASSERT_EQ(rules->dangerFull, 1);
    ASSERT_NE(Board()->IsRowOffset(0), offsets[0]);

    Board()->SetPushLevel(0);
    model->TakeMulligan();
    EXPECT_EQ(ReadBoard(Board()), board);
    EXPECT_EQ(Board()->GetPushLevel(), 1);
    for (int row = 0; row < Board()->GetOccupiableRowCount(); ++row) {
        EXPECT_EQ(Board()->IsRowOffset(row), offsets[row]) << "row " << row;
    }
    EXPECT_TRUE(BoardInvariantsHold(Board()));
}

TEST_F(GameModelTest, DestroyingTheModelStopsEverythingItStarted)
{
    // Without this the screen returns null for puffs, and the clear effect would have no particle
    // effect to stop.
    screen.makePuffs = true;
    MakeModel();
    model->BeginGame();
    model->FireGlorp();
    model->AddClearEffectGlorp(Glorp(3), Vec3(100, 100, 0));
    model->AddFallEffectGlorp(Glorp(4), Vec3(200, 100, 0));
    app.AdvanceTime(16);
    app.RunUpdates();
    // Makes sure something is registered; otherwise the empty list after the reset would prove
    // nothing.
    ASSERT_FALSE(app.GetStacks().GetUpdateHandlers().empty());
    // Destroying the model has to take its shot, its effects and its own handlers off the
    // application, which would otherwise call into freed memory on the next update.
    model.reset();
    EXPECT_TRUE(app.GetStacks().GetUpdateHandlers().empty());
    app.AdvanceTime(1000);
    app.RunUpdates();  // nothing left to touch the deleted model
}

TEST_F(GameModelTest, LeftoverSkullsAreClearedAndTheBoardIsWon)
{
    // Two skulls side by side, one alone, and a 1 that keeps the board from being won until it is
    // removed.
    rules->generate = [](GameModel*, GlorpBoard* board, Random*) { FillBoard(board, {"SS..S.", "1"}); };
    MakeModel();
    // Taking the piece off the board directly scores nothing; only FinalizeCollision notices that
    // nothing but skulls remains.
    Board()->RemoveGlorp(1, 0);
    model->FinalizeCollision();
    EXPECT_EQ(Board()->GetGlorpsLeft(), 0);
    // The pair and the single skull are scored as two groups, not as one clear of three.
    EXPECT_EQ(model->GetScore(), ClearScore(2) + ClearScore(1));
    EXPECT_EQ(model->GetGameStatistics().score, model->GetScore());
    EXPECT_EQ(OffboardCount(), 3);  // each skull plays its clear effect
    EXPECT_EQ(screen.boardCleared, 1);
    EXPECT_FALSE(model->IsCannonEnabled());
}

TEST_F(GameModelTest, TheGongSoundsWhenAKindIsGoneEverywhere)
{
    rules->generate = [](GameModel*, GlorpBoard* board, Random*) { FillBoard(board, {"1"}); };
    screen.settings[SETTING_GONG] = 1;
    MakeModel();
    // Current and next are replaced below while the transition piece stays 1, so the three waiting
    // places hold three different kinds.
    ASSERT_EQ(model->GetTransitionGlorp().kind, 1);  // the only kind there is
    model->SetCurrentGlorp(Glorp(2));
    model->SetNextGlorp(Glorp(3));
    model->CheckAndPlayGong(1);
    EXPECT_EQ(screen.CountSounds(SOUND_GONG), 0);  // still on the board
    // With the board empty, only the waiting pieces can still hold the gong back.
    Board()->RemoveGlorp(0, 0);
    for (signed char waiting : {1, 2, 3}) {
        model->CheckAndPlayGong(waiting);
        EXPECT_EQ(screen.CountSounds(SOUND_GONG), 0) << "kind " << int(waiting) << " is still to come";
    }
    model->CheckAndPlayGong(5);
    EXPECT_EQ(screen.CountSounds(SOUND_GONG), 1);
    screen.settings[SETTING_GONG] = 0;
    model->CheckAndPlayGong(5);
    EXPECT_EQ(screen.CountSounds(SOUND_GONG), 1);
    screen.settings[SETTING_GONG] = 2;  // any value but 0 is on
    model->CheckAndPlayGong(5);
    EXPECT_EQ(screen.CountSounds(SOUND_GONG), 2);
}

TEST_F(GameModelTest, StatisticsStartFromTheGameType)
{
    // Has to be set before MakeModel, because the statistics take mode and difficulty when the
    // model is made.
    screen.gameType = GameType(PLAYER_SINGLE, MODE_JOURNEY, DIFF_HARD);
    MakeModel();
    EXPECT_EQ(model->GetGameStatistics().mode, MODE_JOURNEY);
    EXPECT_EQ(model->GetGameStatistics().diff, DIFF_HARD);
    EXPECT_EQ(model->GetGameStatistics().score, 0);
    // The fake rules allow 40 pieces and none has been launched, so all 40 count for the bonus.
    EXPECT_EQ(model->GetGlorpUseBonus(), GlorpUseBonus(40));
}

TEST(ScoringTest, ScoresFollowTheirFormulasUpToTheCaps)
{
    // A clear of n pieces scores n * n + 1, up to 10000: 99 gives 9802, and 100 would give 10001
    // but is capped.
    EXPECT_EQ(ClearScore(3), 10);
    EXPECT_EQ(ClearScore(4), 17);
    EXPECT_EQ(ClearScore(99), 9802);
    EXPECT_EQ(ClearScore(100), 10000);
    EXPECT_EQ(DropScore(1), 10);
    EXPECT_EQ(DropScore(2), 40);
    // A drop of n pieces scores 10 * n * n under the same cap: 31 gives 9610, and 32 would give
    // 10240.
    EXPECT_EQ(DropScore(31), 9610);
    EXPECT_EQ(DropScore(32), 10000);
    // 10 * 100000 * 100000 does not fit into 32 bits, so the cap has to hold without an overflow
    // on the way.
    EXPECT_EQ(DropScore(100000), 10000);
    // The result is negative because dropped pieces lower the danger meter.
    EXPECT_EQ(DropDanger(5), -10);
    EXPECT_EQ(GlorpUseBonus(0), 100);
    EXPECT_EQ(GlorpUseBonus(3), 300);
}

}  // namespace
