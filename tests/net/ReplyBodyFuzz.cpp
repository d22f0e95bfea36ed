// Any bodies in the score service's replies, read by the game's client
// over a loopback connection: the challenge's numbers, the new account's
// numbers and the verdict on a game. The input holds the bodies one after
// another, each ended by a zero byte. A reply may give the client anything
// but a crash or a hang.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "FuzzWithoutOutput.h"
#include "net/GlorpNet.h"
#include "net/ScriptedServer.h"
#include "util/RefPtr.h"

namespace {

const char OK_HEAD[] = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\n";

std::vector<std::string> Bodies(const uint8_t* data, size_t size, size_t count)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> bodies;
    for (size_t at = 0; bodies.size() < count;) {
        size_t end = text.find('\0', at);
        bodies.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return bodies;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> bodies = Bodies(data, size, 4);
    // A new account: a challenge, then the account.
    {
        ScriptedServer server({{OK_HEAD + bodies[0]}, {OK_HEAD + bodies[1]}});
        RefPtr<GlorpNet> net = MakeRef<GlorpNet>(HttpHost("127.0.0.1", server.GetPort()));
        net->CreateNewAccount();
    }
    // A game: a challenge, then the verdict.
    {
        ScriptedServer server({{OK_HEAD + bodies[2]}, {OK_HEAD + bodies[3]}});
        RefPtr<GlorpNet> net = MakeRef<GlorpNet>(HttpHost("127.0.0.1", server.GetPort()));
        net->SendGameData(PlayerData(), "fuzz", 1000, MODE_SINGLE_GAME, DIFF_EASY, 60, 10, 1, 2, 0, 3, 1, 2);
    }
    return 0;
}
