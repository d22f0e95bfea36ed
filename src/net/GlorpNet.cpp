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
        errno = 0;
        long long value = strtoll(at, &end, 10);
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

GlorpNet::GlorpNet(const HttpHost& service, int budgetMs)
    : m_service(service), m_budgetEnd(std::chrono::steady_clock::now() + std::chrono::milliseconds(budgetMs))
{
}

bool GlorpNet::NextRequestHost(HttpHost* host) const
{
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_budgetEnd - std::chrono::steady_clock::now());
    if (left.count() <= 0)
        return false;
    *host = m_service;
    if (left.count() < host->limits.totalMs)
        host->limits.totalMs = int(left.count());
    return true;
}

SString GlorpNet::GetNewChallenge()
{
    HttpHost host = m_service;
    if (!NextRequestHost(&host))
        return SString::blank;
    RefPtr<HttpResponse> reply;
    reply.Own(HttpGet(host, CHALLENGE_RESOURCE, NONE, NONE));
    int32_t challenge[CHALLENGE_NUMBERS];
    if (!Succeeded(reply) || ReadNumbers(reply->GetData(), CHALLENGE_NUMBERS, challenge) != CHALLENGE_NUMBERS)
        return SString::blank;
    return ComputeChallengeAnswer(GetScoreServiceKey(), challenge);
}

PlayerData GlorpNet::CreateNewAccount()
{
    std::list<HttpParam> form;
    form.push_back(HttpParam("chalcode", GetNewChallenge()));
    PlayerData account;
    HttpHost host = m_service;
    if (!NextRequestHost(&host))
        return account;
    RefPtr<HttpResponse> reply;
    reply.Own(HttpPostFormData(host, NEWPLAYER_RESOURCE, form, NONE, NONE));
    if (Succeeded(reply)) {
        int32_t numbers[2] = {0, 0};
        ReadNumbers(reply->GetData(), 2, numbers);
        account.user = numbers[0];
        account.pass = numbers[1];
    }
    return account;
}

bool GlorpNet::SendGameData(const PlayerData& account, const SString& name, int score, GameMode mode,
                            DifficultyMode difficulty, int gameTime, int glorpsUsed, int magicGlorps, int dropCount,
                            int skullDropCount, int bounceCount, int gameStreak, int dropStreak)
{
    static const char* const VALUE_FIELDS[GAME_VALUES] = {
        "score",     "mode",           "diff",        "gameTime",   "glorpsUsed", "magicGlorps",
        "dropCount", "skullDropCount", "bounceCount", "gameStreak", "dropStreak",
    };
    const int32_t values[GAME_VALUES] = {
        score,     int32_t(mode),  int32_t(difficulty), gameTime,   glorpsUsed, magicGlorps,
        dropCount, skullDropCount, bounceCount,         gameStreak, dropStreak,
    };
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
    reply.Own(HttpPostFormData(host, SENDGAME_RESOURCE, form, NONE, NONE));
    return Succeeded(reply) && reply->GetData() != "ERROR";
}
