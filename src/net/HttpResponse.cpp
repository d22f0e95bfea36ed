#include "net/HttpResponse.h"

#include <cstring>
#include <string>

#include <strings.h>

#include "net/HttpDiagnostic.h"

namespace {

const SString BLANK_LINE = "\r\n\r\n";
const SString LINE_END = "\r\n";
const SString HEADER_SEPARATOR = ": ";

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The leading decimal digits of `text`; 0 without digits, and 0 for a
// number too long to be any status code.
int LeadingNumber(const SString& text)
{
    const int MAX_DIGITS = 9;
    int value = 0;
    int digits = 0;
    for (const char* c = text.GetText(); *c >= '0' && *c <= '9'; ++c) {
        if (++digits > MAX_DIGITS)
            return 0;
        value = value * 10 + (*c - '0');
    }
    return value;
}

// The status line and the header lines of a head; false at the first
// header line that does not split into a name and a value, given in *bad.
bool SplitHead(const SString& head, SString* statusLine, std::list<HttpParam>* headers, SString* bad)
{
    std::list<SString> lines;
    head.Split(lines, LINE_END);
    *statusLine = lines.front();
    lines.pop_front();
    for (const SString& line : lines) {
        std::list<SString> pieces;
        line.Split(pieces, HEADER_SEPARATOR);
        if (pieces.size() != 2) {
            *bad = line;
            return false;
        }
        headers->push_back(HttpParam(pieces.front(), pieces.back()));
    }
    return true;
}

// The last value of the header, as the header table keeps it (`anyCase`:
// the name in any mix of capitals); null when the head has none.
const SString* LastValue(const std::list<HttpParam>& headers, const char* name, bool anyCase)
{
    const SString* value = nullptr;
    for (const HttpParam& header : headers) {
        if (anyCase ? strcasecmp(header.name.GetText(), name) == 0 : header.name == name)
            value = &header.value;
    }
    return value;
}

// Only the exact name, as the header table finds it.
bool IsChunked(const std::list<HttpParam>& headers)
{
    const SString* coding = LastValue(headers, "Transfer-Encoding", false);
    return coding && *coding == "chunked";
}

// Where the trailer lines after the last chunk end, from `at`; 0 while the
// empty line that ends them has not come.
size_t TrailerEnd(const SString& body, size_t at)
{
    if (body.GetLength() >= at + 2 && memcmp(body.GetText() + at, "\r\n", 2) == 0)
        return at + 2;
    int blank = body.Find(BLANK_LINE, int(at));
    return blank < 0 ? 0 : size_t(blank) + BLANK_LINE.GetLength();
}

}  // namespace

HttpResponse::HttpResponse(const SString& text)
{
    m_malformed = !Parse(text);
}

SString HttpResponse::GetHeaderValue(const SString& name) const
{
    // Looked up only once Contains has found the name, so operator[] adds nothing.
    if (!m_headerTable.Contains(name))
        return SString::blank;
    return const_cast<HashTable<SString, SString, SelfHasher>&>(m_headerTable)[name];
}

bool HttpResponse::Parse(const SString& text)
{
    int headEnd = text.Find(BLANK_LINE);
    if (headEnd < 0) {
        PrintHttpDiagnostic("HttpResponse::HttpResponse() - received funky data");
        return false;
    }
    SString body = text.Substring(headEnd + int(BLANK_LINE.GetLength()));
    SString statusLine;
    SString badLine;
    if (!SplitHead(text.Substring(0, headEnd), &statusLine, &m_headerList, &badLine)) {
        PrintHttpDiagnostic("HttpResponse::HttpResponse() - parsed bad header '", badLine, "'");
        return false;
    }
    for (const HttpParam& header : m_headerList)
        m_headerTable[header.name] = header.value;

    if (IsChunked(m_headerList)) {
        if (!UnchunkMessage(body, &m_body)) {
            PrintHttpDiagnostic("HttpResponse::HttpResponse() - bad chunked body");
            return false;
        }
    } else {
        m_body = body;
    }
    return ParseStatusLine(statusLine);
}

bool HttpResponse::ParseStatusLine(const SString& line)
{
    std::list<SString> pieces;
    line.Split(pieces, ' ');
    if (pieces.size() < 3) {
        PrintHttpDiagnostic("HttpResponse::HttpResponse() - parsed bad status line '", line, "'");
        return false;
    }
    pieces.pop_front();
    m_statusCode = LeadingNumber(pieces.front());
    pieces.pop_front();
    m_statusClass = (m_statusCode >= 100 && m_statusCode <= 599) ? m_statusCode / 100 - 1 : NO_STATUS_CLASS;
    m_statusText = pieces.front();
    pieces.pop_front();
    for (const SString& piece : pieces)
        m_statusText = m_statusText + " " + piece;
    return true;
}

bool UnchunkMessage(const SString& body, SString* decoded, size_t* lastChunkEnd)
{
    const char* text = body.GetText();
    size_t length = body.GetLength();
    std::string result;
    size_t at = 0;
    for (;;) {
        // The size line: hex digits, then an optional extension, then CR LF.
        size_t size = 0;
        size_t digits = 0;
        for (int digit; at < length && (digit = HexDigit(text[at])) >= 0; ++at, ++digits) {
            if (size > (length >> 4))  // already larger than the body could hold
                return false;
            size = size * 16 + size_t(digit);
        }
        if (digits == 0)
            return false;
        if (at < length && text[at] == ';') {
            while (at < length && text[at] != '\r')
                ++at;
        }
        if (at + 2 > length || text[at] != '\r' || text[at + 1] != '\n')
            return false;
        at += 2;
        if (size == 0)
            break;
        if (size > length - at || length - at - size < 2)
            return false;
        result.append(text + at, size);
        at += size;
        if (text[at] != '\r' || text[at + 1] != '\n')
            return false;
        at += 2;
    }
    *decoded = SString(result.c_str(), static_cast<unsigned>(result.size()));
    if (lastChunkEnd)
        *lastChunkEnd = at;
    return true;
}

ReplyEnd FindReplyEnd(const SString& text)
{
    ReplyEnd end;
    int headEnd = text.Find(BLANK_LINE);
    SString statusLine;
    SString bad;
    std::list<HttpParam> headers;
    if (headEnd < 0 || !SplitHead(text.Substring(0, headEnd), &statusLine, &headers, &bad))
        return end;
    size_t bodyStart = size_t(headEnd) + BLANK_LINE.GetLength();
    if (IsChunked(headers)) {
        end.chunked = true;
        SString body = text.Substring(int(bodyStart));
        SString decoded;
        size_t lastChunkEnd = 0;
        size_t trailerEnd = 0;
        if (UnchunkMessage(body, &decoded, &lastChunkEnd) && (trailerEnd = TrailerEnd(body, lastChunkEnd)) != 0) {
            end.declared = true;
            end.length = bodyStart + trailerEnd;
        }
        return end;
    }
    // Any capitals: the length only says when to stop reading.
    const SString* length = LastValue(headers, "Content-Length", true);
    if (!length || length->IsEmpty())
        return end;
    const int MAX_DIGITS = 9;
    size_t bodyLength = 0;
    int digits = 0;
    for (const char* c = length->GetText(); *c; ++c, ++digits) {
        if (*c < '0' || *c > '9' || digits == MAX_DIGITS)
            return end;
        bodyLength = bodyLength * 10 + size_t(*c - '0');
    }
    end.declared = true;
    end.length = bodyStart + bodyLength;
    return end;
}
