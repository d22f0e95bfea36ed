#include <signal.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "E2eSupport.h"

namespace {

const char* GAME_TITLE = "^Glorp Brixel$";

std::string Game()
{
    return BuildFolder() + "/bin/glorp-brixel";
}

// Loaded into a program, ends it at any change to its environment made
// while it runs more than one thread.
std::string Guard()
{
    return BuildFolder() + "/tests-bin/environment_guard.so";
}

// The display lets go of a killed program's window a moment after it ends;
// a new game must not be confused with the last one.
void WaitForNoGame()
{
    ASSERT_TRUE(WaitForNoWindow(GAME_TITLE));
}

// Waits for the game's window at its first size and for its first frame:
// the window shows before the video mode is set and before the start-up
// has read the data files, and input reaches the game once it draws.
unsigned long WaitForGame(const RunningProgram& game)
{
    unsigned long window = WaitForWindow(GAME_TITLE);
    EXPECT_NE(window, 0u) << game.GetErrors();
    if (window == 0) {
        return 0;
    }
    EXPECT_TRUE(WaitForSize(window, 800, 600 + STRIP));
    EXPECT_TRUE(WaitForFrame(window, 800, 600 + STRIP)) << game.GetErrors();
    return window;
}

TEST(GameWindowTest, OpensCentredWithItsTitleAndEndsCleanlyOnSigterm)
{
    WaitForNoGame();
    RunningProgram game(Game());
    unsigned long window = WaitForGame(game);
    ASSERT_NE(window, 0u);
    WindowGeometry geometry = GetGeometry(window);
    // The test display is 1280 x 1024 and has no window manager.
    EXPECT_EQ(geometry.x, (1280 - 800) / 2);
    EXPECT_EQ(geometry.y, (1024 - 600 - STRIP) / 2);
    game.Signal(SIGTERM);
    EXPECT_EQ(game.WaitForExit(), 0);
}

// Each of these costs every start milliseconds before main; the game opens
// them itself when it first needs them (dialogs, the package check, the
// picture decoders), so none may come back as a link of the program.
TEST(GameWindowTest, LibrariesOpenedWhenNeededAreNotLoadedBeforeMain)
{
    std::string loaded = Shell("LD_TRACE_LOADED_OBJECTS=1 '" + Game() + "'");
    ASSERT_NE(loaded.find("libSDL-1.2"), std::string::npos) << loaded;
    for (const char* library : {"libgtk-3", "libcrypto", "libSDL_image", "libtiff", "libjpeg"}) {
        EXPECT_EQ(loaded.find(library), std::string::npos) << library << " in\n" << loaded;
    }
}

// Every change the game makes to its environment comes before its first
// thread starts: the guard ends the program at any later one, which would
// otherwise crash another thread's getenv only now and then.
TEST(GameWindowTest, EnvironmentChangesComeBeforeTheFirstThread)
{
    WaitForNoGame();
    RunningProgram game("/usr/bin/env", {"LD_PRELOAD=" + Guard(), Game()});
    unsigned long window = WaitForGame(game);
    ASSERT_NE(window, 0u);
    PressKeys(window, "super+q");
    EXPECT_EQ(game.WaitForExit(), 0) << game.GetErrors();
    // The guard was loaded, and had nothing to say.
    EXPECT_EQ(game.GetErrors().find("LD_PRELOAD"), std::string::npos) << game.GetErrors();
    EXPECT_EQ(game.GetErrors().find("environment guard"), std::string::npos) << game.GetErrors();
}

// Mesa's software renderer, which the test display has, starts the
// rasterizer threads the player asked for, and otherwise none: it draws on
// the game's own thread.
TEST(GameWindowTest, SoftwareRendererStartsNoThreadsUnlessThePlayerChose)
{
    struct Case {
        const char* setting;
        int threads;
    } const cases[] = {
        {"--unset=LP_NUM_THREADS", 0},
        {"LP_NUM_THREADS=5", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        WaitForNoGame();
        RunningProgram game("/usr/bin/env", {c.setting, Game()});
        ASSERT_NE(WaitForGame(game), 0u);
        std::string names = Shell("cat /proc/" + std::to_string(game.GetPid()) + "/task/*/comm");
        EXPECT_EQ(Lines(names, "llvmpipe-").size(), static_cast<size_t>(c.threads)) << names;
        game.Signal(SIGTERM);
        EXPECT_EQ(game.WaitForExit(), 0) << game.GetErrors();
    }
}

TEST(GameWindowTest, KeysThatEndTheGame)
{
    struct Case {
        const char* keys;
        bool ends;
    } const cases[] = {
        {"super+q", true},     // Super is the Command key
        {"super+w", true},
        {"q", false},
        {"ctrl+q", false},
        {"F10 Escape Return", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        WaitForNoGame();
        RunningProgram game(Game());
        unsigned long window = WaitForGame(game);
        ASSERT_NE(window, 0u);
        PressKeys(window, c.keys);
        if (c.ends) {
            EXPECT_EQ(game.WaitForExit(), 0);
        } else {
            EXPECT_EQ(game.WaitForExit(600), -1);  // still running, then killed
        }
    }
}

TEST(GameWindowTest, AlertIsFoundByItsTitleAndDismissed)
{
    // A copy of the game laid out as installed (bin/, lib/ with the module
    // its alerts come from, Resources/) whose resource folder lacks the
    // font: the game cannot draw its menu bar and says so before it ends.
    // The toolkit starts for the alert while other threads run, under the
    // guard of the environment.
    char pattern[] = "/tmp/glorp-e2e-layout.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string root = pattern;
    std::string setup = "mkdir -p '" + root + "/bin' '" + root + "/lib' '" + root + "/Resources' && cp '" + Game() +
                        "' '" + root + "/bin/' && cp '" + BuildFolder() + "/lib/glorp-gtk.so' '" + root +
                        "/lib/' && (cp '" + BuildFolder() + "/Resources/Glorp.gpk' '" + root +
                        "/Resources/' 2>/dev/null || true)";
    ASSERT_EQ(std::system(setup.c_str()), 0);
    {
        RunningProgram game("/usr/bin/env", {"LD_PRELOAD=" + Guard(), root + "/bin/glorp-brixel"});
        unsigned long alert = WaitForWindow("^Asset Load Error$");
        ASSERT_NE(alert, 0u) << game.GetErrors();
        ASSERT_TRUE(WaitForPainted(alert));
        PressKeys(alert, "Return");
        EXPECT_TRUE(WaitForNoWindow("^Asset Load Error$"));
        EXPECT_EQ(game.WaitForExit(), 1);
        EXPECT_EQ(game.GetErrors().find("Asset Load Error: "), 0u) << game.GetErrors();
    }
    std::system(("rm -rf '" + root + "'").c_str());
}

}  // namespace
