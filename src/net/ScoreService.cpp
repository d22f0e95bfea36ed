/*
 * Holds the built-in address and resource paths, and works out at each call whether the
 * environment replaces the address.
 */
#include "net/ScoreService.h"

#include <cstdio>
#include <cstdlib>

#include "net/HttpDiagnostic.h"

const char* const GLORPNET_HOST = GLORP_SCORE_HOST;
const unsigned short GLORPNET_PORT = GLORP_SCORE_PORT;
const char* const CHALLENGE_RESOURCE = "/glorp-brixel/challenge.php";
const char* const NEWPLAYER_RESOURCE = "/glorp-brixel/newacct.php";
const char* const SENDGAME_RESOURCE = "/glorp-brixel/newgame.php";

bool ParseServiceAddress(const SString& text, HttpHost* host)
{
    // Finds the last colon, so "a:b:80" gives host "a:b" and port 80.
    int colon = -1;
    for (int at = text.Find(":"); at >= 0; at = text.Find(":", at + 1))
        colon = at;
    if (colon <= 0 || colon + 1 >= int(text.GetLength()))
        return false;
    unsigned long port = 0;
    for (const char* c = text.GetText() + colon + 1; *c; ++c) {
        // The limit is tested after each digit, so a long run of digits stops before the number
        // can overflow.
        if (*c < '0' || *c > '9' || (port = port * 10 + unsigned(*c - '0')) > 65535)
            return false;
    }
    if (port == 0)
        return false;
    host->host = text.Substring(0, colon);
    host->port = static_cast<unsigned short>(port);
    return true;
}

HttpHost GetScoreServiceHost()
{
    HttpHost host(GLORPNET_HOST, GLORPNET_PORT);
    const char* setting = getenv("GLORP_SCORE_SERVICE");
    if (setting && *setting && !ParseServiceAddress(setting, &host)) {
        PrintHttpDiagnostic("GLORP_SCORE_SERVICE: expected host:port, got '", setting, "'");
        // A failed parse leaves the built-in host in place; without this line a mistyped setting
        // would send games there.
        host.host = SString::blank;
    }
    return host;
}
