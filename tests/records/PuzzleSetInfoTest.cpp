/*
 * Checks that the display name is the part of a path after its last slash or backslash, cut at the
 * last dot: "two.dots.gpz" gives "two.dots", and a path ending in a slash gives "".
 */
#include <gtest/gtest.h>

#include "records/PuzzleSetInfo.h"

TEST(PuzzleSetInfo, DisplayNameIsTheFileNameWithoutExtension) {
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"Puzzles/default.gpz", "default"},
        {"/home/me/sets/hard one.gpz", "hard one"},
        {"C:\\sets\\win.gpz", "win"},
        {"nofolder.gpz", "nofolder"},
        {"/home/me/noextension", "noextension"},
        {"/home/me.d/plain", "plain"},
        {"/home/me/two.dots.gpz", "two.dots"},
        {"plain", "plain"},
        {"/home/me/", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PuzzleSetInfo::DisplayName(c.path), c.name) << c.path;
}
