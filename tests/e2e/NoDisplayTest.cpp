// Started where there is no X display, the game says it cannot start its
// video and ends, instead of falling back to drawing itself as text into the
// terminal it was started from.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "asset/RunProgram.h"

TEST(NoDisplayTest, GameSaysItCannotStartItsVideoAndEnds)
{
    unsetenv("SDL_VIDEODRIVER");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ProgramResult result = RunProgram(GAME_PROGRAM, {});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.err.find("Glorp Brixel: The game could not start its video system"), std::string::npos)
        << result.err;
    EXPECT_EQ(result.out.find('\033'), std::string::npos) << "terminal escape codes on standard output";
}
