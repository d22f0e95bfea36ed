// The client against a name server that never answers: the program runs in
// a mount namespace of its own whose resolv.conf names a loopback address
// where a UDP socket takes the queries and answers none. Needs root, as the
// tests' CI runs; skipped elsewhere.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "asset/RunProgram.h"
#include "net/ScriptedServer.h"
#include "records/RecordsTestFiles.h"

namespace {

const char* const ENV = "/usr/bin/env";

class SilentResolverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (geteuid() != 0 || RunProgram(ENV, {"unshare", "-m", "true"}).exitStatus != 0)
            GTEST_SKIP() << "no private mount namespace here";
        // An address of its own on loopback, so tests that run at once never
        // share a name server.
        std::string address = "127.53." + std::to_string((getpid() >> 8) & 0xff) + "." +
                              std::to_string(1 + getpid() % 254);
        m_socket = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        ASSERT_GE(m_socket, 0);
        sockaddr_in at = {};
        at.sin_family = AF_INET;
        at.sin_port = htons(53);
        ASSERT_EQ(inet_pton(AF_INET, address.c_str(), &at.sin_addr), 1);
        ASSERT_EQ(bind(m_socket, reinterpret_cast<sockaddr*>(&at), sizeof(at)), 0) << address;
        // One try that waits as long as the resolver allows.
        folder.Write("resolv.conf", "nameserver " + address + "\noptions timeout:30 attempts:1\n");
    }
    void TearDown() override
    {
        if (m_socket >= 0)
            close(m_socket);
    }

    // The probe's line, run where the silent server is the only one.
    std::string Probe(const std::string& host, unsigned short port)
    {
        ProgramResult run = RunProgram(ENV, {"unshare", "-m", "sh", "-c",
                                             "mount --bind \"$1\" /etc/resolv.conf && exec \"$2\" \"$3\" \"$4\"",
                                             "probe", folder.File("resolv.conf"), RESOLVER_PROBE, host,
                                             std::to_string(port)});
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        return run.out;
    }
    int QueriesTaken()
    {
        int queries = 0;
        char datagram[512];
        while (recv(m_socket, datagram, sizeof(datagram), 0) >= 0)
            ++queries;
        return queries;
    }

    TempFolder folder;

private:
    int m_socket = -1;
};

}  // namespace

TEST_F(SilentResolverTest, ANameIsGivenUpAtTheDeadlineAndAnAddressNeedsNoLookup)
{
    // The name server is asked and never answers: the request fails once
    // its 2 s are up, not after the resolver's 30 s.
    std::string line = Probe("scores.glorp-brixel.test", 80);
    ASSERT_EQ(line.substr(0, 5), "none ") << line;
    EXPECT_LT(std::stol(line.substr(5)), 10000) << line;
    EXPECT_GE(QueriesTaken(), 1) << "the name server was never asked";

    ScriptedServer server("HTTP/1.1 200 OK\r\n\r\n");
    line = Probe("127.0.0.1", server.GetPort());
    EXPECT_EQ(line.substr(0, 6), "reply ") << line;
    EXPECT_EQ(QueriesTaken(), 0);
}
