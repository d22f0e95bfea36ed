#pragma once

// The tournament: players take turns, round after round, each player of a
// round on the same starting board with the same random draws as the others,
// with running totals and a results table between turns. It never shows
// the high-score entry and counts no games on the profiles.

#include <vector>

#include "board/SingleGameRules.h"
#include "util/Random.h"

class TournamentRules final : public SingleGameRules {
public:
    // Player counts and round counts are brought into 1 to 8 and 1 to 4.
    explicit TournamentRules(const GameplayStateArgs* args);

    // "Player", the player's number, "Round" and the round's number.
    SString GetCaption() override;
    void OnBonusTallied(Application* application, GameModel* model, GameplayScreen* screen) override;
    void OnGameComplete(Application* application, GameModel* model, GameplayScreen* screen, ScoreTable* table,
                        bool completed) override;
    void OnGameAbort(Application* application, GameModel* model, GameplayScreen* screen,
                     ScoreTable* table) override;
    void GenerateBoard(GameModel* model, GlorpBoard* board, Random* random) override;
    bool HasNextLevel() override;
    void AdvanceLevel() override;

    int GetCurrentPlayer() const { return m_player; }  // 0-based
    int GetCurrentRound() const { return m_round; }    // 0-based
    const std::vector<int>& GetTotals() const { return m_totals; }
    const std::vector<std::vector<int>>& GetRoundScores() const { return m_roundScores; }

    static constexpr int MAX_PLAYERS = 8;
    static constexpr int MAX_ROUNDS = 4;

private:
    ~TournamentRules() override;

    void UpdateCaption();
    void RecordTurn(GameModel* model);
    // 1-based.
    int NextPlayerNumber() const;

    int m_player = 0;
    int m_round = 0;
    int m_playerCount;
    int m_roundCount;
    SString m_caption;
    Random m_roundRandom;  // the game random as the round's first turn began
    std::vector<int> m_totals;
    std::vector<std::vector<int>> m_roundScores;  // by player, then round; -1 not played
};
