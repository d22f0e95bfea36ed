/*
 * Runs the turns of several players over a number of rounds, keeping a total for each player and a
 * score for each turn. A turn starts in GenerateBoard, which puts the player's total back into the
 * model, and ends in RecordTurn, which stores the difference. AdvanceLevel moves on to the next
 * turn, and HasNextLevel decides whether the results lead to another turn or close the game.
 */
#include "board/TournamentRules.h"

#include <algorithm>

#include "board/GameModel.h"
#include "board/GameplayScreen.h"
#include "board/GameplayStateArgs.h"

namespace {

const char* const PLAYER_TEXT = "Player";
const char* const ROUND_TEXT = "Round";

}  // namespace

// The counts must stay declared before the vectors, which are sized from them, since members are
// initialised in order of declaration.
TournamentRules::TournamentRules(const GameplayStateArgs* args)
    : SingleGameRules(args),
      m_playerCount(std::min(std::max(int(args->playerCount), 1), MAX_PLAYERS)),
      m_roundCount(std::min(std::max(int(args->roundCount), 1), MAX_ROUNDS)),
      m_roundRandom(0),
      m_totals(size_t(m_playerCount), 0),
      m_roundScores(size_t(m_playerCount), std::vector<int>(size_t(m_roundCount), -1))
{
    UpdateCaption();
}

TournamentRules::~TournamentRules() = default;

void TournamentRules::UpdateCaption()
{
    m_caption = SString(PLAYER_TEXT) + SString(" ") + SString(m_player + 1) + SString(" ") + SString(ROUND_TEXT) +
                SString(" ") + SString(m_round + 1);
}

SString TournamentRules::GetCaption()
{
    return m_caption;
}

int TournamentRules::NextPlayerNumber() const
{
    // With 3 players, index 0 gives 2, and index 2 wraps round to 1.
    return (m_player + 1) % m_playerCount + 1;
}

void TournamentRules::RecordTurn(GameModel* model)
{
    int score = model->GetScore();
    // The model's score includes earlier rounds: a total of 1200 and a score of 1500 make 300 for
    // this round. The total must be overwritten after this, not before.
    m_roundScores[size_t(m_player)][size_t(m_round)] = score - m_totals[size_t(m_player)];
    m_totals[size_t(m_player)] = score;
}

void TournamentRules::OnBonusTallied(Application*, GameModel* model, GameplayScreen* screen)
{
    RecordTurn(model);
    if (!HasNextLevel()) {
        screen->AdvanceLevel();  // no turn left: the game ends as completed
        return;
    }
    screen->ShowTournamentResults(m_totals, m_roundScores, NextPlayerNumber());
}

void TournamentRules::OnGameComplete(Application*, GameModel* model, GameplayScreen* screen, ScoreTable*,
                                     bool completed)
{
    // A completed game had its last turn recorded in OnBonusTallied; recording it again would
    // replace that round's score with 0.
    if (!completed) {
        RecordTurn(model);
        if (HasNextLevel()) {
            screen->ShowTournamentResults(m_totals, m_roundScores, NextPlayerNumber());
            return;
        }
    }
    screen->DisableGameControls();
    screen->ShowTournamentResults(m_totals, m_roundScores, -1);
}

void TournamentRules::OnGameAbort(Application*, GameModel*, GameplayScreen* screen, ScoreTable*)
{
    // The interrupted turn stays unplayed.
    screen->DisableGameControls();
    screen->ShowTournamentResults(m_totals, m_roundScores, -1);
}

void TournamentRules::GenerateBoard(GameModel* model, GlorpBoard* board, Random* random)
{
    // Each round's first turn sets the board and the draws that follow it;
    // the other players of the round replay them.
    if (m_player == 0) {
        // Copied before the base class draws from the generator, so the others start from the same
        // state.
        m_roundRandom = *random;
    } else {
        *random = m_roundRandom;
    }
    model->SetScore(m_totals[size_t(m_player)]);
    SingleGameRules::GenerateBoard(model, board, random);
    UpdateCaption();
}

bool TournamentRules::HasNextLevel()
{
    return m_player + 1 < m_playerCount || m_round + 1 < m_roundCount;
}

void TournamentRules::AdvanceLevel()
{
    if (!HasNextLevel()) {
        return;  // never past the last turn
    }
    // Players advance before rounds: with 2 players, player 1 of round 0 is followed by player 0
    // of round 1.
    ++m_player;
    if (m_player == m_playerCount) {
        m_player = 0;
        ++m_round;
    }
}
