/*
 * Starts the game on a data folder of its own, clicks by coordinates and judges each step by the
 * pixels it reads back. Launch fills in `game`, `window` and `geometry`, which the clicks, pixel
 * probes and Quit depend on, so it comes first. SetUp makes the folder and TearDown removes it, so
 * a test can Quit and Launch again on the same data.
 */
#include "GameWindowFixture.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

const char* GAME_TITLE = "^Glorp Brixel$";

}  // namespace

Points Grid(int left, int top, int right, int bottom, int step)
{
    // The right and bottom edges are left out: Grid(300, 505, 500, 535, 8) gives 25 columns by 4
    // rows, 100 points, the first at (300, 529) once STRIP is added.
    Points points;
    for (int y = top; y < bottom; y += step) {
        for (int x = left; x < right; x += step) {
            points.emplace_back(x, y + STRIP);
        }
    }
    return points;
}

// An empty list counts as alike, since the loop never reaches front().
bool AllAlike(const Pixels& pixels)
{
    for (const std::string& p : pixels) {
        if (p != pixels.front()) {
            return false;
        }
    }
    return true;
}

void GameWindowFixture::SetUp()
{
    // An array and not a pointer to a literal, because mkdtemp writes the folder's name over the
    // X's.
    char pattern[] = "/tmp/glorp-e2e-game.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dataHome = pattern;
}

void GameWindowFixture::TearDown()
{
    game.reset();
    std::system(("rm -rf '" + m_dataHome + "'").c_str());
}

void GameWindowFixture::Launch(const std::vector<std::string>& environment)
{
    ASSERT_TRUE(WaitForNoWindow(GAME_TITLE));
    std::vector<std::string> arguments = environment;
    // env applies its settings in order, so this one wins over an XDG_DATA_HOME in `environment`.
    arguments.push_back("XDG_DATA_HOME=" + m_dataHome);
    arguments.push_back(BuildFolder() + "/bin/glorp-brixel");
    game = std::make_unique<RunningProgram>("/usr/bin/env", arguments);
    window = WaitForWindow(GAME_TITLE);
    ASSERT_NE(window, 0u) << game->GetErrors();
    ASSERT_TRUE(WaitForSize(window, 800, 600 + STRIP));
    ASSERT_TRUE(WaitForFrame(window, 800, 600 + STRIP)) << game->GetErrors();
    geometry = GetGeometry(window);
    TakeFocus(window);
    WaitForTheMenu();
}

void GameWindowFixture::WaitForTheMenu()
{
    // Before the menu the loading screen is black where the description
    // box, the logo window and the score box are.
    Points landmarks = {{97, 300 + STRIP}, {400, 120 + STRIP}, {700, 400 + STRIP}};
    Pixels menu = WaitForPixelsOtherThan(window, landmarks, "0,0,0");
    ASSERT_EQ(std::find(menu.begin(), menu.end(), "0,0,0"), menu.end()) << "the main menu did not come up";
}

void GameWindowFixture::Quit()
{
    PressKeys(window, "super+q");
    EXPECT_EQ(game->WaitForExit(), 0) << game->GetErrors();
    ASSERT_TRUE(WaitForNoWindow(GAME_TITLE));
}

Pixels GameWindowFixture::ClickAndWait(const std::pair<int, int>& at, const Points& area)
{
    // Read before the click: a probe taken after it could already hold the change, and the wait
    // would then run to its deadline.
    Pixels before = Now(area);
    ClickOn(at);
    Pixels after = WaitForPixelsChange(window, area, before);
    EXPECT_NE(after, before) << "the click at " << at.first << ", " << at.second << " changed nothing";
    return after;
}

Pixels GameWindowFixture::WaitForSteady(const Points& points)
{
    return WaitForSteadyPixels(window, points);
}

void GameWindowFixture::ChooseFromStrip(int titleX, int entryY)
{
    const Points title = {{titleX, STRIP / 2}};
    Pixels closed = PixelsOf(window, title);
    ClickInWindow(titleX, STRIP / 2);
    // An open menu shows its title highlighted.
    ASSERT_NE(WaitForPixelsChange(window, title, closed), closed) << "the strip's menu did not open";
    // entryY counts from the window's top, strip included, so no STRIP is added here.
    ClickInWindow(titleX, entryY);
}

void GameWindowFixture::ClickInWindow(int x, int y)
{
    ClickAt(geometry.x + x, geometry.y + y);
}

void GameWindowFixture::AnswerFilePanel(const std::string& titlePattern, const std::string& path)
{
    unsigned long panel = WaitForWindow(titlePattern);
    ASSERT_NE(panel, 0u) << game->GetErrors();
    ASSERT_TRUE(WaitForPainted(panel));
    TypePathIntoPanel(panel, path);
    // Holds only when no second panel with a matching title follows this one.
    ASSERT_TRUE(WaitForNoWindow(titlePattern));
}

std::string GameWindowFixture::DataFile(const std::string& name) const
{
    std::ifstream in(m_dataHome + "/Glorp/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
