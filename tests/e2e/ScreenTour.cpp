// A screenshot tour: drives the real game under the test display through
// every screen that can be reached, writes a PNG of each into the folder it
// is given, and one contact sheet of them all.
//
// The screens are walked along roads: each road starts the game afresh with
// a per-user folder of its own and goes from one screen to the next. A
// screen is photographed once the window has changed from the screen before
// and come to rest. A screen that does not show up is reported in one line,
// with the rest of its road, and the tour goes on with the next road; a new
// screen joins by adding one step to a road.
//
//     screen_tour <output folder>
//
// Its exit status is 0 when every screen and the contact sheet were written.
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "E2eSupport.h"

namespace {

const char* GAME_TITLE = "^Glorp Brixel$";
const int WIDTH = 800;
const int HEIGHT = 600 + STRIP;
// Screens are compared below the main menu's logo window, where pieces peek
// out at any time: the window's lower part, in window pixels.
const char* COMPARED = "[800x370+0+254]";
// Pixels of that part that differ once a step has changed the screen, and
// that may still differ between two looks at a screen at rest: the pieces'
// faces and a blinking caret go on moving.
const int CHANGED = 3000;
const int AT_REST = 400;
// A step into another state changes most of the window; until then the
// loading box, or the old screen with a lit button, is no new screen.
const int NEW_STATE = 100000;
// A screen still moving this long after it changed is photographed as it is.
const int REST_DEADLINE = 4000;

class Tour;

struct Screen {
    // The PNG's name; empty for a step that only leads on to the next screen.
    std::string name;
    // Input that leads from the screen before to this one; none for the
    // screen the road starts on.
    std::function<void(Tour&)> reach;
    // Pixels that must have changed for the screen to count as reached.
    int least = CHANGED;
    // The screen moves on by itself (the credits scroll up from an empty
    // area): it is photographed once it has moved on from its first look.
    bool scrolls = false;
};

struct Road {
    const char* name;
    std::vector<Screen> screens;
};

std::string Quoted(const std::string& text)
{
    return "'" + text + "'";
}

class Tour {
public:
    explicit Tour(const std::string& folder) : m_folder(folder)
    {
        char scratch[] = "/tmp/glorp-tour.XXXXXX";
        if (mkdtemp(scratch) != nullptr) {
            m_scratch = scratch;
        }
    }

    ~Tour() { std::system(("rm -rf " + Quoted(m_scratch)).c_str()); }

    Tour(const Tour&) = delete;
    Tour& operator=(const Tour&) = delete;

    void Walk(const Road& road)
    {
        std::string why = Start();
        size_t step = 0;
        for (; why.empty() && step < road.screens.size(); ++step) {
            const Screen& screen = road.screens[step];
            why = Reach(screen);
            if (!why.empty()) {
                break;
            }
            if (!screen.name.empty()) {
                std::printf("tour: %s.png\n", screen.name.c_str());
                m_written.push_back(screen.name);
            }
        }
        // Each screen of the road not reached, the first with the reason.
        if (!why.empty() && step < road.screens.size() && road.screens[step].name.empty()) {
            why = "a step on the way: " + why;
        }
        for (size_t i = step; !why.empty() && i < road.screens.size(); ++i) {
            const std::string& name = road.screens[i].name;
            if (name.empty()) {
                continue;
            }
            std::printf("tour: %s: not reached on the road \"%s\" (%s)\n", name.c_str(), road.name, why.c_str());
            ++m_missing;
            why = "an earlier screen was not reached";
        }
        Stop();
    }

    // The pointer is parked in the bottom left corner after the click, where
    // no screen has a control, so that none stays lit in the picture.
    void ClickAt(int x, int y)
    {
        ::ClickAt(m_geometry.x + x, m_geometry.y + STRIP + y);
        MoveTo(m_geometry.x + 2, m_geometry.y + HEIGHT - 2);
    }
    // A click that starts a game stays put: the game holds the pointer, and
    // moving it would turn the cannon.
    void ClickAndStay(int x, int y) { ::ClickAt(m_geometry.x + x, m_geometry.y + STRIP + y); }
    void Keys(const std::string& keys) { PressKeys(m_window, keys); }

    // Writes the contact sheet of the screens written, in tour order; true
    // when it was written.
    bool WriteContactSheet() const
    {
        std::string files;
        for (const std::string& name : m_written) {
            files += " " + Quoted(m_folder + "/" + name + ".png");
        }
        if (files.empty()) {
            return false;
        }
        std::string font = BuildFolder() + "/Resources/VeraBd.ttf";
        std::string sheet = m_folder + "/contact-sheet.png";
        Shell("montage -font " + Quoted(font) + " -pointsize 13 -label '%t'" + files +
              " -tile 5x -geometry 320x250+8+8 -background '#202020' -fill '#e0e0e0' " + Quoted(sheet) +
              " 2>&1");
        struct stat info;
        return stat(sheet.c_str(), &info) == 0;
    }

    size_t GetWrittenCount() const { return m_written.size(); }
    int GetMissingCount() const { return m_missing; }

private:
    // The game started on its main menu, drawn and at rest; empty when so,
    // else why not.
    std::string Start()
    {
        if (m_scratch.empty() || !WaitForNoWindow(GAME_TITLE)) {
            return "another game window is still open";
        }
        std::system(("rm -rf " + Quoted(m_scratch + "/data")).c_str());
        m_game = std::make_unique<RunningProgram>(
            "/usr/bin/env",
            std::vector<std::string>{"XDG_DATA_HOME=" + m_scratch + "/data", BuildFolder() + "/bin/glorp-brixel"});
        m_window = WaitForWindow(GAME_TITLE);
        if (m_window == 0 || !WaitForSize(m_window, WIDTH, HEIGHT) || !WaitForFrame(m_window, WIDTH, HEIGHT)) {
            return "the game did not open its window: " + m_game->GetErrors();
        }
        m_geometry = GetGeometry(m_window);
        TakeFocus(m_window);
        // The loading screen is black where the menu has its description
        // box, its logo and its high-score box.
        const std::vector<std::pair<int, int>> landmarks = {{97, 300 + STRIP}, {400, 120 + STRIP}, {700, 400 + STRIP}};
        std::vector<std::string> seen = WaitForPixelsOtherThan(m_window, landmarks, "0,0,0");
        for (const std::string& pixel : seen) {
            if (pixel == "0,0,0") {
                return "the main menu did not come up";
            }
        }
        Grab(Current());
        WaitForRest();
        return "";
    }

    void Stop()
    {
        if (m_game) {
            PressKeys(m_window, "super+q");
            if (m_game->WaitForExit() != 0) {
                std::printf("tour: the game did not end cleanly: %s\n", m_game->GetErrors().c_str());
            }
            m_game.reset();
        }
    }

    // Takes the step and waits for its screen; empty when it came, else why not.
    std::string Reach(const Screen& screen)
    {
        std::string before = m_scratch + "/before.xwd";
        if (screen.reach) {
            Shell("cp " + Quoted(Current()) + " " + Quoted(before));
            screen.reach(*this);
            if (!WaitForChange(before, screen.least)) {
                return "the screen did not change";
            }
        }
        if (screen.scrolls) {
            Shell("cp " + Quoted(Current()) + " " + Quoted(before));
            if (!WaitForChange(before, CHANGED)) {
                return "the screen did not move on";
            }
        }
        if (!screen.name.empty()) {
            std::string png = m_folder + "/" + screen.name + ".png";
            Shell("convert " + Quoted(Current()) + " " + Quoted(png));
            struct stat info;
            if (stat(png.c_str(), &info) != 0) {
                return "its picture could not be written";
            }
        }
        return "";
    }

    std::string Current() const { return m_scratch + "/now.xwd"; }

    void Grab(const std::string& path) const
    {
        Shell("xwd -silent -id " + std::to_string(m_window) + " > " + Quoted(path));
    }

    // How many pixels two grabs differ in, beyond a small fuzz.
    long Difference(const std::string& a, const std::string& b) const
    {
        // The count comes as "12345" or, when large, as "1.2345e+06".
        std::string count = Shell("compare -metric AE -fuzz 2% " + Quoted(a + COMPARED) + " " + Quoted(b + COMPARED) +
                                  " null: 2>&1");
        return static_cast<long>(std::atof(count.c_str()));
    }

    // Until the screen differs from `before` and, once at rest, still does:
    // a control lit for a moment under the pointer is no new screen.
    bool WaitForChange(const std::string& before, int least)
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(CHANGE_DEADLINE);
        do {
            Grab(Current());
            if (Difference(before, Current()) > least) {
                WaitForRest();
                if (Difference(before, Current()) > least) {
                    return true;
                }
            }
        } while (std::chrono::steady_clock::now() < deadline);
        return false;
    }

    // Until two grabs in a row agree, or as it is at the deadline.
    void WaitForRest()
    {
        std::string last = m_scratch + "/last.xwd";
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(REST_DEADLINE);
        do {
            Shell("mv " + Quoted(Current()) + " " + Quoted(last));
            Grab(Current());
        } while (Difference(last, Current()) > AT_REST && std::chrono::steady_clock::now() < deadline);
    }

    std::string m_folder;
    std::string m_scratch;
    std::unique_ptr<RunningProgram> m_game;
    unsigned long m_window = 0;
    WindowGeometry m_geometry;
    std::vector<std::string> m_written;
    int m_missing = 0;
};

// Places in the game area (800 x 600 under the strip).
const int MENU_START_Y = 270;
const int MENU_PREFS_Y = 330;
const int PLAYER_ARROW_Y = 400;
const int MODE_ARROW_Y = 460;
const int RIGHT_ARROW_X = 523;
const int PICKER_BOTTOM_Y = 520;  // difficulty, or the edit picture in Puzzle mode
// The preferences window's tab headers, left to right, and its Cancel button.
int TabX(int tab)
{
    return 79 + 121 * tab + 10;
}
const int TAB_Y = 42 + 8;
const std::pair<int, int> PREFS_CANCEL(630 + 10, 485 + 8);
// The pause menu's "End Game" button and the help screen's close button.
const std::pair<int, int> END_GAME(400, 343);
const std::pair<int, int> HELP_CLOSE(60 + 20, 510 + 8);
// The custom setup dialog's "Ok" and the tournament setup dialog's "Play".
const std::pair<int, int> CUSTOM_OK(478, 405);
const std::pair<int, int> TOURNAMENT_PLAY(434, 343);
// The preferences Game page's "New Set" button.
const std::pair<int, int> NEW_SET(620 + 20, 200 + 8);

std::function<void(Tour&)> Click(int x, int y)
{
    return [x, y](Tour& tour) { tour.ClickAt(x, y); };
}

std::function<void(Tour&)> ClickAndStay(int x, int y)
{
    return [x, y](Tour& tour) { tour.ClickAndStay(x, y); };
}

std::function<void(Tour&)> Keys(const std::string& keys)
{
    return [keys](Tour& tour) { tour.Keys(keys); };
}

// The mode picker's next mode. A road that goes past a mode takes one step
// for each, so that each click waits for the mode before it to show.
std::function<void(Tour&)> NextMode()
{
    return Click(RIGHT_ARROW_X, MODE_ARROW_Y);
}

// The menu strip from the keyboard: F10 opens the first menu at its first
// entry; Left from there wraps to the last menu (Help).
const char* HELP_ABOUT = "F10 Left Return";
const char* HELP_GAME_HELP = "F10 Left Down Return";
const char* SELECT_GAME_NUMBER = "F10 Down Down Down Return";
// Armageddon game 12's first piece fired straight up scores: a score of 0
// brings no high-score entry. The shot changes little of the screen.
const char* SCORING_GAME = "1 2";
const int SCORED = 100;

// A click where the game holds the pointer fires the cannon the way it
// points, straight up.
std::function<void(Tour&)> FireStraightUp()
{
    return [](Tour&) { Shell("xdotool click 1"); };
}

std::vector<Road> Roads()
{
    const std::function<void(Tour&)> start = ClickAndStay(400, MENU_START_Y);
    return {
        {"main menu",
         {
             {"main-menu-single-game", nullptr},
             {"main-menu-armageddon", NextMode()},
             {"main-menu-puzzle", NextMode()},
             {"main-menu-journey", NextMode()},
             {"main-menu-spider", Click(RIGHT_ARROW_X, PLAYER_ARROW_Y)},
             {"main-menu-tournament", NextMode()},
         }},
        {"a Single Game",
         {
             {"single-game", start, NEW_STATE},
             {"pause-menu", Keys("Escape")},
             {"prefs-general", Keys("r")},
             {"prefs-game", Click(TabX(1), TAB_Y)},
             {"prefs-sound", Click(TabX(2), TAB_Y)},
             {"prefs-background", Click(TabX(3), TAB_Y)},
             {"prefs-puzzle", Click(TabX(4), TAB_Y)},
             {"", Click(PREFS_CANCEL.first, PREFS_CANCEL.second)},
             {"about", Keys(HELP_ABOUT), CHANGED, true},
             {"", Keys("space")},
             {"help", Keys(HELP_GAME_HELP)},
             {"", Click(HELP_CLOSE.first, HELP_CLOSE.second)},
             {"main-menu-after-a-game", Click(END_GAME.first, END_GAME.second), NEW_STATE},
         }},
        {"a high score",
         {
             {"", NextMode()},
             {"", Keys(SELECT_GAME_NUMBER)},
             {"", Keys(std::string(SCORING_GAME) + " Return")},
             {"", start, NEW_STATE},
             {"", FireStraightUp(), SCORED},
             {"", Keys("Escape")},
             {"high-score-entry", Keys("e")},
             {"submit-score-question", Keys("T o u r Return")},
             {"main-menu-with-the-new-score", Keys("Escape"), NEW_STATE},
         }},
        {"the main menu's menu bar",
         {
             {"game-number-dialog", Keys(SELECT_GAME_NUMBER)},
             {"", Keys("Return")},
             {"custom-setup-dialog", Keys("F10 Right Up Return")},
             {"", Click(CUSTOM_OK.first, CUSTOM_OK.second)},
             {"about-from-main-menu", Keys(HELP_ABOUT), CHANGED, true},
             {"", Keys("space")},
             {"profile-statistics", Keys("F10 Right Right Right Up Return")},
         }},
        {"the puzzle editor",
         {
             {"", NextMode()},
             {"", NextMode()},
             {"puzzle-size-dialog", Click(400, PICKER_BOTTOM_Y)},
             {"puzzle-editor", Keys("Return"), NEW_STATE},
         }},
        {"the piece builder",
         {
             {"", Click(400, MENU_PREFS_Y)},
             {"", Click(TabX(1), TAB_Y)},
             {"piece-builder", Click(NEW_SET.first, NEW_SET.second), NEW_STATE},
         }},
        {"a Spider game",
         {
             {"", Click(RIGHT_ARROW_X, PLAYER_ARROW_Y)},
             {"spider-game", start, NEW_STATE},
         }},
        {"a Journey",
         {
             {"", NextMode()},
             {"", NextMode()},
             {"", NextMode()},
             {"journey-game", start, NEW_STATE},
             {"", Keys("Escape")},
             {"", Keys("e"), NEW_STATE},
             // The journey left is kept: starting again asks whether to go on.
             {"continue-dialog", start},
         }},
        {"a tournament",
         {
             {"", Click(RIGHT_ARROW_X, PLAYER_ARROW_Y)},
             {"", NextMode()},
             {"tournament-setup", start},
             {"tournament-game", ClickAndStay(TOURNAMENT_PLAY.first, TOURNAMENT_PLAY.second), NEW_STATE},
             {"", Keys("Escape")},
             {"tournament-results", Keys("e")},
         }},
    };
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: screen_tour <output folder>\n");
        return 2;
    }
    std::string folder = argv[1];
    std::system(("mkdir -p " + Quoted(folder) + " && rm -f " + Quoted(folder) + "/*.png").c_str());
    auto began = std::chrono::steady_clock::now();
    Tour tour(folder);
    for (const Road& road : Roads()) {
        tour.Walk(road);
    }
    bool sheet = tour.WriteContactSheet();
    long seconds = static_cast<long>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began).count());
    std::printf("tour: %zu screens written to %s in %ld s, %d not reached%s\n", tour.GetWrittenCount(),
                folder.c_str(), seconds, tour.GetMissingCount(),
                sheet ? "; contact sheet: contact-sheet.png" : "; no contact sheet");
    return sheet && tour.GetMissingCount() == 0 ? 0 : 1;
}
