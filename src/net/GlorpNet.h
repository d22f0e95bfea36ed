#pragma once

// The score-service client: a fresh challenge before every post, the
// account request, and the game submission. One client serves one
// submission; all its requests together stay within the submission budget,
// so the game never stands still for long whatever the service does.

#include <chrono>

#include "net/HttpFailure.h"
#include "net/HttpHost.h"
#include "records/GameType.h"
#include "records/PlayerData.h"
#include "util/RefCounter.h"
#include "util/SString.h"

class HttpResponse;

class GlorpNet : public RefCounter {
public:
    static const int SUBMISSION_BUDGET_MS = 8000;

    // The service of GetScoreServiceHost().
    GlorpNet();
    GlorpNet(const HttpHost& service, int budgetMs = SUBMISSION_BUDGET_MS);

    // The answer to a new challenge; empty when none came (no reply, not
    // 2xx, or a body that does not start with four numbers).
    SString GetNewChallenge();
    // A new account from a 2xx reply ("user pass"); a number that does not
    // read stays 0, so any failure gives {0, 0}. Posts even when the
    // challenge failed, with an empty answer.
    PlayerData CreateNewAccount();
    // True when the service took the game: a 2xx reply whose body is not
    // "ERROR". Nothing is posted when the challenge fails.
    bool SendGameData(const PlayerData& account, const SString& name, int score, GameMode mode,
                      DifficultyMode difficulty, int gameTime, int glorpsUsed, int magicGlorps, int dropCount,
                      int skullDropCount, int bounceCount, int gameStreak, int dropStreak);

    // Why the last request that failed did, in the player's words ("the
    // score service did not answer in time"); null while none has.
    const char* GetProblem() const { return m_problem; }

private:
    ~GlorpNet() override = default;

    // The service with its request time cut to what is left of the budget;
    // false once the budget is spent.
    bool NextRequestHost(HttpHost* host);
    // Keeps the problem of a reply that is no success: none came (for the
    // failure), or the service said no.
    void NoteFailedReply(const HttpResponse* reply, HttpFailure failure);

    HttpHost m_service;
    std::chrono::steady_clock::time_point m_budgetEnd;
    const char* m_problem = nullptr;
};
