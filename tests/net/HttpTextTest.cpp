/*
 * Checks the text side of HTTP without a socket: percent-encoding, assembling a request, parsing a
 * reply, undoing chunked framing and escaping server text for messages. Most tests walk a table of
 * inputs and expected results in one loop and stream the input into the failure message, so that a
 * failing row can be told from its neighbours. Raw replies enter through Parse, whose HttpResponse
 * does its parsing in the constructor, and the assertions then query the finished object.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>

#include "net/HttpDiagnostic.h"
#include "net/HttpRequest.h"
#include "net/HttpResponse.h"
#include "util/RefPtr.h"

namespace {

// Copies by length and not up to a terminator, so a wrong length shows up as a mismatch in the
// comparison.
std::string Text(const SString& s) { return std::string(s.GetText(), s.GetLength()); }

// Parsing happens during this call, and so does the printing of a diagnostic; the test of
// malformed replies depends on that when it captures stdout around it.
RefPtr<HttpResponse> Parse(const std::string& text)
{
    RefPtr<HttpResponse> reply;
    reply.Own(new HttpResponse(SString(text.c_str(), unsigned(text.size()))));
    return reply;
}

}  // namespace

TEST(UrlEncodeTest, EncodesEveryByteOutsideThePassThroughSet) {
    // The bytes with the top bit set guard against sign extension: where char is signed,
    // formatting 0xff without going through unsigned would give "%ffffffff" instead of "%ff".
    struct Case {
        std::string text;
        const char* encoded;
    } cases[] = {
        {"a b+c", "a%20b%2bc"},  // "+" is encoded: a form decoder reads a bare one as a blank
        {"\xff", "%ff"},
        {"\xe9", "%e9"},
        {"line\nend", "line%0aend"},
        {"-17", "-17"},
        {"a=b&c%d", "a%3db%26c%25d"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(URLEncode(SString(c.text.c_str()))), c.encoded) << c.text;
    // The pass-through set must come back unchanged, the counterpart of the encoded rows above.
    EXPECT_EQ(Text(URLEncode(URL_CHARS)), URL_CHARS);
}

TEST(RequestTextTest, BuildsTargetsHeadersAndTheRequestHead) {
    std::list<HttpParam> none;
    EXPECT_EQ(Text(BuildResource("/x", none)), "/x");
    EXPECT_EQ(Text(BuildResource("/x", {HttpParam("a", "1"), HttpParam("b", "2")})), "/x?a=1&b=2");
    // The path goes in as it stands and its blank survives, while parameter names and values are
    // encoded: a caller has to pass a path that is already fit for the request line.
    EXPECT_EQ(Text(BuildResource("/a b", {HttpParam("k y", "v&w")})), "/a b?k%20y=v%26w");

    EXPECT_EQ(Text(BuildHeaders(none)), "");
    // Header values are not percent-encoded, and an empty value still leaves the colon and blank,
    // the separator that the reply parser looks for too.
    EXPECT_EQ(Text(BuildHeaders({HttpParam("X-A", "1 2"), HttpParam("X-B", "")})), "X-A: 1 2\r\nX-B: \r\n");

    EXPECT_EQ(Text(BuildRequest(HttpHost("h", 80), "GET", "/x", none, none)),
              "GET /x HTTP/1.1\r\nHost: h:80\r\nConnection: close\r\n\r\n");
    // The first list goes into the request line even for a POST, the second follows the fixed
    // headers, and an empty line closes the head.
    EXPECT_EQ(Text(BuildRequest(HttpHost("10.0.0.1", 8080), "POST", "/y", {HttpParam("q", "1")},
                                {HttpParam("X-A", "b")})),
              "POST /y?q=1 HTTP/1.1\r\nHost: 10.0.0.1:8080\r\nConnection: close\r\nX-A: b\r\n\r\n");
}

TEST(ResponseParseTest, ParsesStatusHeadersAndBody) {
    // The class is the hundreds digit less one, so 404 gives 3 and 100 gives 0; codes outside 100
    // to 599 have no class. A code that is no number, or is too large for an int, reads as 0
    // without making the reply malformed. The first empty line ends the head, and later ones
    // belong to the body.
    struct Case {
        std::string text;
        int code;
        int statusClass;
        const char* statusText;
        size_t headers;
        std::string body;
    } cases[] = {
        {"HTTP/1.1 200 OK\r\n\r\n", 200, 1, "OK", 0, ""},
        {"HTTP/1.1 404 Not Found\r\nServer: x\r\n\r\nNo", 404, 3, "Not Found", 1, "No"},
        {"HTTP/1.1 100 Continue\r\n\r\n", 100, 0, "Continue", 0, ""},
        {"HTTP/1.1 599 Odd Very Odd\r\n\r\n", 599, 4, "Odd Very Odd", 0, ""},
        {"HTTP/1.1 700 Far Out\r\n\r\n", 700, HttpResponse::NO_STATUS_CLASS, "Far Out", 0, ""},
        {"HTTP/1.1 99 Low\r\n\r\n", 99, HttpResponse::NO_STATUS_CLASS, "Low", 0, ""},
        {"HTTP/1.1 abc def\r\n\r\n", 0, HttpResponse::NO_STATUS_CLASS, "def", 0, ""},
        {"HTTP/1.1 2000000000000 Big\r\n\r\n", 0, HttpResponse::NO_STATUS_CLASS, "Big", 0, ""},
        {"HTTP/1.1 200 OK\r\n\r\none\r\n\r\ntwo\r\n\r\n", 200, 1, "OK", 0, "one\r\n\r\ntwo\r\n\r\n"},
        {"HTTP/1.1 200 OK\r\nX-A: \r\nX-B:  spaced\r\n\r\nb", 200, 1, "OK", 2, "b"},
    };
    for (const Case& c : cases) {
        RefPtr<HttpResponse> reply = Parse(c.text);
        // Stops here on a malformed reply, since the getters below are meant for a parsed one.
        ASSERT_FALSE(reply->IsMalformed()) << c.text;
        EXPECT_EQ(reply->GetStatusCode(), c.code) << c.text;
        EXPECT_EQ(reply->GetStatusClass(), c.statusClass) << c.text;
        EXPECT_EQ(reply->Succeeded(), c.statusClass == 1) << c.text;
        EXPECT_EQ(Text(reply->GetStatusText()), c.statusText) << c.text;
        EXPECT_EQ(reply->GetHeaders().size(), c.headers) << c.text;
        EXPECT_EQ(Text(reply->GetData()), c.body) << c.text;
    }
}

TEST(ResponseParseTest, KeepsHeadersInOrderAndTheLastValueByExactName) {
    // The separator is a colon and one blank, so the second blank after "V:" is part of the value.
    RefPtr<HttpResponse> reply = Parse("HTTP/1.1 200 OK\r\nSet: 1\r\nOther: x\r\nSet: 2\r\nEmpty: \r\nV:  two\r\n\r\n");
    std::list<std::string> names;
    for (const HttpParam& header : reply->GetHeaders())
        names.push_back(Text(header.name) + "=" + Text(header.value));
    EXPECT_EQ(names, (std::list<std::string>{"Set=1", "Other=x", "Set=2", "Empty=", "V= two"}));
    // A repeated name yields its last value, though both entries stay in the list.
    EXPECT_EQ(Text(reply->GetHeaderValue("Set")), "2");
    EXPECT_EQ(Text(reply->GetHeaderValue("set")), "");
    // A missing name and an empty value both read as "", so a caller who must tell them apart has
    // to walk GetHeaders.
    EXPECT_EQ(Text(reply->GetHeaderValue("Missing")), "");
    EXPECT_EQ(reply->GetHeaders().size(), 5u);  // asking for a missing name adds none
}

TEST(ResponseParseTest, MalformedRepliesPrintOneCleanLine) {
    // The rows fail at different stages: no empty line after the head, a header without exactly
    // one separator, a status line without its three parts, then a bad chunked body. Quoted server
    // text has its control bytes and backslashes escaped, so it cannot drive the terminal or break
    // the line.
    struct Case {
        std::string text;
        const char* line;
    } cases[] = {
        {"", "HttpResponse::HttpResponse() - received funky data\n"},
        {"HTTP/1.1 200 OK\n\nbody", "HttpResponse::HttpResponse() - received funky data\n"},
        {"HTTP/1.1 200 OK\r\n", "HttpResponse::HttpResponse() - received funky data\n"},
        {"HTTP/1.1 200 OK\r\nX-A:b\r\n\r\n", "HttpResponse::HttpResponse() - parsed bad header 'X-A:b'\n"},
        {"HTTP/1.1 200 OK\r\nA: b: c\r\n\r\n", "HttpResponse::HttpResponse() - parsed bad header 'A: b: c'\n"},
        {"HTTP/1.1 200\r\n\r\n", "HttpResponse::HttpResponse() - parsed bad status line 'HTTP/1.1 200'\n"},
        {"garbage\r\n\r\n", "HttpResponse::HttpResponse() - parsed bad status line 'garbage'\n"},
        {"\x1b[2J\x07 \\\r\n\r\n",
         "HttpResponse::HttpResponse() - parsed bad status line '\\x1b[2J\\x07 \\x5c'\n"},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n",
         "HttpResponse::HttpResponse() - bad chunked body\n"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        RefPtr<HttpResponse> reply = Parse(c.text);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line) << c.text;
        EXPECT_TRUE(reply->IsMalformed()) << c.text;
    }
}

TEST(ResponseParseTest, DecodesOnlyAnExactChunkedDeclaration) {
    const std::string chunked = "3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n";
    EXPECT_EQ(Text(Parse("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + chunked)->GetData()), "abcde");
    // Name and value are matched with case: a lower-case name leaves the body in its chunked form.
    EXPECT_EQ(Text(Parse("HTTP/1.1 200 OK\r\ntransfer-encoding: chunked\r\n\r\n" + chunked)->GetData()), chunked);
    EXPECT_EQ(Text(Parse("HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\n" + chunked)->GetData()), chunked);
}

TEST(UnchunkTest, DecodesWellFormedBodies) {
    // Sizes are hex in either case, so "A" and "a" both mean ten bytes. The size decides where a
    // chunk ends, not a search for CR LF: the chunk of four bytes consists of two line ends.
    // Extensions after ";" and trailers after the last chunk are dropped, and the closing empty
    // line may be absent.
    struct Case {
        std::string body;
        std::string decoded;
    } cases[] = {
        {"3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n", "abcde"},
        {"0\r\n\r\n", ""},
        {"0\r\n", ""},
        {"A\r\n0123456789\r\n0\r\nTrailer: x\r\n\r\n", "0123456789"},
        {"a;name=value\r\n0123456789\r\n0\r\n\r\n", "0123456789"},
        {"4\r\n\r\n\r\n\r\n0\r\n\r\n", "\r\n\r\n"},
        {"00002\r\nhi\r\n0\r\n\r\n", "hi"},
    };
    for (const Case& c : cases) {
        // Starts with other text so that an empty result proves the output was written.
        SString decoded = "untouched";
        EXPECT_TRUE(UnchunkMessage(SString(c.body.c_str()), &decoded)) << c.body;
        EXPECT_EQ(Text(decoded), c.decoded) << c.body;
    }
}

TEST(UnchunkTest, RejectsEveryDefect) {
    const char* cases[] = {
        "",                               // no size at all
        "\r\n1\r\n1",                     // no size before the first line end
        "zz\r\nab\r\n0\r\n\r\n",          // a size that is not hex
        "3 \r\nabc\r\n0\r\n\r\n",         // junk after the digits
        "3\nabc\r\n0\r\n\r\n",            // a size line without CR LF
        "5\r\nabc\r\n0\r\n\r\n",          // a chunk running past the body
        "3\r\nabcX\r\n0\r\n\r\n",         // a chunk not ended by CR LF
        "3\r\nabc",                       // the body ends after a chunk
        "3\r\nabc\r\n",                   // no last chunk
        "FFFFFFFFFFFFFFFFFFFF\r\nab\r\n", // a size past any body, that would overflow
        "7fffffff\r\nab\r\n0\r\n\r\n",    // a size past this body
    };
    for (const char* body : cases) {
        // A refused body must leave the caller's string alone, even when good chunks came before
        // the defect.
        SString decoded = "untouched";
        EXPECT_FALSE(UnchunkMessage(body, &decoded)) << body;
        EXPECT_EQ(Text(decoded), "untouched") << body;
    }
}

TEST(DiagnosticTest, ShowsServerTextEscapedAndCutShort) {
    EXPECT_EQ(Text(SanitizeServerText("plain text")), "plain text");
    EXPECT_EQ(Text(SanitizeServerText("tab\there\r\n\\\xff")), "tab\\x09here\\x0d\\x0a\\x5c\\xff");
    std::string longText(200, 'a');
    // The cut is visible: 200 letters come back as the first 80 and three dots.
    EXPECT_EQ(Text(SanitizeServerText(SString(longText.c_str()))), std::string(80, 'a') + "...");
}
