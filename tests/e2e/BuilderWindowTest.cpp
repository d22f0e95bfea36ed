// The piece builder in a real window: a part changed and tinted with the
// mouse, the set saved through the save panel, and the file it wrote; and
// the whole road in the game, from the main menu's preferences into the
// builder and back, to a game played with the new set.

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "E2eSupport.h"
#include "GameWindowFixture.h"

namespace {

const char* TITLE = "^Glorp Builder Harness$";
const char* PANEL = "^Glorp Builder Files";

const int SET_FILE_SIZE = 2023;
const int RECORD_SIZE = 48;
const int FIRST_RECORD = 7;  // after the id "BD0" and its length

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Word `field` of part record `record` (piece 6 x its place + part order).
int32_t Word(const std::string& bytes, int record, int field)
{
    const size_t at = size_t(FIRST_RECORD + record * RECORD_SIZE + field * 4);
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + size_t(i)]);
    }
    return static_cast<int32_t>(value);
}

class BuilderWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char folder[] = "/tmp/glorp-builder-e2e.XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
        ASSERT_TRUE(WaitForNoWindow(TITLE));
        // The settings file goes into the test's own folder.
        m_harness.reset(new RunningProgram("/usr/bin/env", {"XDG_DATA_HOME=" + m_folder,
                                                            BuildFolder() + "/tests-bin/builder_harness"}));
        ASSERT_TRUE(m_harness->WaitForOutputLine("ready")) << m_harness->GetErrors();
        m_window = WaitForWindow(TITLE);
        ASSERT_NE(m_window, 0u);
        ASSERT_TRUE(WaitForFrame(m_window, 800, 600 + STRIP));
        ASSERT_TRUE(WaitForPainted(m_window));
        m_geometry = GetGeometry(m_window);
    }
    void TearDown() override
    {
        if (m_harness != nullptr) {
            m_harness->Signal(SIGTERM);
            EXPECT_EQ(m_harness->WaitForExit(), 0);
        }
        Shell("rm -rf '" + m_folder + "'");
    }

    // A click at a logical point of the game area.
    void Click(int x, int y) { ClickAt(m_geometry.x + x, m_geometry.y + STRIP + y); }
    // Types the name into the save panel once it shows; the caller answers it.
    unsigned long TypeIntoPanel(const std::string& name)
    {
        unsigned long panel = WaitForWindow(PANEL);
        EXPECT_NE(panel, 0u);
        EXPECT_TRUE(WaitForPainted(panel));
        PressKeys(panel, "ctrl+a");
        Shell("xdotool type --delay 20 '" + name + "'");
        return panel;
    }

    std::string m_folder;
    std::unique_ptr<RunningProgram> m_harness;
    unsigned long m_window = 0;
    WindowGeometry m_geometry;
};

// Game-area points inside the builder's controls.
const std::pair<int, int> HAIR_TAB(168 + 95 * 1 + 10, 105 + 10);
const std::pair<int, int> SECOND_CHOICE(405 + 10, 285 + 10);
const std::pair<int, int> BLUE(398 + 50 * 3 + 10, 182 + 10);
const std::pair<int, int> SAVE(654 + 10, 440 + 10);
const std::pair<int, int> PREFERENCES(400, 577);
// Where a message box stands, in window pixels.
const Points BOX = Grid(300, 260, 500, 340, 20);

// The hair of piece 0 in the file: choice 1 of the hair, tinted (2, 92, 227)
// as 24.8 fixed point, stored red, blue, green; piece 1 kept the basic hair.
void ExpectTheTintedSecondHair(const std::string& bytes)
{
    ASSERT_EQ(bytes.size(), size_t(SET_FILE_SIZE));
    EXPECT_EQ(bytes.substr(0, FIRST_RECORD), std::string("\3\0\0\0BD0", FIRST_RECORD));
    const int hair = 5;                    // the sixth record of a piece
    EXPECT_EQ(Word(bytes, hair, 0), 1);    // feature
    EXPECT_EQ(Word(bytes, hair, 1), 79);   // large name
    EXPECT_EQ(Word(bytes, hair, 2), 29);   // small name
    EXPECT_EQ(Word(bytes, hair, 3), 1);    // variant
    EXPECT_EQ(Word(bytes, hair, 7), 2);
    EXPECT_EQ(Word(bytes, hair, 8), 227);
    EXPECT_EQ(Word(bytes, hair, 9), 92);
    EXPECT_EQ(Word(bytes, 6 + hair, 2), 28);
}

// The game from its main menu: Preferences, the Game page, "New Set"
// into the builder.
class BuilderRoadWindowTest : public GameWindowFixture {};

// The first and third rows of a Single Game's board, 17 cells of 64 units
// drawn 34.97 pixels apart from x 20, centred at y 20 and 90: a point on the
// left cheek of every piece, where the head is flat and no expression reaches.
Points Cheeks()
{
    Points points;
    for (int row : {0, 2}) {
        for (int col = 0; col < 17; ++col) {
            points.emplace_back(static_cast<int>(37.5 + 34.97 * col) - 9, 20 + 35 * row + 4 + STRIP);
        }
    }
    return points;
}

// How many of the points show the colour most of them show.
size_t MostAlike(const Pixels& pixels)
{
    std::map<std::string, size_t> counts;
    size_t most = 0;
    for (const std::string& p : pixels) {
        most = std::max(most, ++counts[p]);
    }
    return most;
}

}  // namespace

TEST_F(BuilderWindowTest, AChangedAndTintedPartIsSavedThroughTheSavePanel)
{
    for (const auto& at : {HAIR_TAB, SECOND_CHOICE, BLUE, SAVE}) {
        Click(at.first, at.second);
    }
    PressKeys(TypeIntoPanel(m_folder + "/faces"), "Return");
    ASSERT_TRUE(WaitForNoWindow(PANEL));

    const std::string path = m_folder + "/faces.gbd";
    ASSERT_TRUE(m_harness->WaitForOutputLine("entry " + path)) << m_harness->GetOutput();
    ExpectTheTintedSecondHair(ReadFile(path));
}

// The quit shortcut and the window's close button with unsaved pieces ask
// as "Exit Glorp" does; "No" keeps the program and the pieces.
TEST_F(BuilderWindowTest, AQuitRequestWithUnsavedPiecesAsksAndNoKeepsTheProgramRunning)
{
    for (const auto& at : {HAIR_TAB, SECOND_CHOICE}) {
        Click(at.first, at.second);
    }
    const Pixels building = WaitForSteadyPixels(m_window, BOX);
    PressKeys(m_window, "super+q");
    EXPECT_NE(WaitForPixelsChange(m_window, BOX, building), building) << "no question";
    PressKeys(m_window, "Escape");  // "No"
    EXPECT_EQ(WaitForPixels(m_window, BOX, building), building) << "the question stayed";

    RequestClose(m_window);
    EXPECT_NE(WaitForPixelsChange(m_window, BOX, building), building) << "no question";
    PressKeys(m_window, "Return");  // "Yes"
    EXPECT_EQ(m_harness->WaitForExit(), 0);
    m_harness.reset();
}

// A name typed with the extension in capitals gets ".gbd" added; the panel
// asks about replacing that file, the one written, and cancelling keeps it.
TEST_F(BuilderWindowTest, ASaveNameInCapitalsAsksAboutTheFileItWouldReplace)
{
    const std::string existing = m_folder + "/UP.GBD.gbd";
    Click(SAVE.first, SAVE.second);
    unsigned long panel = TypeIntoPanel(m_folder + "/UP.GBD");
    // Made only now: a file there while the name is typed would have the
    // panel complete the name to it.
    std::ofstream(existing, std::ios::binary) << "the player's set";
    PressKeys(panel, "Return");
    unsigned long question = WaitForWindow("^Replace File$");
    ASSERT_NE(question, 0u) << "replaced unasked";
    ASSERT_TRUE(WaitForPainted(question));
    PressKeys(question, "Escape");
    ASSERT_TRUE(WaitForNoWindow("^Replace File$"));
    // The panel again, for another name; cancelled.
    panel = WaitForWindow(PANEL);
    ASSERT_NE(panel, 0u);
    ASSERT_TRUE(WaitForPainted(panel));
    PressKeys(panel, "Escape");
    ASSERT_TRUE(WaitForNoWindow(PANEL));
    EXPECT_EQ(ReadFile(existing), "the player's set");
    EXPECT_TRUE(Lines(m_harness->GetOutput(), "entry ").empty()) << m_harness->GetOutput();
}

TEST_F(BuilderRoadWindowTest, ASetBuiltFromThePreferencesIsListedChosenAndPlayed)
{
    const Points prefsWindow = Grid(100, 150, 700, 560, 25);
    const Points builderHeader = Grid(300, 20, 500, 60, 5);
    const Points preview = Grid(160, 270, 290, 400, 8);
    const Points tabs = Grid(60, 36, 420, 60, 6);
    const Points secondRow = Grid(170, 262, 560, 300, 6);  // of the list of piece sets
    Launch();

    // The menu's Preferences, its Game page, where the list holds only the
    // default set; "New Set" opens the builder.
    ClickAndWait({400, 330}, prefsWindow);
    ClickAndWait({200, 52}, prefsWindow);
    const Pixels gameTabs = WaitForSteady(tabs);
    const Pixels noSecondSet = Now(secondRow);
    const Pixels menuTop = Now(builderHeader);
    ClickOn({650, 210});
    ASSERT_NE(WaitForPixelsChange(window, builderHeader, menuTop), menuTop) << "no builder";

    // The second hair, in blue, on piece 0; saved through the save panel.
    const Pixels basic = WaitForSteady(preview);
    ClickOn(HAIR_TAB);
    ClickOn(SECOND_CHOICE);
    ClickOn(BLUE);
    EXPECT_NE(WaitForPixelsChange(window, preview, basic), basic) << "the preview kept the basic hair";
    ClickOn(SAVE);
    const std::string chosen = Scratch() + "/faces";
    AnswerFilePanel("^Glorp Builder Files", chosen);

    // "Preferences" leaves at once, the work being saved, for the Game page
    // again, which lists the new set second; choosing it and OK.
    ClickOn(PREFERENCES);
    EXPECT_EQ(WaitForPixels(window, tabs, gameTabs, START_DEADLINE), gameTabs) << "not back on the Game page";
    const Pixels listed = WaitForPixelsChange(window, secondRow, noSecondSet);
    ASSERT_NE(listed, noSecondSet) << "the new set is not listed";
    ExpectTheTintedSecondHair(ReadFile(chosen + ".gbd"));
    const Pixels listedSteady = WaitForSteady(secondRow);
    ClickOn({300, 280});
    EXPECT_NE(WaitForPixelsChange(window, secondRow, listedSteady), listedSteady) << "the new set is not chosen";
    const Pixels prefsOpen = Now(prefsWindow);
    ClickOn({640, 453});  // OK
    ASSERT_NE(WaitForPixelsChange(window, prefsWindow, prefsOpen), prefsOpen) << "the window stayed";

    // A Single Game plays with the new set: its seven pieces share one head,
    // so nearly every piece of the board's rows shows one colour on its
    // cheek (the default set's kinds each have their own; a skull may
    // differ).
    const Points cheeks = Cheeks();
    const Pixels menu = Now(cheeks);
    ClickOn({400, 270});
    WaitForPixelsChange(window, cheeks, menu);
    Pixels board = WaitForSteady(cheeks);
    for (int probe = 0; probe < 50 && MostAlike(board) + 2 < cheeks.size(); ++probe) {
        board = WaitForSteady(cheeks);
    }
    EXPECT_GE(MostAlike(board) + 2, cheeks.size()) << "the board does not show the new set's pieces";
    Quit();
}


// The set saved in the builder is in the settings file at once: after the
// game ends straight from the builder and starts again, the Game page still
// lists it.
TEST_F(BuilderRoadWindowTest, ASetSavedInTheBuilderIsStillListedAfterARestart)
{
    const Points prefsWindow = Grid(100, 150, 700, 560, 25);
    const Points builderHeader = Grid(300, 20, 500, 60, 5);
    const Points secondRow = Grid(170, 262, 560, 300, 6);
    Launch();
    ClickAndWait({400, 330}, prefsWindow);
    ClickAndWait({200, 52}, prefsWindow);
    const Pixels noSecondSet = WaitForSteady(secondRow);
    const Pixels menuTop = Now(builderHeader);
    ClickOn({650, 210});
    ASSERT_NE(WaitForPixelsChange(window, builderHeader, menuTop), menuTop) << "no builder";
    ClickOn(HAIR_TAB);
    ClickOn(SECOND_CHOICE);
    ClickOn(SAVE);
    const std::string saved = Scratch() + "/kept.gbd";
    AnswerFilePanel("^Glorp Builder Files", saved);
    ASSERT_TRUE(PollUntil(CHANGE_DEADLINE, 50, [&] { return ReadFile(saved).size() == size_t(SET_FILE_SIZE); }));
    Quit();  // nothing unsaved: at once
    EXPECT_NE(DataFile("PrefSaver.dat").find(saved), std::string::npos);

    Launch();
    ClickAndWait({400, 330}, prefsWindow);
    ClickAndWait({200, 52}, prefsWindow);
    EXPECT_NE(WaitForPixelsChange(window, secondRow, noSecondSet), noSecondSet) << "the set is no longer listed";
    Quit();
}
