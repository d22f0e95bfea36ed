/*
 * Maps the stored submission setting to a mode and carries one finished game to the service.
 * Posting has a fixed order: the local table is written first, then an account is found or made,
 * and only then is the game sent, so the local write never waits on the network.
 */
#include "net/OnlineSubmission.h"

#include <cstdio>

#include "board/GameStatistics.h"
#include "net/GlorpNet.h"
#include "records/HighScoresFile.h"
#include "records/Preference.h"

const char* const SUBMIT_QUESTION_TITLE = "Submit score online?";
const char* const SUBMIT_QUESTION_TEXT = "Would you like to post your high score online?";
const char* const POST_ERROR_TITLE = "Error posting score";
const char* const POST_ERROR_TEXT = "We couldn't post your score online. Try again later.";

OnlineSubmitMode GetOnlineSubmitMode(const Preference& store)
{
    // A stored 5, for example, matches neither constant and ends in asking first.
    int setting = store.GetPreferenceVar(PREF_SCORE_SUBMISSION);
    if (setting == ONLINE_SUBMIT_ALWAYS || setting == ONLINE_SUBMIT_NEVER)
        return OnlineSubmitMode(setting);
    return ONLINE_SUBMIT_ASK_FIRST;
}

bool PostScoreOnline(GlorpNet* net, Preference* store, HighScores* scores, const SString& name,
                     const GameType& type, const GameStatistics& statistics, const SString& folder)
{
    WriteHighScores(scores, folder);
    PlayerData account = store->GetPlayerData();
    // User 0 stands for no account, so a creation that gave {0, 0} is tried again at the next
    // posting.
    if (account.user == 0) {
        account = net->CreateNewAccount();
        store->SetPlayerData(account);
        store->SavePreference();
    }
    if (net->SendGameData(account, name, statistics.score, type.mode, type.difficulty, statistics.gameTime,
                          statistics.glorpsUsed, statistics.magicGlorps, statistics.dropCount,
                          statistics.skullDropCount, statistics.bounceCount, 0, statistics.dropStreak))
        return true;
    std::fprintf(stderr, "Your score was not posted online: %s.\n", net->GetProblem());
    return false;
}
