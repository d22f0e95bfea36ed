#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "util/Platform.h"

extern char** environ;

namespace {

// The test display, busy with the rest of the suite, now and then refuses
// a connection; a connection is tried this many times, a little later each
// time, before the test fails.
const int DISPLAY_ATTEMPTS = 8;

void WaitBeforeAttempt(int attempt)
{
    usleep(static_cast<useconds_t>(attempt) * 100000);
}

std::string Shell(const std::string& command)
{
    for (int attempt = 1;; ++attempt) {
        std::string output;
        FILE* pipe = popen(("(" + command + ") 2>&1").c_str(), "r");
        char buffer[256];
        while (pipe != nullptr && fgets(buffer, sizeof(buffer), pipe) != nullptr) {
            output += buffer;
        }
        if (pipe != nullptr) {
            pclose(pipe);
        }
        if (output.find("Can't open display") == std::string::npos) {
            return output;
        }
        if (attempt == DISPLAY_ATTEMPTS) {
            ADD_FAILURE() << "the display refused " << DISPLAY_ATTEMPTS << " times: " << command;
            return output;
        }
        WaitBeforeAttempt(attempt);
    }
}

// Starts xclip in the foreground serving `file` as the clipboard until it
// has answered one request; -1 when it could not be started.
pid_t StartClipboardServer(const std::string& file)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, file.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const char* argv[] = {"xclip", "-quiet", "-selection", "clipboard", "-loops", "1", nullptr};
    pid_t pid = -1;
    int error = posix_spawnp(&pid, "xclip", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

class WindowFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        int result = -1;
        for (int attempt = 1; result != 0 && attempt <= DISPLAY_ATTEMPTS; ++attempt) {
            if (attempt > 1) {
                WaitBeforeAttempt(attempt - 1);
            }
            result = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE);
        }
        ASSERT_EQ(result, 0) << SDL_GetError();
    }
    void TearDown() override { SDL_Quit(); }

    // What the renderer does around a change of the video mode.
    static void OpenWindow(int width, int height)
    {
        WindowWillResize();
        ASSERT_NE(SDL_SetVideoMode(width, height, 0, SDL_SWSURFACE | SDL_RESIZABLE), nullptr);
        WindowHasResized(width, height);
    }
};

TEST_F(WindowFrameTest, OpensCentredThenKeepsItsPlaceAcrossResizes)
{
    int screenWidth = 0;
    int screenHeight = 0;
    ASSERT_EQ(std::sscanf(Shell("xdotool getdisplaygeometry").c_str(), "%d %d", &screenWidth, &screenHeight), 2);
    OpenWindow(200, 150);
    int x = -1;
    int y = -1;
    GetWindowPosition(&x, &y);
    EXPECT_EQ(x, (screenWidth - 200) / 2);
    EXPECT_EQ(y, (screenHeight - 150) / 2);

    SetWindowPosition(37, 41);
    GetWindowPosition(&x, &y);
    EXPECT_EQ(x, 37);
    EXPECT_EQ(y, 41);

    OpenWindow(300, 220);
    GetWindowPosition(&x, &y);
    EXPECT_EQ(x, 37);
    EXPECT_EQ(y, 41);
}

TEST_F(WindowFrameTest, ClipboardTextIsRead)
{
    ASSERT_NE(SDL_SetVideoMode(100, 100, 0, SDL_SWSURFACE), nullptr);
    char pattern[] = "/tmp/glorp-clipboard.XXXXXX";
    int descriptor = mkstemp(pattern);
    ASSERT_GE(descriptor, 0);
    close(descriptor);
    std::ofstream(pattern) << "seed 12345 \xc3\xbc";
    // The text is asked for until xclip holds the selection; an xclip that
    // ended without serving it (the display refused it) is started again.
    SString text;
    for (int attempt = 1; attempt <= DISPLAY_ATTEMPTS && text.IsEmpty(); ++attempt) {
        pid_t server = StartClipboardServer(pattern);
        ASSERT_GT(server, 0);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        bool running = true;
        while (text.IsEmpty() && running && std::chrono::steady_clock::now() < deadline) {
            text = GetPasteString();
            running = waitpid(server, nullptr, WNOHANG) == 0;
            if (text.IsEmpty() && running) {
                usleep(20000);
            }
        }
        if (running) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        }
    }
    unlink(pattern);
    EXPECT_STREQ(text.GetText(), "seed 12345 \xc3\xbc");
}

TEST_F(WindowFrameTest, NoWindowMeansOriginZeroAndNoMoves)
{
    int x = -1;
    int y = -1;
    GetWindowPosition(&x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    SetWindowPosition(10, 10);  // nothing to move; must not fail
}

}  // namespace
