#pragma once

// Where a request goes, and how long it may take. The game waits on the
// main thread while a request runs, so every wait has an end: a server
// that is silent, trickles or never closes fails the request instead of
// freezing the game.

#include <cstdint>

#include "util/SString.h"

struct HttpLimits {
    int connectMs = 2000;  // to open the connection
    int idleMs = 2000;     // with no byte moving either way
    int totalMs = 4000;    // the whole request, from connecting to the server's close
    uint32_t maxReplyBytes = 1024 * 1024;
};

struct HttpHost {
    HttpHost(SString hostName, unsigned short hostPort) : host(hostName), port(hostPort) {}

    SString host;  // a name or a dotted address
    unsigned short port;
    HttpLimits limits;
};
