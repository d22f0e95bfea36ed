#pragma once

// The text of a request: percent-encoding, the request target, header lines,
// form bodies and the request head.

#include <list>

#include "net/HttpHost.h"
#include "net/HttpParam.h"
#include "util/SString.h"

// The bytes that percent-encoding passes through unchanged. "+" is not
// among them: a form decoder reads a bare "+" as a blank.
extern const char* const URL_CHARS;

// Every byte outside URL_CHARS becomes "%" and two lower-case hex digits.
SString URLEncode(const SString& text);
// name=value pairs joined by "&", both sides encoded: a query or a form body.
SString EncodeParams(const std::list<HttpParam>& params);
// The resource alone, or the resource, "?" and the encoded query.
SString BuildResource(const SString& resource, const std::list<HttpParam>& query);
// "name: value\r\n" per pair, nothing encoded.
SString BuildHeaders(const std::list<HttpParam>& headers);
// The request line, Host, "Connection: close", the caller's headers and
// the blank line.
SString BuildRequest(const HttpHost& host, const SString& method, const SString& resource,
                     const std::list<HttpParam>& query, const std::list<HttpParam>& headers);
