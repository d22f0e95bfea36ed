#pragma once

// The connection of one request: connecting, sending the request and
// reading the reply until the server closes, each within the host's limits.

#include <chrono>

#include "net/HttpFailure.h"
#include "net/HttpHost.h"
#include "util/SString.h"

class HttpResponse;

// The time left for one request: its total limit counted from construction,
// and no step longer than the step's own limit.
class HttpDeadline {
public:
    explicit HttpDeadline(const HttpLimits& limits);

    // Milliseconds a step may still wait: `stepMs` or the time left, whichever
    // is less; 0 once the deadline has passed.
    int WaitMs(int stepMs) const;

private:
    std::chrono::steady_clock::time_point m_end;
};

// A connected TCP socket to the host's first IPv4 address, or -1 when the
// name does not resolve or no connection is made in time (each step within
// the connect limit and the deadline).
int ConnectHttpSocket(const HttpHost& host, const HttpDeadline& deadline);
// True when every byte went out; false, with the failure set, on an error
// (a closed peer included, which never raises SIGPIPE) or when the peer
// stops reading for too long.
bool SendRequest(int socket, const SString& request, const HttpLimits& limits, const HttpDeadline& deadline,
                 HttpFailure* failure);
// Reads until the end the reply's head declares, or else until the server
// closes, and parses what came; the caller adopts the reply. Bytes past a
// declared end are not part of it. Null, with the failure set, on a receive
// error, a time-out, a reply over the size limit, a zero byte, a close
// before the declared end or a reply that does not parse (which prints the
// parser's line).
HttpResponse* GetResponse(int socket, const HttpLimits& limits, const HttpDeadline& deadline, HttpFailure* failure);
