// Switching between small test states through the loading screen, over the
// real asset loader and theme reading the loader test package.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/FakeApplication.h"
#include "app/GameState.h"
#include "app/GameStateArgs.h"
#include "app/InputHandler.h"
#include "app/RecordingGraphics.h"
#include "asset/AssetGroup.h"
#include "asset/AssetLoader.h"
#include "asset/TestAssets.h"
#include "asset/Theme.h"
#include "records/Preference.h"
#include "records/PreferenceTestDoubles.h"

namespace {

using Log = std::vector<std::string>;

// Records the clicks that reach a state's screen.
class ClickRecorder final : public InputHandler {
public:
    ClickRecorder(Log* log, std::string name) : m_log(log), m_name(std::move(name)) {}
    bool OnMousePressed(Application*, MouseButton, KeyModifier) override
    {
        m_log->push_back("click " + m_name);
        return true;
    }

private:
    Log* m_log;
    std::string m_name;
};

struct TestArgs : GameStateArgs {
    int level = 0;
};

// A state whose own group holds `paths`; it logs its steps with the loaded
// state of every group the test watches, and pushes a click recorder while active.
class TestState final : public GameState {
public:
    TestState(Application* application, GameStateName name, const std::string& label,
              const std::vector<SString>& paths, Log* log, std::function<std::string()> groups)
        : GameState(application, name), m_label(label), m_log(log), m_groups(std::move(groups))
    {
        m_group = application->GetAssetLoader()->CreateGroup();
        for (const SString& path : paths) {
            m_group->Add(path, AssetGroup::PACKAGE_MEMBER);
        }
        m_input = MakeRef<ClickRecorder>(log, label);
    }
    ~TestState() override { delete m_group; }

    void Preload(Application*, GameStateArgs* args) override
    {
        std::string level = args != nullptr ? " level " + std::to_string(static_cast<TestArgs*>(args)->level) : "";
        Record("preload" + level);
    }
    AssetGroup* GetAssetGroup() override { return m_group; }
    void Activate(Application* application) override
    {
        Record("activate");
        application->PushInputHandler(m_input.Get());
    }
    void Deactivate(Application* application) override
    {
        Record("deactivate");
        application->RemoveInputHandler(m_input.Get());
    }

private:
    void Record(const std::string& step) { m_log->push_back(step + " " + m_label + " | " + m_groups()); }

    std::string m_label;
    Log* m_log;
    std::function<std::string()> m_groups;
    AssetGroup* m_group = nullptr;
    RefPtr<ClickRecorder> m_input;
};

class GameStateTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { unsetenv("DISPLAY"); }

    void SetUp() override
    {
        char folder[] = "/tmp/glorp-states.XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
        m_app.SetResourceFolder(LOADER_RESOURCES "/");
        m_app.SetGraphics(&m_graphics);
        m_loader = new AssetLoader(&m_app);
        m_decoder = MakeRef<TestDecoder>(ASSET_IMAGE);
        m_loader->RegisterFileLoader("png", m_decoder.Get());
        m_loader->RegisterFileLoader("tst", m_decoder.Get());
        m_loader->RegisterFileLoader("ogg", MakeRef<TestDecoder>(ASSET_SOUND).Get());
        m_app.SetAssetLoader(m_loader);
        m_theme.Own(new Theme(m_loader, "default"));
        m_app.SetTheme(m_theme.Get());
        m_preference = new Preference(&m_app, SString(m_folder.c_str()) + "/");
        m_app.SetPreference(m_preference);

        auto groups = [this] { return DescribeGroups(); };
        m_menu = new TestState(&m_app, STATE_MAIN_MENU, "menu", {"Loader/a.tst", "Loader/b.tst"}, &m_log, groups);
        m_game = new TestState(&m_app, STATE_GAMEPLAY, "game", {"Loader/b.tst", "Loader/c.tst"}, &m_log, groups);
        m_menu->RegisterTransition(STATE_MAIN_MENU, m_menu);
        m_menu->RegisterTransition(STATE_GAMEPLAY, m_game);
        m_game->RegisterTransition(STATE_MAIN_MENU, m_menu);
    }

    void TearDown() override
    {
        // Let any decode held at the gate finish, so the loader can stop.
        m_decoder->SetGated(false);
        for (int i = 0; i < 200; ++i) {
            m_decoder->OpenGate();
        }
        for (TestState* state : {m_menu, m_game, m_extra}) {
            if (state != nullptr) {
                state->Shutdown();
            }
        }
        delete m_extra;
        delete m_game;
        delete m_menu;
        m_app.GetStacks().Clear();
        m_theme = nullptr;
        delete m_loader;
        delete m_preference;
        RemoveFolder();
    }

    void RemoveFolder() { std::system(("rm -rf '" + m_folder + "'").c_str()); }

    // "menu ++ game +-": own group, then theme group, loaded (+) or not (-).
    std::string DescribeGroups()
    {
        auto mark = [](AssetGroup* group) { return group->IsLoaded() ? "+" : "-"; };
        std::string text;
        for (TestState* state : {m_menu, m_game}) {
            if (state == nullptr) {
                continue;
            }
            text += std::string(text.empty() ? "" : " ") + (state == m_menu ? "menu " : "game ") +
                    mark(state->GetAssetGroup()) + mark(m_theme->GetAssetGroup(state->GetStateName()));
        }
        return text;
    }

    // Runs the loader's main-thread step, as each frame does, until `done`.
    void FinalizeUntil(const std::function<bool()>& done)
    {
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            ASSERT_LT(std::chrono::steady_clock::now(), limit) << "the loader never got there";
            m_loader->FinalizeAssets();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void FinalizeUntilActive(GameState* state)
    {
        FinalizeUntil([state] { return state->IsActive(); });
    }

    // Enters the main menu as the game's first state and clears the log.
    void EnterMenu()
    {
        m_menu->LoadState(nullptr, nullptr);
        FinalizeUntilActive(m_menu);
        m_log.clear();
    }

    bool Click()
    {
        return m_app.GetStacks().DispatchMousePressed(&m_app, MOUSE_LEFT, KEYMOD_NONE);
    }

    size_t InputCount() { return m_app.GetStacks().GetInputHandlers().size(); }
    size_t DrawCount() { return m_app.GetStacks().GetDrawHandlers().size(); }

    // The loading screen's draw calls on one repaint.
    std::vector<std::string> DrawLoadingScreen()
    {
        m_graphics.calls.clear();
        m_app.GetStacks().DispatchRepaint(&m_app, &m_graphics);
        std::vector<std::string> draws;
        for (const std::string& call : m_graphics.calls) {
            if (call.rfind("Draw", 0) == 0) {
                draws.push_back(call);
            }
        }
        return draws;
    }

    std::string m_folder;
    FakeApplication m_app;
    RecordingGraphics m_graphics;
    AssetLoader* m_loader = nullptr;
    RefPtr<TestDecoder> m_decoder;
    RefPtr<Theme> m_theme;
    Preference* m_preference = nullptr;
    Log m_log;
    TestState* m_menu = nullptr;
    TestState* m_game = nullptr;
    TestState* m_extra = nullptr;
};

TEST_F(GameStateTest, FirstStateLoadsBehindTheLoadingScreenThenActivates)
{
    m_menu->LoadState(nullptr, nullptr);
    EXPECT_FALSE(m_menu->IsActive());
    EXPECT_EQ(DrawCount(), 1u);
    EXPECT_EQ(InputCount(), 1u);
    FinalizeUntilActive(m_menu);
    EXPECT_EQ(m_log, Log({"preload menu | menu -- game --", "activate menu | menu ++ game --"}));
    EXPECT_EQ(DrawCount(), 0u);
    EXPECT_EQ(InputCount(), 1u);  // the menu's own
}

TEST_F(GameStateTest, SwitchLoadsTheTargetThenDeactivatesUnloadsAndActivates)
{
    EnterMenu();
    TestArgs args;
    args.level = 3;
    int repaints = m_app.GetRepaintCount();
    m_menu->GotoState(STATE_GAMEPLAY, &args);

    // The store hears of the new state at once, while the menu still runs
    // beneath the loading screen, which takes every click.
    EXPECT_EQ(m_preference->GetGameState(), m_game);
    EXPECT_TRUE(m_menu->IsActive());
    EXPECT_FALSE(m_game->IsActive());
    EXPECT_GT(m_app.GetRepaintCount(), repaints);
    EXPECT_EQ(DrawCount(), 1u);
    EXPECT_TRUE(Click());
    EXPECT_EQ(m_log, Log({"preload level 3 game | menu ++ game --"}));

    FinalizeUntilActive(m_game);
    EXPECT_EQ(m_log, Log({"preload level 3 game | menu ++ game --", "deactivate menu | menu ++ game ++",
                          "activate game | menu -- game ++"}));
    EXPECT_FALSE(m_menu->IsActive());
    EXPECT_EQ(DrawCount(), 0u);
    m_log.clear();
    EXPECT_TRUE(Click());
    EXPECT_EQ(m_log, Log({"click game"}));
    // The assets the menu shared with the game stay; the rest are freed.
    EXPECT_NE(m_loader->GetImage(m_loader->GenerateHandle("Loader/b.tst")), nullptr);
    EXPECT_EQ(m_loader->GetImage(m_loader->GenerateHandle("Loader/a.tst")), nullptr);
}

// The preferences window belongs to the screen that is left: it closes
// between the old screen's deactivation and the new one's activation, while
// the art it was drawn with is still loaded.
TEST_F(GameStateTest, SwitchClosesThePreferencesWindow)
{
    struct WindowLog final : RecordingServices {
        explicit WindowLog(Log* log) : m_log(log) {}
        void HideWindow() override { m_log->push_back("hide window"); }
        Log* m_log;
    } services(&m_log);
    m_preference->SetServices(&services);
    EnterMenu();
    m_menu->GotoState(STATE_GAMEPLAY, nullptr);
    FinalizeUntilActive(m_game);
    EXPECT_EQ(m_log, Log({"preload game | menu ++ game --", "deactivate menu | menu ++ game ++", "hide window",
                          "activate game | menu -- game ++"}));
    m_preference->SetServices(nullptr);
}

TEST_F(GameStateTest, ReturningLoadsAgainAndReenteringLoadedStateIsImmediate)
{
    EnterMenu();
    m_menu->GotoState(STATE_GAMEPLAY, nullptr);
    FinalizeUntilActive(m_game);
    m_log.clear();

    m_game->GotoState(STATE_MAIN_MENU, nullptr);
    EXPECT_EQ(DrawCount(), 1u);  // its groups were unloaded when it was left
    FinalizeUntilActive(m_menu);
    EXPECT_EQ(m_log, Log({"preload menu | menu -- game ++", "deactivate game | menu ++ game ++",
                          "activate menu | menu ++ game --"}));
    m_log.clear();

    // Everything the menu needs is loaded: no loading screen, and its own
    // and theme groups stay loaded across the re-entry.
    m_menu->GotoState(STATE_MAIN_MENU, nullptr);
    EXPECT_EQ(m_log, Log({"preload menu | menu ++ game --", "deactivate menu | menu ++ game --",
                          "activate menu | menu ++ game --"}));
    EXPECT_EQ(DrawCount(), 0u);
    EXPECT_EQ(InputCount(), 1u);
    EXPECT_EQ(m_preference->GetGameState(), m_menu);
}

TEST_F(GameStateTest, UnregisteredTransitionDoesNothing)
{
    EnterMenu();
    m_menu->GotoState(STATE_GAMEPLAY, nullptr);
    FinalizeUntilActive(m_game);
    m_log.clear();
    for (GameStateName name : {STATE_PIECE_BUILDER, STATE_PUZZLE_EDITOR, STATE_GAMEPLAY, STATE_THEME}) {
        m_game->GotoState(name, nullptr);
    }
    EXPECT_TRUE(m_log.empty());
    EXPECT_TRUE(m_game->IsActive());
    EXPECT_EQ(DrawCount(), 0u);
    EXPECT_EQ(m_preference->GetGameState(), m_game);
}

TEST_F(GameStateTest, StateNeedsTheSettingsStore)
{
    // Without the store the first switch would reach through a null pointer.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    m_app.SetPreference(nullptr);
    // The threadsafe style runs this test again in a child whose SetUp makes a
    // folder of its own that no TearDown removes: the child removes it first.
    EXPECT_DEATH(
        {
            RemoveFolder();
            TestState(&m_app, STATE_PUZZLE_EDITOR, "editor", {}, &m_log, [] { return std::string(); });
        },
        "GetPreference");
    m_app.SetPreference(m_preference);
}

TEST_F(GameStateTest, SecondSwitchWhileOneIsPendingIsIgnored)
{
    EnterMenu();
    m_menu->GotoState(STATE_GAMEPLAY, nullptr);
    // A menu command can still reach the old state under the loading screen.
    m_menu->GotoState(STATE_GAMEPLAY, nullptr);
    m_menu->GotoState(STATE_MAIN_MENU, nullptr);
    EXPECT_EQ(DrawCount(), 1u);
    EXPECT_EQ(m_preference->GetGameState(), m_game);
    FinalizeUntilActive(m_game);
    // Let any further callbacks arrive.
    for (int i = 0; i < 20; ++i) {
        m_loader->FinalizeAssets();
    }
    EXPECT_EQ(m_log, Log({"preload game | menu ++ game --", "deactivate menu | menu ++ game ++",
                          "activate game | menu -- game ++"}));
    EXPECT_EQ(InputCount(), 1u);
    EXPECT_EQ(DrawCount(), 0u);

    // Once it has completed, switching works again.
    m_log.clear();
    m_game->GotoState(STATE_MAIN_MENU, nullptr);
    FinalizeUntilActive(m_menu);
    EXPECT_EQ(m_log.size(), 3u);
}

TEST_F(GameStateTest, ProgressBarGrowsWithEachAssetOfTheSwitch)
{
    EnterMenu();
    // The theme group is ready, so only the target's own assets count.
    m_loader->LoadGroup(m_theme->GetAssetGroup(STATE_GAMEPLAY), nullptr);
    m_loader->WaitForLoad(m_theme->GetAssetGroup(STATE_GAMEPLAY));
    // Eleven members of a theme group no state here uses, none of them
    // loaded yet, so that each one is decoded: eleven steps.
    std::vector<SString> paths;
    AssetGroup* builder = m_theme->GetAssetGroup(STATE_PIECE_BUILDER);
    for (auto it = builder->GetBegin(); it != builder->GetEnd() && paths.size() < 11; ++it) {
        bool loaded = m_loader->GetImage(it->handle) != nullptr || m_loader->GetSound(it->handle) != nullptr;
        if (!loaded && std::find(paths.begin(), paths.end(), it->path) == paths.end()) {
            paths.push_back(it->path);
        }
    }
    ASSERT_EQ(paths.size(), 11u);
    m_extra = new TestState(&m_app, STATE_GAMEPLAY, "extra", paths, &m_log, [] { return std::string(); });
    m_menu->RegisterTransition(STATE_GAMEPLAY, m_extra);

    m_decoder->SetGated(true);
    m_menu->GotoState(STATE_GAMEPLAY, nullptr);
    struct Step {
        int arrived;
        const char* bar;
    } const steps[] = {
        {0, "DrawPartialImage 0 0 0 1"},
        {1, "DrawPartialImage 0 0 0.1 1"},
        {5, "DrawPartialImage 0 0 0.5 1"},
        {10, "DrawPartialImage 0 0 1 1"},
    };
    int arrived = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.arrived);
        for (; arrived < step.arrived; ++arrived) {
            m_decoder->WaitUntilBlocked();
            int repaints = m_app.GetRepaintCount();
            m_decoder->OpenGate();
            FinalizeUntil([&] { return m_app.GetRepaintCount() > repaints; });
        }
        EXPECT_EQ(DrawLoadingScreen(), std::vector<std::string>({"DrawImage", step.bar}));
    }
    EXPECT_FALSE(m_extra->IsActive());
    m_decoder->WaitUntilBlocked();
    m_decoder->OpenGate();
    FinalizeUntilActive(m_extra);
    EXPECT_EQ(DrawCount(), 0u);
}

TEST_F(GameStateTest, SingleStepSwitchDrawsTheWholeBar)
{
    m_extra = new TestState(&m_app, STATE_GAMEPLAY, "extra", {"Loader/c.tst"}, &m_log, [] { return std::string(); });
    m_menu->RegisterTransition(STATE_GAMEPLAY, m_extra);
    EnterMenu();
    m_loader->LoadGroup(m_theme->GetAssetGroup(STATE_GAMEPLAY), nullptr);
    m_loader->WaitForLoad(m_theme->GetAssetGroup(STATE_GAMEPLAY));
    m_decoder->SetGated(true);
    m_menu->GotoState(STATE_GAMEPLAY, nullptr);
    EXPECT_EQ(DrawLoadingScreen(), std::vector<std::string>({"DrawImage", "DrawImage"}));
    m_decoder->WaitUntilBlocked();
    m_decoder->OpenGate();
    FinalizeUntilActive(m_extra);
}

TEST_F(GameStateTest, ShutdownDuringASwitchLeavesNoHandlerAndNeverCompletes)
{
    EnterMenu();
    m_decoder->SetGated(true);
    m_menu->GotoState(STATE_GAMEPLAY, nullptr);
    EXPECT_EQ(InputCount(), 2u);  // the menu's and the loading screen
    m_menu->Shutdown();
    m_game->Shutdown();
    EXPECT_EQ(InputCount(), 0u);
    EXPECT_EQ(DrawCount(), 0u);
    EXPECT_FALSE(m_menu->IsActive());

    m_decoder->SetGated(false);
    for (int i = 0; i < 200; ++i) {
        m_decoder->OpenGate();
    }
    FinalizeUntil([this] { return m_theme->GetAssetGroup(STATE_GAMEPLAY)->IsLoaded() &&
                                  m_game->GetAssetGroup()->IsLoaded(); });
    for (int i = 0; i < 20; ++i) {
        m_loader->FinalizeAssets();
    }
    EXPECT_FALSE(m_game->IsActive());
    EXPECT_EQ(m_log, Log({"preload game | menu ++ game --", "deactivate menu | menu ++ game --"}));
    EXPECT_EQ(InputCount(), 0u);
}

}  // namespace
