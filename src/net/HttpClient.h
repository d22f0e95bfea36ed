#pragma once

// The blocking HTTP/1.1 requests. Each opens its own connection, sends
// "Connection: close", reads the whole reply until the server closes and
// returns the parsed reply, whose first reference the caller adopts. Any
// failure (no connection, a send or receive error, a time-out, a reply over
// the size limit or one that does not parse) gives null, and sets `failure`
// when one is given. A reply of any status is returned as it came; nothing
// is followed or retried.

#include <list>

#include "net/HttpFailure.h"
#include "net/HttpHost.h"
#include "net/HttpParam.h"
#include "util/SString.h"

class HttpResponse;

HttpResponse* HttpGet(const HttpHost& host, const SString& resource, const std::list<HttpParam>& query,
                      const std::list<HttpParam>& headers, HttpFailure* failure = nullptr);
// Sends the body as it is, after the caller's headers and "Content-Length".
HttpResponse* HttpPost(const HttpHost& host, const SString& resource, const SString& body,
                       const std::list<HttpParam>& query, const std::list<HttpParam>& headers,
                       HttpFailure* failure = nullptr);
// Sends the form encoded as "application/x-www-form-urlencoded": the header
// lines end with the caller's, "Content-Type", then "Content-Length".
HttpResponse* HttpPostFormData(const HttpHost& host, const SString& resource, const std::list<HttpParam>& form,
                               const std::list<HttpParam>& query, const std::list<HttpParam>& headers,
                               HttpFailure* failure = nullptr);
