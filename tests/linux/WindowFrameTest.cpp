#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "util/Platform.h"

namespace {

// The test display sometimes refuses a connection that follows another
// one's close too closely; the command is then run again.
std::string Shell(const std::string& command)
{
    for (int attempt = 0;; ++attempt) {
        std::string output;
        FILE* pipe = popen(("(" + command + ") 2>&1").c_str(), "r");
        char buffer[256];
        while (pipe != nullptr && fgets(buffer, sizeof(buffer), pipe) != nullptr) {
            output += buffer;
        }
        if (pipe != nullptr) {
            pclose(pipe);
        }
        if (output.find("Can't open display") == std::string::npos || attempt == 5) {
            return output;
        }
        usleep(50000);
    }
}

class WindowFrameTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE), 0) << SDL_GetError(); }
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
    // xclip serves the selection in the background; -loops 1 ends it after
    // our one request. It is started again if the display refused it.
    SString text;
    for (int attempt = 0; attempt < 5 && text.IsEmpty(); ++attempt) {
        ASSERT_EQ(std::system("printf 'seed 12345 \\303\\274' | xclip -selection clipboard -loops 1 >/dev/null 2>&1 &"),
                  0);
        usleep(300000);
        text = GetPasteString();
    }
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
