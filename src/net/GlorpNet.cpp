/*
 * Talks to the score service in pairs of requests: GetNewChallenge fetches numbers and turns them
 * into an answer, and the account or game post that follows sends the answer as a form field.
 * Before each request NextRequestHost gives out a copy of the service whose time limit fits the
 * budget left. A request that fails leaves its reason in m_problem, and a later success does not
 * clear it.
 */
#include "net/GlorpNet.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <list>

#include "net/HttpClient.h"
#include "net/HttpResponse.h"
#include "net/ScoreRules.h"
#include "net/ScoreService.h"
#include "util/RefPtr.h"

namespace {

const std::list<HttpParam> NONE;

const char* const UNREACHABLE = "the score service could not be reached";
const char* const TOO_SLOW = "the score service did not answer in time";
const char* const BAD_REPLY = "the score service's answer could not be read";
const char* const REFUSED = "the score service did not take it";

// Reads up to `count` signed 32-bit decimal numbers from the start of
// `text`, each after optional white space, as "%d" would but with the range
// checked; returns how many were read before the first that was not.
int ReadNumbers(const SString& text, int count, int32_t* numbers)
{
    const char* at = text.GetText();
    for (int i = 0; i < count; ++i) {
        while (isspace(static_cast<unsigned char>(*at)))
            ++at;
        char* end = nullptr;
        // strtoll sets errno on overflow but never clears it, so an old ERANGE would reject a good
        // number.
        errno = 0;
        long long value = strtoll(at, &end, 10);
        // Entries from the failing one on keep what the caller put there. "12 x" with a count of 2
        // stores 12 and returns 1; 2147483648 fits a long long but is turned down as too big for
        // 32 bits.
        if (end == at || errno == ERANGE || value < INT32_MIN || value > INT32_MAX)
            return i;
        numbers[i] = int32_t(value);
        at = end;
    }
    return count;
}

bool Succeeded(const RefPtr<HttpResponse>& reply)
{
    return reply.Get() && reply->Succeeded();
}

}  // namespace

GlorpNet::GlorpNet() : GlorpNet(GetScoreServiceHost()) {}

// The end of the budget is fixed here, so time that passes between requests counts too. The steady
// clock keeps changes to the system time from moving it.
GlorpNet::GlorpNet(const HttpHost& service, int budgetMs)
    : m_service(service), m_budgetEnd(std::chrono::steady_clock::now() + std::chrono::milliseconds(budgetMs))
{
}

bool GlorpNet::NextRequestHost(HttpHost* host)
{
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_budgetEnd - std::chrono::steady_clock::now());
    // The cast drops fractions, so less than a whole millisecond counts as spent.
    if (left.count() <= 0) {
        m_problem = TOO_SLOW;
        return false;
    }
    *host = m_service;
    // The limit is only ever lowered: with a budget of 8000 ms and a total of 4000, a request
    // begun after 5000 ms gets 3000.
    if (left.count() < host->limits.totalMs)
        host->limits.totalMs = int(left.count());
    return true;
}

void GlorpNet::NoteFailedReply(const HttpResponse* reply, HttpFailure failure)
{
    // A reply that did arrive counts as a refusal whatever its status, so a 404 gives REFUSED and
    // `failure` matters only without a reply.
    switch (reply != nullptr ? HttpFailure::NONE : failure) {
    case HttpFailure::UNREACHABLE:
        m_problem = UNREACHABLE;
        break;
    case HttpFailure::TOO_SLOW:
        m_problem = TOO_SLOW;
        break;
    case HttpFailure::BAD_REPLY:
        m_problem = BAD_REPLY;
        break;
    case HttpFailure::NONE:
        m_problem = REFUSED;
        break;
    }
}

SString GlorpNet::GetNewChallenge()
{
    // HttpHost has no default constructor, so this copy just gives NextRequestHost something to
    // overwrite.
    HttpHost host = m_service;
    if (!NextRequestHost(&host))
        return SString::blank;
    RefPtr<HttpResponse> reply;
    HttpFailure failure = HttpFailure::NONE;
    reply.Own(HttpGet(host, CHALLENGE_RESOURCE, NONE, NONE, &failure));
    int32_t challenge[CHALLENGE_NUMBERS];
    if (!Succeeded(reply)) {
        NoteFailedReply(reply.Get(), failure);
        return SString::blank;
    }
    // With fewer numbers part of the array would be unset, so no answer is computed. Text after
    // the last number is ignored.
    if (ReadNumbers(reply->GetData(), CHALLENGE_NUMBERS, challenge) != CHALLENGE_NUMBERS) {
        m_problem = BAD_REPLY;
        return SString::blank;
    }
    return ComputeChallengeAnswer(GetScoreServiceKey(), challenge);
}

PlayerData GlorpNet::CreateNewAccount()
{
    std::list<HttpParam> form;
    form.push_back(HttpParam("chalcode", GetNewChallenge()));
    PlayerData account;
    HttpHost host = m_service;
    // A failed challenge does not end the call, but a budget it has used up does, and then nothing
    // is posted.
    if (!NextRequestHost(&host))
        return account;
    RefPtr<HttpResponse> reply;
    HttpFailure failure = HttpFailure::NONE;
    reply.Own(HttpPostFormData(host, NEWPLAYER_RESOURCE, form, NONE, NONE, &failure));
    if (!Succeeded(reply)) {
        NoteFailedReply(reply.Get(), failure);
        return account;
    }
    // Zeroed because ReadNumbers leaves unread entries untouched: a body of "17" gives user 17 and
    // pass 0.
    int32_t numbers[2] = {0, 0};
    ReadNumbers(reply->GetData(), 2, numbers);
    account.user = numbers[0];
    account.pass = numbers[1];
    return account;
}

bool GlorpNet::SendGameData(const PlayerData& account, const SString& name, int score, GameMode mode,
                            DifficultyMode difficulty, int gameTime, int glorpsUsed, int magicGlorps, int dropCount,
                            int skullDropCount, int bounceCount, int gameStreak, int dropStreak)
{
    // Names and values are matched by index, so both arrays must keep the same order.
    static const char* const VALUE_FIELDS[GAME_VALUES] = {
        "score",     "mode",           "diff",        "gameTime",   "glorpsUsed", "magicGlorps",
        "dropCount", "skullDropCount", "bounceCount", "gameStreak", "dropStreak",
    };
    const int32_t values[GAME_VALUES] = {
        score,     int32_t(mode),  int32_t(difficulty), gameTime,   glorpsUsed, magicGlorps,
        dropCount, skullDropCount, bounceCount,         gameStreak, dropStreak,
    };
    // The account's pass goes into this check value, and the form's "pass" field carries the check
    // instead of the pass itself.
    int32_t check = ComputeCheckValue(GetScoreServiceKey(), name, values, account.pass);

    SString answer = GetNewChallenge();
    if (answer.IsEmpty())
        return false;
    std::list<HttpParam> form;
    form.push_back(HttpParam("chalcode", answer));
    form.push_back(HttpParam("user", SString(int(account.user))));
    form.push_back(HttpParam("pass", SString(int(check))));
    form.push_back(HttpParam("name", name));
    for (int i = 0; i < GAME_VALUES; ++i)
        form.push_back(HttpParam(VALUE_FIELDS[i], SString(int(values[i]))));

    HttpHost host = m_service;
    if (!NextRequestHost(&host))
        return false;
    RefPtr<HttpResponse> reply;
    HttpFailure failure = HttpFailure::NONE;
    reply.Own(HttpPostFormData(host, SENDGAME_RESOURCE, form, NONE, NONE, &failure));
    // An "ERROR" body comes with a reply present, so it too is noted as REFUSED.
    if (!Succeeded(reply) || reply->GetData() == "ERROR") {
        NoteFailedReply(reply.Get(), failure);
        return false;
    }
    return true;
}
