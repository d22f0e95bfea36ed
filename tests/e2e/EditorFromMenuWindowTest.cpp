// The puzzle editor of the real game, the whole road: entered from the main
// menu in Puzzle mode, a set made with the mouse and saved through the save
// panel; after a restart the set opened again, then chosen on the
// preferences' Puzzle page and played.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "GameWindowFixture.h"

namespace {

const char* EDITOR_PANEL = "^Glorp Puzzle Files";
const char* BROWSE_PANEL = "^Puzzle Set$";

const Points DESCRIPTION = Grid(20, 240, 175, 480, 7);
// Where the menu shows the difficulty picker, or in Puzzle mode "Edit Puzzles".
const Points EDIT_ROW = Grid(300, 505, 500, 535, 8);
const Points SIZE_DIALOG = Grid(300, 230, 500, 360, 10);
const Points BOARD = Grid(165, 40, 485, 440, 20);
// Points on the bodies of the two pieces the test puts, away from the eyes,
// which blink in a game.
const Points RED_PIECE = {{313, 125 + STRIP}, {300, 120 + STRIP}};
const Points BLUE_PIECE = {{325, 262 + STRIP}, {345, 262 + STRIP}, {336, 268 + STRIP}};
const Points PREFS_WINDOW = Grid(100, 150, 700, 560, 25);
// The Puzzle page's list scrolled to its end shows its last row here.
const Points LAST_ROW = Grid(176, 360, 400, 378, 6);

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// "r,g,b" with one channel well above both others.
bool Dominant(const std::string& pixel, int channel)
{
    int rgb[3] = {0, 0, 0};
    if (std::sscanf(pixel.c_str(), "%d,%d,%d", &rgb[0], &rgb[1], &rgb[2]) != 3) {
        return false;
    }
    return rgb[channel] > rgb[(channel + 1) % 3] + 50 && rgb[channel] > rgb[(channel + 2) % 3] + 50;
}

bool AllDominant(const Pixels& pixels, int channel)
{
    for (const std::string& pixel : pixels) {
        if (!Dominant(pixel, channel)) {
            return false;
        }
    }
    return true;
}

class EditorFromMenuWindowTest : public GameWindowFixture {
protected:
    // The mode picker twice to the right: Single Game, Armageddon, Puzzle,
    // whose "Edit Puzzles" opens the editor with its size dialog.
    void EnterEditor(bool modeChosen)
    {
        if (!modeChosen) {
            Pixels single = Now(DESCRIPTION);
            Click(523, 460);
            ASSERT_NE(WaitForPixelsChange(window, DESCRIPTION, single), single);
            Pixels difficulty = Now(EDIT_ROW);
            Click(523, 460);
            ASSERT_NE(WaitForPixelsChange(window, EDIT_ROW, difficulty), difficulty) << "no Edit Puzzles";
        }
        Pixels menu = Now(SIZE_DIALOG);
        Click(400, 520);
        ASSERT_NE(WaitForPixelsChange(window, SIZE_DIALOG, menu), menu) << "no size dialog";
        // Return takes the size as offered.
        Pixels dialog = WaitForSteady(SIZE_DIALOG);
        PressKeys(window, "Return");
        ASSERT_NE(WaitForPixelsChange(window, SIZE_DIALOG, dialog), dialog) << "no board";
    }
    // The red and the blue piece, the pointer off the board (the editor
    // highlights the cell under it).
    void ExpectTheTwoPieces(const char* where)
    {
        Move(560, 560);
        EXPECT_TRUE(AllDominant(WaitForSteady(RED_PIECE), 0)) << where;
        EXPECT_TRUE(AllDominant(Now(BLUE_PIECE), 2)) << where;
    }
    // "Save Puzzle Set..." of the editor's File menu, answered with `path`;
    // the file's bytes once it is there.
    std::string SaveAs(const std::string& path)
    {
        ChooseFromStrip(28, 89);
        AnswerFilePanel(EDITOR_PANEL, path);
        std::string bytes;
        PollUntil(CHANGE_DEADLINE, 50, [&] {
            bytes = ReadAll(path);
            return !bytes.empty();
        });
        return bytes;
    }
    // Open with unsaved work offers to save it first: the size dialog's
    // fresh level counts as such. Declined, the open panel follows, under
    // the same title.
    void DeclineSaveOffer()
    {
        unsigned long offer = WaitForWindow(EDITOR_PANEL);
        ASSERT_NE(offer, 0u) << game->GetErrors();
        ASSERT_TRUE(WaitForPainted(offer));
        PressKeys(offer, "Escape");
        PollUntil(CHANGE_DEADLINE, 50, [&] { return WaitForWindow(EDITOR_PANEL, 0) != offer; });
    }
    // "Return to Menu": a saved set leaves at once.
    void ReturnToMenu()
    {
        Pixels editor = Now(DESCRIPTION);
        Click(725, 17);
        ASSERT_NE(WaitForPixelsChange(window, DESCRIPTION, editor), editor) << "still in the editor";
    }
};

TEST_F(EditorFromMenuWindowTest, SetMadeFromTheMenuIsSavedReopenedAfterARestartAndPlayed)
{
    const std::string made = Scratch() + "/mine.gpz";
    const std::string again = Scratch() + "/again.gpz";

    Launch();
    EnterEditor(false);
    // A red piece (the palette's first kind), then a blue one.
    Pixels board = Now(BOARD);
    Click(325, 100);
    board = WaitForPixelsChange(window, BOARD, board);
    Click(734, 110);
    Click(325, 250);
    WaitForPixelsChange(window, BOARD, board);
    ExpectTheTwoPieces("put with the mouse");
    std::string bytes = SaveAs(made);
    ASSERT_GE(bytes.size(), 16u);
    EXPECT_EQ(bytes.substr(0, 4), "GPZ0");
    ReturnToMenu();
    Quit();

    // Started again on Puzzle mode: the editor opens the set as it was
    // made, and saves it again byte for byte.
    Launch();
    EnterEditor(true);
    ChooseFromStrip(28, 67);
    DeclineSaveOffer();
    AnswerFilePanel(EDITOR_PANEL, made);
    ExpectTheTwoPieces("opened again");
    EXPECT_EQ(SaveAs(again), bytes);
    ReturnToMenu();

    // The Puzzle page: Browse adds the set at the end of the list, which
    // the ball scrolls to; its row chosen and OK, the settings file has it
    // as the selected set, and the game plays it.
    Pixels menu = Now(PREFS_WINDOW);
    Click(400, 330);
    ASSERT_NE(WaitForPixelsChange(window, PREFS_WINDOW, menu), menu) << "no preferences window";
    Pixels general = Now(PREFS_WINDOW);
    Click(573, 50);
    ASSERT_NE(WaitForPixelsChange(window, PREFS_WINDOW, general), general) << "no Puzzle page";
    Click(470, 368);
    AnswerFilePanel(BROWSE_PANEL, again);
    Pixels listTop = Now(LAST_ROW);
    PointAt(geometry.x + 436, geometry.y + STRIP + 223,
            "mousedown 1 mousemove " + std::to_string(geometry.x + 436) + " " +
                std::to_string(geometry.y + STRIP + 460) + " mouseup 1");
    Pixels listEnd = WaitForPixelsChange(window, LAST_ROW, listTop);
    ASSERT_NE(listEnd, listTop) << "the list did not scroll";
    Click(200, 369);
    EXPECT_NE(WaitForPixelsChange(window, LAST_ROW, listEnd), listEnd) << "the row was not chosen";
    Pixels open = Now(PREFS_WINDOW);
    Click(640, 453);
    EXPECT_NE(WaitForPixelsChange(window, PREFS_WINDOW, open), open) << "the window stayed";
    // The last of the sets: the path, not built in, selected.
    const std::string selected = again + std::string("\0\0\0\0\1\0\0\0", 8);
    std::string settings;
    PollUntil(CHANGE_DEADLINE, 50, [&] {
        settings = DataFile("PrefSaver.dat");
        return settings.size() >= selected.size();
    });
    ASSERT_GE(settings.size(), selected.size());
    EXPECT_EQ(settings.substr(settings.size() - selected.size()), selected);
    Pixels start = Now(BOARD);
    Click(400, 270);
    WaitForPixelsChange(window, BOARD, start);
    ExpectTheTwoPieces("in the game");
    Quit();
}

}  // namespace
