/*
 * Talks to a scripted server on the loopback to pin down the HTTP client: the bytes it sends, the
 * replies it delivers and the ways it fails. Each call uses one connection, on which the server
 * plays one step: it may reply and close, keep the connection open, trickle or stay silent. A call
 * yields a response, whatever its status, or null with the reason in an HttpFailure. A reply ends
 * at the length or the last chunk it declares, or else when the connection closes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <list>
#include <string>

#include "net/HttpClient.h"
#include "net/HttpResponse.h"
#include "net/LoopbackPort.h"
#include "net/ScriptedServer.h"
#include "util/RefPtr.h"

namespace {

const std::list<HttpParam> NONE;

// Goes by the length and not by a closing zero, so a zero byte within the data is kept.
std::string Text(const SString& s) { return std::string(s.GetText(), s.GetLength()); }

// Short limits, so the time-out cases end quickly.
HttpHost Loopback(unsigned short port)
{
    // The idle limit is below the total one: silence runs into the first, while a server that
    // keeps sending a little in time is ended by the second.
    HttpHost host("127.0.0.1", port);
    host.limits.connectMs = 500;
    host.limits.idleMs = 300;
    host.limits.totalMs = 1000;
    return host;
}

RefPtr<HttpResponse> Get(const HttpHost& host, const char* resource = "/x", HttpFailure* failure = nullptr)
{
    RefPtr<HttpResponse> reply;
    // A failed call returns null, and the RefPtr then tests false. Callers that do not need the
    // reason leave the failure pointer null.
    reply.Own(HttpGet(host, resource, NONE, NONE, failure));
    return reply;
}

class HttpClientTest : public ::testing::Test {
protected:
    // A broken pipe must never end the process: leave SIGPIPE deadly, as it
    // is by default, so a send without protection would kill the test.
    void SetUp() override { signal(SIGPIPE, SIG_DFL); }
};

}  // namespace

TEST_F(HttpClientTest, SendsExactlyTheRequestBytes) {
    ScriptedServer server(std::vector<ScriptedServer::Step>(4, {"HTTP/1.1 200 OK\r\n\r\n", ScriptedServer::CLOSE}));
    HttpHost host = Loopback(server.GetPort());
    std::string hostLine = "Host: 127.0.0.1:" + std::to_string(server.GetPort()) + "\r\n";
    RefPtr<HttpResponse> reply;

    reply.Own(HttpGet(host, "/x", NONE, NONE));
    reply.Own(HttpGet(host, "/q", {HttpParam("a", "1"), HttpParam("b", "x y")}, {HttpParam("X-Extra", "on")}));
    reply.Own(HttpPost(host, "/p", "raw body\r\n", NONE, {HttpParam("X-Extra", "on")}));
    reply.Own(HttpPostFormData(host, "/f", {HttpParam("k", "v"), HttpParam("n", "A+B c")}, NONE,
                               {HttpParam("X-Extra", "on")}));
    ASSERT_TRUE(reply);

    // The caller's own headers come after Connection and before those about the body.
    // Content-Length counts bytes as sent: "raw body" and its line end make 10, and the form is
    // counted after encoding, so "k=v&n=A%2bB%20c" makes 15.
    std::vector<std::string> expected = {
        "GET /x HTTP/1.1\r\n" + hostLine + "Connection: close\r\n\r\n",
        "GET /q?a=1&b=x%20y HTTP/1.1\r\n" + hostLine + "Connection: close\r\nX-Extra: on\r\n\r\n",
        "POST /p HTTP/1.1\r\n" + hostLine + "Connection: close\r\nX-Extra: on\r\nContent-Length: 10\r\n\r\nraw body\r\n",
        "POST /f HTTP/1.1\r\n" + hostLine +
            "Connection: close\r\nX-Extra: on\r\nContent-Type: application/x-www-form-urlencoded\r\n"
            "Content-Length: 15\r\n\r\nk=v&n=A%2bB%20c",
    };
    EXPECT_EQ(server.GetRequests(), expected);
}

TEST_F(HttpClientTest, DeliversRepliesOfEveryStatus) {
    // Chunk sizes and line ends are taken out, so abc and de join to abcde. The 404 declares no
    // length, so its body runs to the close.
    ScriptedServer server({{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n"},
                           {"HTTP/1.1 404 Not Found\r\nServer: x\r\n\r\nNo"},
                           {"HTTP/1.1 302 Found\r\nLocation: /elsewhere\r\n\r\n"}});
    HttpHost host = Loopback(server.GetPort());

    RefPtr<HttpResponse> chunked = Get(host);
    ASSERT_TRUE(chunked);
    EXPECT_TRUE(chunked->Succeeded());
    EXPECT_EQ(Text(chunked->GetData()), "abcde");

    RefPtr<HttpResponse> missing = Get(host);
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->Succeeded());
    EXPECT_EQ(missing->GetStatusCode(), 404);
    EXPECT_EQ(Text(missing->GetData()), "No");

    RefPtr<HttpResponse> moved = Get(host);  // returned as it came, not followed
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->GetStatusCode(), 302);
    // A followed redirect would have made a fourth connection.
    EXPECT_EQ(server.GetConnectionCount(), 3);
}

// The parser's lines are for the replies that do not parse; the client's
// own refusals print nothing.
TEST_F(HttpClientTest, HostileRepliesFailTheRequestAsBadRepliesWithAtMostOneCleanLine) {
    // Control bytes in a bad status line are printed as visible escapes, so they cannot act on a
    // terminal. Chunk sizes are hexadecimal: 10 promises 16 bytes where only 5 follow. The reply
    // with a zero byte needs its length spelled out, as a plain literal would end at the zero; 21
    // covers 19 bytes of head, the a and the zero.
    struct Case {
        const char* what;
        std::string reply;
        const char* line;
    } cases[] = {
        {"nothing at all", "", "HttpResponse::HttpResponse() - received funky data\n"},
        {"no blank line", "HTTP/1.1 200 OK\r\nServer: x\r\n", "HttpResponse::HttpResponse() - received funky data\n"},
        {"bare line feeds", "HTTP/1.1 200 OK\n\nbody", "HttpResponse::HttpResponse() - received funky data\n"},
        {"a garbage status line", "\x1b]0;owned\x07\r\n\r\n",
         "HttpResponse::HttpResponse() - parsed bad status line '\\x1b]0;owned\\x07'\n"},
        {"a bad chunk size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nxyz\r\nabc\r\n0\r\n\r\n",
         "HttpResponse::HttpResponse() - bad chunked body\n"},
        {"a chunk past the end", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10\r\nabc\r\n",
         "HttpResponse::HttpResponse() - bad chunked body\n"},
        {"a zero byte", std::string("HTTP/1.1 200 OK\r\n\r\na\0b", 21), ""},
        {"a huge reply", "HTTP/1.1 200 OK\r\n\r\n" + std::string(2 * 1024 * 1024, 'x'), ""},
        // "ERROR" cut short must not pass for another answer.
        {"a close before the declared length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nERR", ""},
    };
    for (const Case& c : cases) {
        ScriptedServer server(c.reply);
        testing::internal::CaptureStdout();
        // Preset to NONE, so the BAD_REPLY below must have been written by the call.
        HttpFailure failure = HttpFailure::NONE;
        RefPtr<HttpResponse> reply = Get(Loopback(server.GetPort()), "/x", &failure);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line) << c.what;
        EXPECT_FALSE(reply) << c.what;
        EXPECT_EQ(failure, HttpFailure::BAD_REPLY) << c.what;
    }
}

TEST_F(HttpClientTest, ServersThatNeverFinishFailWithinTheDeadline) {
    // Without a declared length only a close ends the body, so "never closing" times out although
    // its ok has arrived. A length of 2x counts as none, and chunks without the final 0 chunk are
    // not a whole reply.
    struct Case {
        const char* what;
        ScriptedServer::Step step;
    } cases[] = {
        {"silent", {"", ScriptedServer::SILENT}},
        {"trickling", {"HTTP/1.1 200 OK\r\n\r\n", ScriptedServer::TRICKLE}},
        {"never closing", {"HTTP/1.1 200 OK\r\n\r\nok", ScriptedServer::KEEP_OPEN}},
        {"short of its length", {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nok", ScriptedServer::KEEP_OPEN}},
        {"short of its last chunk",
         {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n", ScriptedServer::KEEP_OPEN}},
        {"a length not in digits", {"HTTP/1.1 200 OK\r\nContent-Length: 2x\r\n\r\nok", ScriptedServer::KEEP_OPEN}},
    };
    for (const Case& c : cases) {
        ScriptedServer server(std::vector<ScriptedServer::Step>{c.step});
        auto start = std::chrono::steady_clock::now();
        testing::internal::CaptureStdout();
        HttpFailure failure = HttpFailure::NONE;
        RefPtr<HttpResponse> reply = Get(Loopback(server.GetPort()), "/x", &failure);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.what;
        EXPECT_FALSE(reply) << c.what;
        EXPECT_EQ(failure, HttpFailure::TOO_SLOW) << c.what;
        // The limit is 1 s; the bound only shows the wait has an end.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << c.what;
    }
}

// A server that has sent a whole reply but keeps the connection open: the
// end the head declares is the end. The limits are long, so a client that
// waited for the close would fail these with a time-out.
TEST_F(HttpClientTest, RepliesThatDeclareTheirEndNeedNoClose) {
    // Bytes past the length are dropped. The body of 8 bytes is four line ends, which must not be
    // taken for the end of the head. Chunks outrank a length beside them: waiting for 99 bytes
    // would end in a time-out.
    struct Case {
        const char* what;
        std::string reply;
        std::string body;
    } cases[] = {
        {"a length", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", "ok"},
        {"a length in small letters", "HTTP/1.1 200 OK\r\ncontent-length: 2\r\n\r\nok", "ok"},
        {"no body", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", ""},
        {"bytes past the length", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nokHTTP/1.1 200 OK", "ok"},
        {"a body of blank lines", "HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n\r\n\r\n\r\n\r\n", "\r\n\r\n\r\n\r\n"},
        {"chunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n", "abcde"},
        {"chunks and a trailer",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\nX-Sum: 1\r\n\r\n", "abc"},
        {"a length beside chunks",
         "HTTP/1.1 200 OK\r\nContent-Length: 99\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n", "ok"},
    };
    for (const Case& c : cases) {
        ScriptedServer server(std::vector<ScriptedServer::Step>{{c.reply, ScriptedServer::KEEP_OPEN}});
        HttpHost host = Loopback(server.GetPort());
        host.limits.idleMs = 30000;
        host.limits.totalMs = 30000;
        RefPtr<HttpResponse> reply = Get(host);
        ASSERT_TRUE(reply) << c.what;
        EXPECT_TRUE(reply->Succeeded()) << c.what;
        EXPECT_EQ(Text(reply->GetData()), c.body) << c.what;
    }
}

TEST_F(HttpClientTest, NoConnectionFailsWithoutSendingOrPrinting) {
    testing::internal::CaptureStdout();
    // The first host has a port on which nothing listens. One capture covers both hosts, as
    // neither may print.
    for (const HttpHost& host : {Loopback(FreeLoopbackPort()), HttpHost("", 80)}) {
        HttpFailure failure = HttpFailure::NONE;
        EXPECT_FALSE(Get(host, "/x", &failure));
        EXPECT_EQ(failure, HttpFailure::UNREACHABLE);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(HttpClientTest, PeerClosingDuringALargePostLeavesTheProcessAlive) {
    ScriptedServer server(std::vector<ScriptedServer::Step>{{"", ScriptedServer::CLOSE_AT_ONCE}});
    HttpHost host = Loopback(server.GetPort());
    // More time than the usual 1 s, so that so large a send can run into the close before the
    // deadline.
    host.limits.totalMs = 10000;
    // 32 MiB is far more than the sockets can be expected to buffer, so the client is still
    // sending when the peer closes and meets the broken pipe.
    std::string big(32 * 1024 * 1024, 'x');
    RefPtr<HttpResponse> reply;
    reply.Own(HttpPost(host, "/big", SString(big.c_str(), unsigned(big.size())), NONE, NONE));
    EXPECT_FALSE(reply);
    // The failed post is not tried again.
    EXPECT_EQ(server.GetConnectionCount(), 1);
}
