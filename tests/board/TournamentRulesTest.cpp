/*
 * Drives the tournament rules by hand, in place of the game screen, and checks seeding, turn
 * order, score keeping and count limits. A test builds the rules from the shared args and has the
 * fixture make a model for the first turn. It then reports the turn through OnBonusTallied,
 * OnGameComplete or OnGameAbort, and NextTurn moves on to the next model. What the rules told the
 * screen is read back from the lists and counters that the screen object keeps. Where scores
 * matter the turn has to be reported before NextTurn, because that call replaces the model holding
 * the score.
 */
#include <gtest/gtest.h>

#include "board/RulesFixture.h"
#include "board/TournamentRules.h"

namespace {

class TournamentRulesTest : public RulesFixture {
protected:
    // Writes into the fixture's args, so the values stay set for the models made later in the same
    // test.
    RefPtr<TournamentRules> MakeRules(int players, int rounds)
    {
        args.gameMode = MODE_TOURNAMENT;
        args.playerCount = players;
        args.roundCount = rounds;
        return MakeRef<TournamentRules>(&args);
    }

    // The next turn's model, as the screen builds it: seeded with the clock,
    // carrying the score on.
    void NextTurn(TournamentRules* rules, int seed)
    {
        // Advancing comes first, so that the model is made for the new turn. The score passed on
        // is the one of the turn just ended; the rules still have to replace it with the total of
        // the player whose turn begins.
        rules->AdvanceLevel();
        MakeModel(rules, seed, model->GetScore());
    }
};

TEST_F(TournamentRulesTest, EveryPlayerOfARoundGetsTheSameBoardAndPieces)
{
    RefPtr<TournamentRules> rules = MakeRules(3, 2);
    MakeModel(rules.Get(), args.gameNumber);
    std::vector<signed char> firstBoard = BoardKinds(model->GetBoard());
    signed char current = model->GetCurrentGlorp().kind;
    signed char next = model->GetNextGlorp().kind;
    // A copy, because NextTurn replaces the model and its generator. The loop draws from a further
    // copy on each pass: GetULong moves a generator on, so drawing from this one would compare
    // player 3 with the second number instead of the first.
    Random after = *model->GetGameRandom();
    for (int player = 1; player < 3; ++player) {
        NextTurn(rules.Get(), 9000 + player);  // another seed, the same round
        EXPECT_EQ(BoardKinds(model->GetBoard()), firstBoard) << "player " << player;
        EXPECT_EQ(model->GetCurrentGlorp().kind, current);
        EXPECT_EQ(model->GetNextGlorp().kind, next);
        EXPECT_EQ(model->GetGameRandom()->GetULong(), Random(after).GetULong()) << "the draws that follow";
    }
    // The third advance with three players: turn 3 / 3 gives round 1, counted from zero, which
    // captions call Round 2.
    NextTurn(rules.Get(), 777);  // round 2 starts from its own seed
    EXPECT_EQ(rules->GetCurrentRound(), 1);
    EXPECT_NE(BoardKinds(model->GetBoard()), firstBoard);
    std::vector<signed char> secondBoard = BoardKinds(model->GetBoard());
    NextTurn(rules.Get(), 778);
    EXPECT_EQ(BoardKinds(model->GetBoard()), secondBoard);
}

// With two players, turn t belongs to player t % 2 in round t / 2, both from zero. Turn 2 is
// therefore player 0 in round 1, shown as "Player 1 Round 2".
TEST_F(TournamentRulesTest, TurnsRunPlayerByPlayerThenRoundByRound)
{
    RefPtr<TournamentRules> rules = MakeRules(2, 2);
    MakeModel(rules.Get(), 1);
    const char* captions[] = {"Player 1 Round 1", "Player 2 Round 1", "Player 1 Round 2", "Player 2 Round 2"};
    for (int turn = 0; turn < 4; ++turn) {
        EXPECT_EQ(rules->GetCaption(), SString(captions[turn]));
        // True for turns 0 to 2 and false on turn 3, the last of 2 x 2.
        EXPECT_EQ(rules->HasNextLevel(), turn < 3);
        if (turn < 3) {
            NextTurn(rules.Get(), turn + 2);
        }
    }
    rules->AdvanceLevel();  // one advance too many stays at the last turn
    EXPECT_EQ(rules->GetCurrentPlayer(), 1);
    EXPECT_EQ(rules->GetCurrentRound(), 1);
}

TEST_F(TournamentRulesTest, ALostTurnRecordsItsScoreAndTheNextPlayerStartsFromTheirOwnTotal)
{
    RefPtr<TournamentRules> rules = MakeRules(2, 2);
    MakeModel(rules.Get(), 1);
    model->SetScore(1000);
    rules->OnBonusTallied(&app, model.get(), &screen);  // player 1 clears round 1
    ASSERT_EQ(screen.results.size(), 1u);
    // nextPlayer counts from 1, unlike GetCurrentPlayer, which counts from 0.
    EXPECT_EQ(screen.results[0].nextPlayer, 2);
    EXPECT_EQ(screen.results[0].totals, (std::vector<int>{1000, 0}));
    NextTurn(rules.Get(), 2);
    // NextTurn passed 1000 on, so a zero here shows that the rules put player 2's total in its
    // place.
    EXPECT_EQ(model->GetScore(), 0);  // player 2's own total
    model->SetScore(300);
    rules->OnGameComplete(&app, model.get(), &screen, &table, false);
    EXPECT_EQ(screen.results.back().nextPlayer, 1);
    NextTurn(rules.Get(), 3);
    EXPECT_EQ(model->GetScore(), 1000);
    model->SetScore(1500);  // player 1 loses round 2 with 1500
    rules->OnGameComplete(&app, model.get(), &screen, &table, false);
    // The model's score is a running total, while a round's entry is what that round added: 1500 -
    // 1000 = 500.
    EXPECT_EQ(rules->GetRoundScores()[0], (std::vector<int>{1000, 500}));
    EXPECT_EQ(rules->GetTotals()[0], 1500);
    // One turn is still to come, so the controls stay on and play does not go back to the menu.
    EXPECT_EQ(screen.controlsDisabled, 0);
    EXPECT_EQ(screen.results.back().nextPlayer, 2);
    EXPECT_TRUE(screen.scoreEntries.empty());
    EXPECT_EQ(screen.returnedToMenu, 0);
}

TEST_F(TournamentRulesTest, TheLastTurnShowsTheFinalResults)
{
    RefPtr<TournamentRules> rules = MakeRules(2, 1);
    // An active profile is needed for the games-played check below to mean something.
    GlorpProfile* profile = ActivateProfile();
    MakeModel(rules.Get(), 1);
    NextTurn(rules.Get(), 2);
    model->SetScore(700);
    rules->OnBonusTallied(&app, model.get(), &screen);
    EXPECT_EQ(screen.levelAdvances, 1);  // the screen finds no next turn and completes the game
    EXPECT_TRUE(screen.results.empty());
    rules->OnGameComplete(&app, model.get(), &screen, &table, true);
    ASSERT_EQ(screen.results.size(), 1u);
    // A next player of -1 marks the final results.
    EXPECT_EQ(screen.results[0].nextPlayer, -1);
    EXPECT_EQ(screen.results[0].roundScores[1], (std::vector<int>{700}));
    EXPECT_EQ(screen.controlsDisabled, 1);
    EXPECT_EQ(profile->GetGamesPlayed(), 0);  // a tournament counts no games
    EXPECT_TRUE(screen.scoreEntries.empty());
}

// The 400 points on the model are dropped: the round keeps -1, which tells an unplayed round from
// one that scored 0.
TEST_F(TournamentRulesTest, QuittingLeavesTheTurnUnplayed)
{
    RefPtr<TournamentRules> rules = MakeRules(2, 2);
    MakeModel(rules.Get(), 1);
    model->SetScore(400);
    rules->OnGameAbort(&app, model.get(), &screen, &table);
    ASSERT_EQ(screen.results.size(), 1u);
    EXPECT_EQ(screen.results[0].nextPlayer, -1);
    EXPECT_EQ(screen.results[0].roundScores[0], (std::vector<int>{-1, -1}));
    EXPECT_EQ(screen.controlsDisabled, 1);
}

struct CountCase {
    int players, rounds;
    int expectedPlayers, expectedRounds;
};

TEST_F(TournamentRulesTest, PlayerAndRoundCountsAreBroughtIntoRange)
{
    // Players are held to 1 to 8 and rounds to 1 to 4. The pair of 1 << 30 would overflow an int
    // if multiplied before being limited.
    const CountCase cases[] = {
        {2, 1, 2, 1}, {8, 4, 8, 4}, {0, 0, 1, 1}, {-3, -3, 1, 1}, {1 << 30, 1 << 30, 8, 4},
    };
    for (const CountCase& c : cases) {
        RefPtr<TournamentRules> rules = MakeRules(c.players, c.rounds);
        EXPECT_EQ(rules->GetTotals().size(), size_t(c.expectedPlayers)) << c.players;
        // Stops the test on a wrong size, since the next line indexes the first player.
        ASSERT_EQ(rules->GetRoundScores().size(), size_t(c.expectedPlayers));
        EXPECT_EQ(rules->GetRoundScores()[0].size(), size_t(c.expectedRounds)) << c.rounds;
        MakeModel(rules.Get(), 1);
        rules->OnBonusTallied(&app, model.get(), &screen);  // no division by zero for one player
    }
}

}  // namespace
