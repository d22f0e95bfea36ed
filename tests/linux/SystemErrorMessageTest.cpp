#include <cstdlib>

#include <gtest/gtest.h>

#include "util/Platform.h"

namespace {

// Without a display the alert is the standard-error line alone, and the
// call returns instead of waiting for a player.
TEST(SystemErrorMessageTest, WithoutADisplayOnlyTheLineIsPrinted)
{
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    testing::internal::CaptureStderr();
    SystemErrorMessage("Corrupt data file", "The file \"Glorp.gpk\" is damaged.");
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed, "Corrupt data file: The file \"Glorp.gpk\" is damaged.\n");
}

}  // namespace
