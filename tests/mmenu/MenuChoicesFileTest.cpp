/*
 * Checks that the menu's choices come back from "Menu.dat" as they were saved, and that a missing,
 * damaged or unreadable file leaves the caller's choices alone. The tests put bytes or obstacles
 * at the fixture's path, call the reader or writer on its folder, and compare the outcome. A read
 * is judged by its return value, by the choices passed in and, in some tests, by the FileError,
 * which tells a missing file (no error) from one that cannot be read (a reason).
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "app/SmallDataFileTest.h"
#include "mmenu/MenuChoicesFile.h"
#include "util/UnreadablePaths.h"

namespace {

// Put into the choices before a read, so that a failed read can be seen to have changed nothing.
const GameType DEFAULTS(PLAYER_SINGLE, MODE_SINGLE_GAME, DIFF_MEDIUM);

class MenuChoicesFileTest : public SmallDataFileTest {
protected:
    MenuChoicesFileTest() : SmallDataFileTest("Menu.dat") {}
};

TEST_F(MenuChoicesFileTest, WritesSixteenBytesThatReadBack)
{
    const GameType tournament(PLAYER_MULTI, MODE_TOURNAMENT, DIFF_EVIL);
    ASSERT_TRUE(WriteMenuChoices(tournament, Folder()));
    // Four magic bytes and three four-byte numbers make the sixteen: player mode 1, game mode 5,
    // difficulty 4.
    EXPECT_EQ(Read(), File("GMS0", {1, 5, 4}));

    // Differs from the saved choices in all three values, so a field the reader skipped would
    // show.
    GameType choices = DEFAULTS;
    FileError error;
    EXPECT_TRUE(ReadMenuChoices(&choices, Folder(), &error));
    EXPECT_EQ(choices, tournament);
    EXPECT_FALSE(error.IsSet());

    // Writing again replaces the file with exactly the new choices.
    ASSERT_TRUE(WriteMenuChoices(DEFAULTS, Folder()));
    EXPECT_EQ(Read(), File("GMS0", {0, 0, 2}));
}

TEST_F(MenuChoicesFileTest, NoFileLeavesTheChoicesWithoutAnError)
{
    GameType choices = DEFAULTS;
    FileError error;
    EXPECT_FALSE(ReadMenuChoices(&choices, Folder(), &error));
    EXPECT_EQ(choices, DEFAULTS);
    EXPECT_FALSE(error.IsSet());
}

TEST_F(MenuChoicesFileTest, DamagedFilesChangeNothing)
{
    struct Case {
        const char* what;
        Bytes bytes;
    };
    Bytes shortFile = File("GMS0", {1, 5, 4});
    // Leaves 15 bytes, so the difficulty lacks its last byte while everything before it is valid.
    shortFile.pop_back();
    // Each of the later cases spoils one thing in an otherwise good file, so each check of the
    // reader is tried alone. The bad numbers lie just outside the range, such as game mode 6 after
    // tournament's 5.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"magic only", File("GMS0", {})},
        {"one byte short", shortFile},
        {"first magic byte", File("HMS0", {1, 5, 4})},
        {"last magic byte", File("GMS1", {1, 5, 4})},
        {"lower-case magic", File("gms0", {1, 5, 4})},
        {"player mode 2", File("GMS0", {2, 5, 4})},
        {"player mode -1", File("GMS0", {-1, 5, 4})},
        {"game mode 6", File("GMS0", {1, 6, 4})},
        {"difficulty -1", File("GMS0", {1, 5, -1})},
        {"difficulty 6", File("GMS0", {1, 5, 6})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(c.bytes);
        GameType choices = DEFAULTS;
        EXPECT_FALSE(ReadMenuChoices(&choices, Folder()));
        EXPECT_EQ(choices, DEFAULTS);
        // The file stays as it was until the next write replaces it.
        EXPECT_EQ(Read(), c.bytes);
    }
}

TEST_F(MenuChoicesFileTest, BytesAfterTheSixteenthAreIgnored)
{
    // The fourth number, 99, makes up bytes 17 to 20.
    Bytes bytes = File("GMS0", {1, 4, 0, 99});
    Write(bytes);
    GameType choices = DEFAULTS;
    EXPECT_TRUE(ReadMenuChoices(&choices, Folder()));
    EXPECT_EQ(choices, GameType(PLAYER_MULTI, MODE_SPIDER, DIFF_CHILD));
}

TEST_F(MenuChoicesFileTest, AFileThatCannotBeReadOrWrittenIsReported)
{
    for (const UnreadablePath& unreadable : UNREADABLE_PATHS) {
        if (!Applies(unreadable)) {
            continue;
        }
        SCOPED_TRACE(unreadable.what);
        // Clears what the pass before left at the path, which may be a folder or a pipe and not a
        // plain file, so that the next obstacle can be made there.
        std::system(("rm -rf '" + Path() + "' '" + Path() + ".fifo'").c_str());
        ASSERT_TRUE(unreadable.make(Path()));
        GameType choices = DEFAULTS;
        FileError error;
        EXPECT_FALSE(ReadMenuChoices(&choices, Folder(), &error));
        EXPECT_EQ(std::string(error.Describe().GetText()), unreadable.reason);
        EXPECT_EQ(choices, DEFAULTS);
    }

    // A folder that is not there: nothing written, the reason given.
    FileError error;
    EXPECT_FALSE(WriteMenuChoices(DEFAULTS, Folder() + "missing/", &error));
    EXPECT_TRUE(error.IsSet());
}

}  // namespace
