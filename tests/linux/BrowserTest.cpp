#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "util/Platform.h"

namespace {

// Puts a fake xdg-open first on PATH that writes its arguments, one per
// line, to a file of its own.
class BrowserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/glorp-browser.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        std::ofstream script(m_folder + "/xdg-open");
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << m_folder
               << "/args.tmp'\nmv '" << m_folder << "/args.tmp' '" << m_folder << "/args'\n";
        script.close();
        chmod((m_folder + "/xdg-open").c_str(), 0755);
        const char* path = getenv("PATH");
        m_oldPath = path != nullptr ? path : "";
        setenv("PATH", (m_folder + ":" + m_oldPath).c_str(), 1);
    }
    void TearDown() override
    {
        setenv("PATH", m_oldPath.c_str(), 1);
        std::system(("rm -rf '" + m_folder + "'").c_str());
    }

    // The arguments the fake received, or empty when it has not run within
    // the time; the default is generous, for a machine busy with the rest of
    // the suite.
    std::string WaitForArguments(int milliseconds = 15000)
    {
        for (int waited = 0; waited < milliseconds; waited += 10) {
            std::ifstream file(m_folder + "/args");
            if (file) {
                std::stringstream text;
                text << file.rdbuf();
                return text.str();
            }
            usleep(10000);
        }
        return std::string();
    }

    std::string m_folder;
    std::string m_oldPath;
};

TEST_F(BrowserTest, AddressArrivesAsOneArgumentWithoutAShell)
{
    const char* url = "https://example.org/scores?name=a b&x=1;touch PWNED $(touch PWNED2) `id` 'q\" | cat";
    OpenBrowserURL(url);
    EXPECT_EQ(WaitForArguments(), std::string(url) + "\n");
    struct stat info;
    EXPECT_NE(stat("PWNED", &info), 0);
    EXPECT_NE(stat("PWNED2", &info), 0);
}

TEST_F(BrowserTest, OnlyWebAddressesAreOpened)
{
    const char* refused[] = {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/",
                             "-e http://example.org/", "http://example.org/\nsecond line", "example.org"};
    for (const char* url : refused) {
        SCOPED_TRACE(url);
        testing::internal::CaptureStdout();
        OpenBrowserURL(url);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(WaitForArguments(200), "");
    }
    OpenBrowserURL("HTTP://Example.org/");
    EXPECT_EQ(WaitForArguments(), "HTTP://Example.org/\n");
}

TEST_F(BrowserTest, FinishedBrowserIsReapedByTheFrameHook)
{
    OpenBrowserURL("http://example.org/");
    ASSERT_NE(WaitForArguments(), "");
    // Give the child time to end, then let the hook reap it: no zombie of
    // ours may be left.
    bool reaped = false;
    for (int i = 0; i < 1500 && !reaped; ++i) {
        usleep(10000);
        CheckFileDialog();
        reaped = waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD;
    }
    EXPECT_TRUE(reaped);
}

TEST_F(BrowserTest, MissingOpenerIsOnlyReported)
{
    setenv("PATH", "/nonexistent", 1);
    testing::internal::CaptureStdout();
    OpenBrowserURL("http://example.org/");
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("xdg-open"), std::string::npos);
}

}  // namespace
