#include "mmenu/MainMenuFixture.h"

#include <chrono>
#include <thread>

#include "app/PlayTimer.h"

MainMenuFixture::MainMenuFixture()
{
    app.SetResourceFolder(LOADER_RESOURCES "/");
    app.SetGraphics(&graphics);
    app.SetSoundPlayer(&sound);
    loader = std::make_unique<AssetLoader>(&app);
    decoder = MakeRef<TestDecoder>(ASSET_IMAGE);
    loader->RegisterFileLoader("png", decoder.Get());
    loader->RegisterFileLoader("tst", decoder.Get());
    loader->RegisterFileLoader("ogg", MakeRef<TestDecoder>(ASSET_SOUND).Get());
    app.SetAssetLoader(loader.get());
    theme.Own(new Theme(loader.get(), "default"));
    app.SetTheme(theme.Get());
    store = std::make_unique<Preference>(&app, folder.Path());
    store->SetServices(&services);
    app.SetPreference(store.get());
    PlayTimer::Init(&app);
}

MainMenuFixture::~MainMenuFixture()
{
    // Both pointers are null in a test that never made the states.
    for (GameState* s : {static_cast<GameState*>(state.get()), static_cast<GameState*>(game.get())}) {
        if (s != nullptr) {
            s->Shutdown();
        }
    }
    state.reset();
    game.reset();
    app.GetStacks().Clear();
    theme = nullptr;
    loader.reset();
}

void MainMenuFixture::MakeState()
{
    state = std::make_unique<MainMenuState>(&app, &browser);
    state->SetHighScores(&highScores);
    game = std::make_unique<GameScreenStandIn>(&app);
    state->RegisterTransition(STATE_MAIN_MENU, state.get());
    state->RegisterTransition(STATE_GAMEPLAY, game.get());
    game->RegisterTransition(STATE_MAIN_MENU, state.get());
}

void MainMenuFixture::EnterMenu()
{
    if (!state) {
        MakeState();
    }
    state->LoadState(nullptr, nullptr);
    FinalizeUntil([this] { return state->IsActive(); });
}

void MainMenuFixture::ReturnFromGame()
{
    ASSERT_TRUE(game->IsActive());
    game->GotoState(STATE_MAIN_MENU, nullptr);
    FinalizeUntil([this] { return state->IsActive(); });
}

void MainMenuFixture::FinalizeUntil(const std::function<bool()>& done)
{
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        // A fatal assertion returns from this function only, so after ten seconds the caller still
        // carries on with its next line.
        ASSERT_LT(std::chrono::steady_clock::now(), limit) << "the loader never got there";
        loader->FinalizeAssets();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void MainMenuFixture::Click(int x, int y)
{
    HandlerStacks& stacks = app.GetStacks();
    stacks.DispatchMouseMoved(&app, x, y, 0, 0);
    stacks.DispatchMousePressed(&app, MOUSE_LEFT, KEYMOD_NONE);
    stacks.DispatchMouseReleased(&app, MOUSE_LEFT, KEYMOD_NONE);
}

void MainMenuFixture::SetSetting(int index, int value)
{
    // The panel is prepared first because the change is made in its temporary settings, which the
    // last call stores.
    store->PreparePreferencePanel();
    store->ChangePreferenceVar(index, value);
    store->MoveTemp2StoredPrefs();
}
