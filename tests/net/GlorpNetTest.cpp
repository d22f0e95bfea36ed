/*
 * Runs GlorpNet against a scripted server on the loopback and checks the bytes it sends, what it
 * makes of each reply and the problem text it keeps. Creating an account and sending a game take
 * two connections each: a challenge is fetched, then its answer goes out in a form. A failed
 * challenge stops the game but not the account request. The server plays one scripted step per
 * connection, so the replies in a script must stand in the order of those requests.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "net/GlorpNet.h"
#include "net/LoopbackPort.h"
#include "net/ScriptedServer.h"
#include "util/RefPtr.h"

namespace {

// From the shared vectors: the answer to the challenge "1 2 3 4", and the
// check value of the game below under the pass 1.
const char ANSWER[] = "-686928165980706360-1569899103699358460";
// Goes into the pass field of the game's form in place of the pass itself. It belongs to the game
// that SendGame sends, so new numbers there need a new value here.
const char CHECK[] = "1038586489";

std::string Ok(const std::string& body)
{
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Every good challenge in the scripts is this one, so the forms carry the same ANSWER each time.
const std::string CHALLENGE = Ok("1 2 3 4");

HttpHost Loopback(unsigned short port)
{
    HttpHost host("127.0.0.1", port);
    host.limits.connectMs = 500;
    host.limits.idleMs = 500;
    host.limits.totalMs = 1000;
    return host;
}

RefPtr<GlorpNet> Client(const HttpHost& host, int budgetMs = GlorpNet::SUBMISSION_BUDGET_MS)
{
    RefPtr<GlorpNet> net;
    net.Own(new GlorpNet(host, budgetMs));
    return net;
}

// Only the account and the name vary between tests. In the form the mode appears as 0 and the
// difficulty as 2, and the fields follow the order of the arguments.
bool SendGame(GlorpNet* net, const PlayerData& account, const char* name = "Glorp")
{
    return net->SendGameData(account, name, 1000, MODE_SINGLE_GAME, DIFF_MEDIUM, 61000, 87, 3, 12, 1, 30, 0, 5);
}

std::vector<ScriptedServer::Step> Script(const std::vector<std::string>& replies)
{
    std::vector<ScriptedServer::Step> steps;
    for (const std::string& reply : replies)
        steps.push_back({reply, ScriptedServer::CLOSE});
    return steps;
}

// Skips the four bytes of the blank line that ends the head. The request must have one: without
// it, npos + 4 wraps round to 3.
std::string BodyOf(const std::string& request) { return request.substr(request.find("\r\n\r\n") + 4); }

}  // namespace

TEST(GlorpNetTest, AFirstSubmissionSendsTheExactRequestsOfTheThreeResources) {
    // The account reply "7 1" becomes user 7 and pass 1. The game then asks for a challenge of its
    // own and does not reuse the first.
    ScriptedServer server(Script({CHALLENGE, Ok("7 1"), CHALLENGE, Ok("OK")}));
    RefPtr<GlorpNet> net = Client(Loopback(server.GetPort()));
    PlayerData account = net->CreateNewAccount();
    EXPECT_EQ(account.user, 7);
    EXPECT_EQ(account.pass, 1);
    EXPECT_TRUE(SendGame(net.Get(), account));

    std::string host = "Host: 127.0.0.1:" + std::to_string(server.GetPort()) + "\r\nConnection: close\r\n";
    std::string form = "Content-Type: application/x-www-form-urlencoded\r\n";
    std::string accountBody = std::string("chalcode=") + ANSWER;
    std::string gameBody = std::string("chalcode=") + ANSWER + "&user=7&pass=" + CHECK +
                           "&name=Glorp&score=1000&mode=0&diff=2&gameTime=61000&glorpsUsed=87&magicGlorps=3"
                           "&dropCount=12&skullDropCount=1&bounceCount=30&gameStreak=0&dropStreak=5";
    std::vector<std::string> expected = {
        "GET /glorp-brixel/challenge.php HTTP/1.1\r\n" + host + "\r\n",
        "POST /glorp-brixel/newacct.php HTTP/1.1\r\n" + host + form + "Content-Length: " +
            std::to_string(accountBody.size()) + "\r\n\r\n" + accountBody,
        "GET /glorp-brixel/challenge.php HTTP/1.1\r\n" + host + "\r\n",
        "POST /glorp-brixel/newgame.php HTTP/1.1\r\n" + host + form + "Content-Length: " +
            std::to_string(gameBody.size()) + "\r\n\r\n" + gameBody,
    };
    EXPECT_EQ(server.GetRequests(), expected);
}

TEST(GlorpNetTest, NamesAreSentPercentEncoded) {
    ScriptedServer server(Script({CHALLENGE, Ok("OK")}));
    RefPtr<GlorpNet> net = Client(Loopback(server.GetPort()));
    EXPECT_TRUE(SendGame(net.Get(), {3, 1}, "A+B two&=%"));
    ASSERT_EQ(server.GetRequests().size(), 2u);
    // A space becomes %20 and not a plus sign, and the hex digits are small letters. Searching
    // from &name= to &score= pins the whole value.
    EXPECT_NE(BodyOf(server.GetRequests()[1]).find("&name=A%2bB%20two%26%3d%25&score="), std::string::npos);
}

TEST(GlorpNetTest, TheGameCountsAsTakenOnlyForA2xxReplyOtherThanError) {
    // The connection count tells how far the client went: 2 when the game was sent, 1 when the
    // challenge stopped it. 2147483648 is one more than a signed 32-bit number can hold, so that
    // challenge is refused. A status of 500 outweighs a body of OK.
    struct Case {
        const char* what;
        std::vector<std::string> replies;
        bool taken;
        int connections;
    } cases[] = {
        {"accepted", {CHALLENGE, Ok("OK")}, true, 2},
        {"an empty 2xx body", {CHALLENGE, Ok("")}, true, 2},
        {"a 204 without body", {CHALLENGE, "HTTP/1.1 204 No Content\r\n\r\n"}, true, 2},
        {"refused", {CHALLENGE, Ok("ERROR")}, false, 2},
        {"not found", {CHALLENGE, "HTTP/1.1 404 Not Found\r\n\r\n"}, false, 2},
        {"a server error", {CHALLENGE, "HTTP/1.1 500 Internal Server Error\r\n\r\nOK"}, false, 2},
        {"a malformed game reply", {CHALLENGE, "HTTP/1.1 200\r\n\r\nOK"}, false, 2},
        {"a failed challenge", {"HTTP/1.1 500 Internal Server Error\r\n\r\n1 2 3 4"}, false, 1},
        {"a short challenge", {Ok("1 2 3")}, false, 1},
        {"a challenge out of range", {Ok("1 2 3 2147483648")}, false, 1},
        {"a challenge of words", {Ok("one two three four")}, false, 1},
    };
    for (const Case& c : cases) {
        ScriptedServer server(Script(c.replies));
        RefPtr<GlorpNet> net = Client(Loopback(server.GetPort()));
        // Catches what is printed about unreadable replies; the text is thrown away, as only the
        // result counts here.
        testing::internal::CaptureStdout();
        EXPECT_EQ(SendGame(net.Get(), {3, 1}), c.taken) << c.what;
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(server.GetConnectionCount(), c.connections) << c.what;
    }
}

TEST(GlorpNetTest, AGameNotTakenSaysWhyInThePlayersWords) {
    using Steps = std::vector<ScriptedServer::Step>;
    // The silent server fails the challenge, while the trickling one answers it and stalls in the
    // game's reply. Both give the same words, as do a refusal and a 404: the text names the kind
    // of failure, not the request it befell.
    struct Case {
        const char* what;
        Steps steps;
        const char* problem;
    } cases[] = {
        {"silent", Steps(2, {"", ScriptedServer::SILENT}), "the score service did not answer in time"},
        {"trickling", {{CHALLENGE, ScriptedServer::CLOSE}, {"HTTP/1.1 200 OK\r\n\r\n", ScriptedServer::TRICKLE}},
         "the score service did not answer in time"},
        {"refused", Script({CHALLENGE, Ok("ERROR")}), "the score service did not take it"},
        {"not found", Script({CHALLENGE, "HTTP/1.1 404 Not Found\r\n\r\n"}), "the score service did not take it"},
        {"a malformed game reply", Script({CHALLENGE, "HTTP/1.1 200\r\n\r\nOK"}),
         "the score service's answer could not be read"},
        {"a challenge of words", Script({Ok("one two three four")}), "the score service's answer could not be read"},
    };
    for (const Case& c : cases) {
        ScriptedServer server(c.steps);
        RefPtr<GlorpNet> net = Client(Loopback(server.GetPort()));
        EXPECT_EQ(net->GetProblem(), nullptr) << c.what;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(SendGame(net.Get(), {3, 1})) << c.what;
        testing::internal::GetCapturedStdout();
        ASSERT_NE(net->GetProblem(), nullptr) << c.what;
        EXPECT_STREQ(net->GetProblem(), c.problem) << c.what;
    }
    // Nothing listens on this port, so the connection itself fails.
    RefPtr<GlorpNet> nobody = Client(Loopback(FreeLoopbackPort()));
    EXPECT_FALSE(SendGame(nobody.Get(), {3, 1}));
    EXPECT_STREQ(nobody->GetProblem(), "the score service could not be reached");
}

TEST(GlorpNetTest, AnAccountIsReadFromA2xxReplyAndIsEmptyOtherwise) {
    // A number that is missing, unreadable or too large leaves 0: "17" gives {17, 0} and "9
    // 99999999999" gives {9, 0}. The 403 gives an empty account although its body holds two
    // numbers.
    struct Case {
        const char* what;
        std::vector<std::string> replies;
        PlayerData account;
        std::string body;
    } cases[] = {
        {"two numbers", {CHALLENGE, Ok("5 -6")}, {5, -6}, std::string("chalcode=") + ANSWER},
        {"one number", {CHALLENGE, Ok("17")}, {17, 0}, std::string("chalcode=") + ANSWER},
        {"words", {CHALLENGE, Ok("no account")}, {0, 0}, std::string("chalcode=") + ANSWER},
        {"too large", {CHALLENGE, Ok("9 99999999999")}, {9, 0}, std::string("chalcode=") + ANSWER},
        {"refused", {CHALLENGE, "HTTP/1.1 403 Forbidden\r\n\r\n5 6"}, {0, 0}, std::string("chalcode=") + ANSWER},
        // The account request goes out even without a challenge answer.
        {"no challenge", {"HTTP/1.1 503 Busy\r\n\r\n", Ok("8 9")}, {8, 9}, "chalcode="},
    };
    for (const Case& c : cases) {
        ScriptedServer server(Script(c.replies));
        PlayerData account = Client(Loopback(server.GetPort()))->CreateNewAccount();
        EXPECT_EQ(account.user, c.account.user) << c.what;
        EXPECT_EQ(account.pass, c.account.pass) << c.what;
        ASSERT_EQ(server.GetRequests().size(), 2u) << c.what;
        EXPECT_EQ(BodyOf(server.GetRequests()[1]), c.body) << c.what;
    }
}

TEST(GlorpNetTest, ASilentServiceEndsTheWholeSubmissionWithinItsBudget) {
    // Four steps are enough for all the requests of an account and a game.
    ScriptedServer server(std::vector<ScriptedServer::Step>(4, {"", ScriptedServer::SILENT}));
    HttpHost host = Loopback(server.GetPort());
    // Without the budget, each silent request could wait these 5 s; two such waits already pass
    // the 8 s bound at the end.
    host.limits.idleMs = 5000;
    host.limits.totalMs = 10000;
    RefPtr<GlorpNet> net = Client(host, 300);
    auto start = std::chrono::steady_clock::now();
    testing::internal::CaptureStdout();
    PlayerData account = net->CreateNewAccount();
    bool taken = SendGame(net.Get(), account);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(account.user, 0);
    EXPECT_FALSE(taken);
    // The budget is 0.3 s; each request alone could wait 10 s.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
}
