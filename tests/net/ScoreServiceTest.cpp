/*
 * Tests how a "host:port" text is read and how GLORP_SCORE_SERVICE picks the service: unset it
 * gives the built-in address, a good value is used, and a broken one gives an empty host and a
 * printed message. The variable belongs to the whole process, so the second test clears it before
 * its first look and again at its end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "net/ScoreService.h"

// The cases mark the limits: ports run from 1 to 65535 in digits only, and the last colon splits
// the text, so "a:b:65535" has the host "a:b".
TEST(ScoreServiceTest, ReadsHostAndPortOfAServiceAddress) {
    struct Case {
        const char* text;
        bool good;
        const char* host;
        unsigned short port;
    } cases[] = {
        {"127.0.0.1:8080", true, "127.0.0.1", 8080},
        {"scores.example.org:80", true, "scores.example.org", 80},
        {"a:b:65535", true, "a:b", 65535},
        {"host:1", true, "host", 1},
        {"host", false, "", 0},
        {":80", false, "", 0},
        {"host:", false, "", 0},
        {"host:0", false, "", 0},
        {"host:65536", false, "", 0},
        {"host:99999999999999999999", false, "", 0},
        {"host:8o", false, "", 0},
        {"host:-1", false, "", 0},
        {"host: 80", false, "", 0},
    };
    for (const Case& c : cases) {
        // These start values show that a refused text leaves the target alone: after "host:0" it
        // still holds "unchanged" and 7.
        HttpHost host("unchanged", 7);
        EXPECT_EQ(ParseServiceAddress(c.text, &host), c.good) << c.text;
        EXPECT_STREQ(host.host.GetText(), c.good ? c.host : "unchanged") << c.text;
        EXPECT_EQ(host.port, c.good ? c.port : 7) << c.text;
    }
}

TEST(ScoreServiceTest, TheEnvironmentNamesAnotherServiceOrNone) {
    unsetenv("GLORP_SCORE_SERVICE");
    HttpHost built = GetScoreServiceHost();
    EXPECT_STREQ(built.host.GetText(), GLORPNET_HOST);
    EXPECT_EQ(built.port, GLORPNET_PORT);

    setenv("GLORP_SCORE_SERVICE", "127.0.0.1:8123", 1);
    HttpHost chosen = GetScoreServiceHost();
    EXPECT_STREQ(chosen.host.GetText(), "127.0.0.1");
    EXPECT_EQ(chosen.port, 8123);

    // A mistyped value must not send the player's scores to the built-in host.
    setenv("GLORP_SCORE_SERVICE", "127.0.0.1\x1b", 1);
    testing::internal::CaptureStdout();
    HttpHost broken = GetScoreServiceHost();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "GLORP_SCORE_SERVICE: expected host:port, got '127.0.0.1\\x1b'\n");
    EXPECT_TRUE(broken.host.IsEmpty());
    unsetenv("GLORP_SCORE_SERVICE");
}
