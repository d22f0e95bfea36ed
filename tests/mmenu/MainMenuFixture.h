#pragma once

// The main menu over the real asset loader and theme reading the loader
// tests' package (a small file for every theme path), with the application
// double, the recording renderer, a settings store in a scratch folder and
// a stand-in game screen that records the arguments it is entered with.
// The web browser is a recorder.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/FakeApplication.h"
#include "app/GameState.h"
#include "app/RecordingGraphics.h"
#include "asset/AssetLoader.h"
#include "asset/TestAssets.h"
#include "asset/Theme.h"
#include "board/GameplayStateArgs.h"
#include "mmenu/MainMenuState.h"
#include "mmenu/WebBrowser.h"
#include "records/HighScores.h"
#include "records/Preference.h"
#include "records/PreferenceTestDoubles.h"
#include "records/RecordsTestFiles.h"

// Records the pages the gear button would open.
class RecordingBrowser : public WebBrowser {
public:
    std::vector<std::string> opened;

    void Open(const SString& url) override { opened.push_back(url.GetText()); }
};

// Records the sounds played.
class SoundRecorder : public RecordingSoundPlayer {
public:
    void PlaySound(Sound* sound, const Vec3&) override { played.push_back(sound); }
    std::vector<Sound*> played;
};

// State 4 as far as the menu sees it: it keeps the arguments of each entry.
class GameScreenStandIn final : public GameState {
public:
    explicit GameScreenStandIn(Application* application) : GameState(application, STATE_GAMEPLAY) {}
    void Preload(Application*, GameStateArgs* args) override
    {
        entries.push_back(*static_cast<GameplayStateArgs*>(args));
    }
    AssetGroup* GetAssetGroup() override { return nullptr; }
    void Activate(Application*) override {}
    void Deactivate(Application*) override {}

    std::vector<GameplayStateArgs> entries;
};

class MainMenuFixture : public ::testing::Test {
protected:
    MainMenuFixture();
    ~MainMenuFixture() override;

    // Makes the state with the store's settings as they are now.
    void MakeState();
    // Enters the menu as the game's first state, or again from the game.
    void EnterMenu();
    void ReturnFromGame();
    // Runs the loader's main-thread step until `done`.
    void FinalizeUntil(const std::function<bool()>& done);
    // A press and release of the left button at the point.
    void Click(int x, int y);
    // Sets a stored setting as the preferences window's OK would.
    void SetSetting(int index, int value);

    TempFolder folder;
    FakeApplication app;
    RecordingGraphics graphics;
    SoundRecorder sound;
    RecordingServices services;
    RecordingBrowser browser;
    RefPtr<TestDecoder> decoder;
    std::unique_ptr<AssetLoader> loader;
    RefPtr<Theme> theme;
    std::unique_ptr<Preference> store;
    HighScores highScores;
    std::unique_ptr<MainMenuState> state;
    std::unique_ptr<GameScreenStandIn> game;
};
