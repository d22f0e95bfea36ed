#pragma once

// Where the score service is: the host and port the game was built with,
// unless the environment variable GLORP_SCORE_SERVICE names another
// service as "host:port".

#include "net/HttpHost.h"
#include "util/SString.h"

extern const char* const GLORPNET_HOST;
extern const unsigned short GLORPNET_PORT;
extern const char* const CHALLENGE_RESOURCE;
extern const char* const NEWPLAYER_RESOURCE;
extern const char* const SENDGAME_RESOURCE;

// The build's host, or the one GLORP_SCORE_SERVICE names. A value that is
// not "host:port" (a port of 1 to 65535) is reported in one line and gives
// a host with no name, to which nothing can be sent.
HttpHost GetScoreServiceHost();
// "host:port" read into *host; false, with *host unchanged, otherwise.
bool ParseServiceAddress(const SString& text, HttpHost* host);
