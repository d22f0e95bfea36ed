#pragma once

// A parsed reply: status, headers in arrival order and by name, and the
// body with chunked transfer coding removed. A reply that does not parse
// prints one line on standard output and leaves the object malformed; the
// client then drops it and reports a failed request.

#include <cstddef>
#include <list>

#include "net/HttpParam.h"
#include "util/HashTable.h"
#include "util/RefCounter.h"
#include "util/SString.h"

class HttpResponse : public RefCounter {
public:
    // The status class of a code outside 100 to 599.
    static const int NO_STATUS_CLASS = -1;

    explicit HttpResponse(const SString& text);

    bool IsMalformed() const { return m_malformed; }

    int GetStatusCode() const { return m_statusCode; }
    // 0 for 1xx up to 4 for 5xx.
    int GetStatusClass() const { return m_statusClass; }
    const SString& GetStatusText() const { return m_statusText; }
    bool Succeeded() const { return m_statusClass == 1; }
    const std::list<HttpParam>& GetHeaders() const { return m_headerList; }
    // The last value sent under exactly this name, or the empty string.
    SString GetHeaderValue(const SString& name) const;
    const SString& GetData() const { return m_body; }

private:
    ~HttpResponse() override = default;

    bool Parse(const SString& text);
    bool ParseStatusLine(const SString& line);

    int m_statusCode = 0;
    int m_statusClass = NO_STATUS_CLASS;
    SString m_statusText;
    std::list<HttpParam> m_headerList;
    HashTable<SString, SString, SelfHasher> m_headerTable;
    SString m_body;
    bool m_malformed = false;
};

// Decodes a chunked body into *decoded. Every chunk size must be hex digits
// (an extension after ";" is ignored) ending its line, every chunk must lie
// inside the body and end with CR LF, and the last chunk of size 0 must come;
// anything else is false. Trailer lines after the last chunk are ignored;
// *lastChunkEnd, when asked for, is where they begin.
bool UnchunkMessage(const SString& body, SString* decoded, size_t* lastChunkEnd = nullptr);

// Where a reply ends by what its head says, so that a server that keeps the
// connection open after a whole reply need not be waited for.
struct ReplyEnd {
    // The head declares the end: "Content-Length" (its last value, decimal
    // digits only), or a chunked body whose last chunk and trailer have come.
    bool declared = false;
    // The length of the whole reply, head included, when declared.
    size_t length = 0;
    // The head says the body is chunked: its end is known once the last
    // chunk and the trailer have come, and they end in an empty line.
    bool chunked = false;
};
// What `text`, the reply so far, declares. A reply with neither header, or
// with a head that does not parse, ends only when the server closes.
ReplyEnd FindReplyEnd(const SString& text);
