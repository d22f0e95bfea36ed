#include <cstdlib>

#include <SDL.h>
#include <gtest/gtest.h>

#include "graphics/GLGraphics.h"

namespace {

// SDL's dummy video driver has no OpenGL, so no window can be opened: the
// renderer says so and ends the program instead of drawing into nothing.
TEST(GLGraphicsDeathTest, AWindowThatCannotBeOpenedEndsTheProgram)
{
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            unsetenv("DISPLAY");
            if (SDL_Init(SDL_INIT_VIDEO) != 0) {
                std::exit(3);
            }
            GLGraphics graphics("", 800, 600);
        },
        testing::ExitedWithCode(1), "Graphics Error: Glorp Brixel could not open an OpenGL window");
}

}  // namespace
