// The preferences' Game and Background pages in the real game: a picture
// imported through the open panel as the piece set and another as the
// background, a game that plays with both, and a piece set whose file is
// deleted before the next game: that game plays the default pieces, as
// does one whose file is a hostile picture.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

#include "GameWindowFixture.h"
#include "asset/HostilePictures.h"
#include "asset/TestMedia.h"

namespace {

// Game-area points inside the controls the test clicks.
const std::pair<int, int> MENU_PREFERENCES(400, 330);
const std::pair<int, int> GAME_TAB(210, 50);
const std::pair<int, int> BACKGROUND_TAB(452, 50);
const std::pair<int, int> GAME_IMPORT(640, 315);
const std::pair<int, int> BACKGROUND_IMPORT(675, 390);
const std::pair<int, int> GAME_REMOVE(640, 280);
const std::pair<int, int> SECOND_ROW(450, 280);
const std::pair<int, int> OK_BUTTON(640, 453);
const std::pair<int, int> CANCEL_BUTTON(640, 493);
const std::pair<int, int> START_PICTURE(400, 270);
const std::pair<int, int> END_GAME(400, 343);

const char* const SHEET_PANEL = "^Glorp Image Files";
const char* const BACKGROUND_PANEL = "^Background Image";

const std::string MAGENTA = "255,0,255";
const std::string TEAL = "20,200,120";
// The game shows its background at half brightness.
const std::string DIMMED_TEAL = "10,100,60";

const Points WINDOW = Grid(100, 150, 700, 560, 25);
// The eight pieces of the list's second row, each 51 apart and 36 wide.
const Points SECOND_ROW_PIECES = {{178, 278 + STRIP}, {229, 278 + STRIP}, {433, 278 + STRIP}, {535, 278 + STRIP}};
const Points THIRD_ROW_PIECES = {{178, 323 + STRIP}, {229, 323 + STRIP}, {433, 323 + STRIP}, {535, 323 + STRIP}};
// Inside the second row, between its pieces (an empty row shows only the page there).
const Points SECOND_ROW_GAPS = {{205, 262 + STRIP}, {256, 262 + STRIP}, {460, 262 + STRIP}};
const Points FIRST_THUMBNAIL = Grid(190, 165, 270, 240, 20);
const Points BOARD = Grid(30, 40, 620, 480, 30);
const Points PAUSE_PANEL = Grid(220, 190, 580, 250, 6);

int Count(const Pixels& pixels, const std::string& colour)
{
    return static_cast<int>(std::count(pixels.begin(), pixels.end(), colour));
}

class PrefsTabsWindowTest : public GameWindowFixture {
protected:
    // A settings file the game reads whole: the default settings, the
    // default piece set and these of the player's (the last flagged is
    // current), and no backgrounds, so that the one imported is the only one
    // a game can show.
    void WriteSettingsWithoutBackgrounds(const std::vector<std::pair<std::string, bool>>& pieceSets = {})
    {
        std::string bytes = "PRF17";
        auto number = [&bytes](int value) {
            for (int shift = 0; shift < 32; shift += 8) {
                bytes.push_back(static_cast<char>((static_cast<unsigned>(value) >> shift) & 0xff));
            }
        };
        for (int value : {0, 0, 1, 0, 1, 0, 0, 1, 1, 25, 1, 1, 100, 100, 0, 0}) {
            number(value);
        }
        auto text = [&](const std::string& value) {
            number(static_cast<int>(value.size()));
            bytes += value;
        };
        number(1 + static_cast<int>(pieceSets.size()));
        text("Themes/default/Images/glorps_default.png");
        number(pieceSets.empty() ? 1 : 0);
        for (const auto& [path, current] : pieceSets) {
            text(path);
            number(current ? 1 : 0);
        }
        number(0);  // the music title
        number(0);  // backgrounds
        number(0);  // puzzle sets
        std::string folder = Scratch() + "/Glorp";
        ASSERT_TRUE(mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST);
        FILE* file = fopen((folder + "/PrefSaver.dat").c_str(), "wb");
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
        ASSERT_EQ(fclose(file), 0);
    }
    // Starts a Single Game from the menu and waits for its board.
    Pixels StartGame()
    {
        Pixels menu = Now(BOARD);
        ClickOn(START_PICTURE);
        EXPECT_NE(WaitForPixelsChange(window, BOARD, menu), menu) << "no game started";
        return WaitForSteady(BOARD);
    }
};

TEST_F(PrefsTabsWindowTest, ImportedPiecesAndBackgroundArePlayedAndADeletedSetGivesTheDefaultPieces)
{
    std::string sheet = Scratch() + "/pieces.png";
    std::string backdrop = Scratch() + "/backdrop.png";
    ASSERT_TRUE(WritePng(sheet, 512, 64, SolidPixels(512, 64, 255, 0, 255, 255)));
    ASSERT_TRUE(WritePng(backdrop, 256, 256, SolidPixels(256, 256, 20, 200, 120, 255)));
    WriteSettingsWithoutBackgrounds();
    Launch();

    // The Game page: the imported sheet becomes the list's second row,
    // showing its eight pieces, and a press makes it the set played.
    ClickAndWait(MENU_PREFERENCES, WINDOW);
    ClickAndWait(GAME_TAB, WINDOW);
    ClickOn(GAME_IMPORT);
    AnswerFilePanel(SHEET_PANEL, sheet);
    Pixels pieces = WaitForPixels(window, SECOND_ROW_PIECES, Pixels(SECOND_ROW_PIECES.size(), MAGENTA));
    EXPECT_EQ(pieces, Pixels(SECOND_ROW_PIECES.size(), MAGENTA)) << "the imported set's row shows no pieces";
    ClickAndWait(SECOND_ROW, {{204, 265 + STRIP}});

    // The Background page: the imported picture is the only thumbnail.
    ClickAndWait(BACKGROUND_TAB, WINDOW);
    ClickOn(BACKGROUND_IMPORT);
    AnswerFilePanel(BACKGROUND_PANEL, backdrop);
    Pixels thumbnail = WaitForPixels(window, FIRST_THUMBNAIL, Pixels(FIRST_THUMBNAIL.size(), TEAL));
    EXPECT_EQ(thumbnail, Pixels(FIRST_THUMBNAIL.size(), TEAL)) << "no thumbnail of the imported background";

    Pixels open = Now(WINDOW);
    ClickOn(OK_BUTTON);
    EXPECT_NE(WaitForPixelsChange(window, WINDOW, open), open) << "the window stayed";
    std::string settings;
    PollUntil(CHANGE_DEADLINE, 50, [&] {
        settings = DataFile("PrefSaver.dat");
        return settings.find(backdrop) != std::string::npos;
    });
    EXPECT_NE(settings.find(sheet), std::string::npos);
    EXPECT_NE(settings.find(backdrop), std::string::npos);

    // The game plays the imported pieces over the imported background.
    Pixels board = StartGame();
    EXPECT_GT(Count(board, MAGENTA), 5) << "the game does not play the imported pieces";
    EXPECT_GT(Count(board, DIMMED_TEAL), 5) << "the game does not show the imported background";

    // Back on the menu; the set's file goes; the next game falls back to
    // the default pieces and goes on: a shot changes the board.
    Pixels playing = WaitForSteady(PAUSE_PANEL);
    PressKeys(window, "Escape");
    WaitForPixelsChange(window, PAUSE_PANEL, playing);
    WaitForSteady(PAUSE_PANEL);
    Pixels paused = Now(WINDOW);
    ClickOn(END_GAME);
    EXPECT_NE(WaitForPixelsChange(window, WINDOW, paused), paused) << "the game did not end";
    ASSERT_EQ(remove(sheet.c_str()), 0);
    board = StartGame();
    EXPECT_EQ(Count(board, MAGENTA), 0) << "the deleted set is still played";
    EXPECT_FALSE(AllAlike(board));
    Move(300, 200);
    Pixels aimed = WaitForSteady(BOARD);
    ClickOn({300, 200});
    EXPECT_NE(WaitForPixelsChange(window, BOARD, aimed), aimed) << "the game did not go on";
    Quit();
}

// Each picture once crashed the game or left it loading for ever at every
// Start Game once chosen; now the game plays the default pieces.
TEST_F(PrefsTabsWindowTest, AHostilePictureChosenAsThePieceSetPlaysTheDefaultPieces)
{
    for (const HostilePicture& hostile : HostilePictures()) {
        SCOPED_TRACE(hostile.name);
        std::string path = Scratch() + "/" + hostile.name;
        FILE* file = fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(fwrite(hostile.bytes.data(), 1, hostile.bytes.size(), file), hostile.bytes.size());
        ASSERT_EQ(fclose(file), 0);
        WriteSettingsWithoutBackgrounds({{path, true}});
        Launch();
        Pixels board = StartGame();
        EXPECT_FALSE(AllAlike(board)) << "no game to play";
        Quit();
    }
}

// A piece set whose picture cannot be read: told of once, its row can be
// selected, and "Remove Set" takes that row and not the set played with.
TEST_F(PrefsTabsWindowTest, ABrokenPieceSetIsToldOnceAndRemoveSetTakesExactlyItsRow)
{
    std::string broken = Scratch() + "/broken.png";
    std::string sheet = Scratch() + "/pieces.png";
    FILE* file = fopen(broken.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_GE(fputs("no picture in here", file), 0);
    ASSERT_EQ(fclose(file), 0);
    ASSERT_TRUE(WritePng(sheet, 512, 64, SolidPixels(512, 64, 255, 0, 255, 255)));
    WriteSettingsWithoutBackgrounds({{broken, false}, {sheet, true}});
    Launch();

    // The report comes up over the window as soon as the sheets are read,
    // whichever page is in front, and takes every click until Return takes
    // it down; the Game page then shows the played set's pieces.
    ClickAndWait(MENU_PREFERENCES, WINDOW);
    const Pixels magenta(THIRD_ROW_PIECES.size(), MAGENTA);
    bool shown = PollUntil(CHANGE_DEADLINE, 100, [&] {
        PressKeys(window, "Return");
        ClickOn(GAME_TAB);
        return WaitForPixels(window, THIRD_ROW_PIECES, magenta, 300) == magenta;
    });
    ASSERT_TRUE(shown) << "the played set's row shows no pieces";
    Pixels page = WaitForSteady(WINDOW);

    // Opened again, the page looks the same: nothing more is told.
    Pixels open = Now(WINDOW);
    ClickOn(CANCEL_BUTTON);
    EXPECT_NE(WaitForPixelsChange(window, WINDOW, open), open) << "the window stayed";
    ClickAndWait(MENU_PREFERENCES, WINDOW);
    ClickOn(GAME_TAB);
    WaitForPixels(window, THIRD_ROW_PIECES, magenta);
    EXPECT_EQ(WaitForSteady(WINDOW), page) << "the broken set was told of again";

    // The broken row is selected (its veil shows), then removed: the played
    // set moves up into its place and stays the one played.
    // Under the pointer a row shows a red frame; only a selected row keeps
    // a look of its own once the pointer has gone.
    Pixels empty = WaitForSteady(SECOND_ROW_GAPS);
    Move(SECOND_ROW.first, SECOND_ROW.second);
    WaitForPixelsChange(window, SECOND_ROW_GAPS, empty);
    Pixels hovered = WaitForSteady(SECOND_ROW_GAPS);
    ClickOn(SECOND_ROW);
    Move(700, 560);
    EXPECT_TRUE(PollUntil(CHANGE_DEADLINE, 50, [&] {
        Pixels now = Now(SECOND_ROW_GAPS);
        return now != empty && now != hovered;
    })) << "the broken row was not selected";
    ClickOn(GAME_REMOVE);
    Pixels pieces = WaitForPixels(window, SECOND_ROW_PIECES, magenta);
    EXPECT_EQ(pieces, magenta) << "the played set's row did not move up";

    open = Now(WINDOW);
    ClickOn(OK_BUTTON);
    EXPECT_NE(WaitForPixelsChange(window, WINDOW, open), open) << "the window stayed";
    std::string settings;
    PollUntil(CHANGE_DEADLINE, 50, [&] {
        settings = DataFile("PrefSaver.dat");
        return settings.find(broken) == std::string::npos;
    });
    EXPECT_EQ(settings.find(broken), std::string::npos) << "the broken set is still listed";
    size_t played = settings.find(sheet);
    ASSERT_NE(played, std::string::npos) << "the played set was removed";
    EXPECT_EQ(settings.substr(played + sheet.size(), 4), std::string("\1\0\0\0", 4)) << "no longer the current set";
    Quit();
}

}  // namespace
