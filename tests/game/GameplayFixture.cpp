/*
 * Runs the real gameplay state on doubles, with assets that come through the real loader but
 * decode to size-only images and silent sounds. Enter takes the state through preloading, loading
 * and activation; after that Frame moves the clock, hands over finished loads and runs the
 * updates, in that order. The dispatch helpers send input through the application's stacks, so it
 * reaches whichever handlers the state has put there.
 */
#include "game/GameplayFixture.h"

#include <fstream>

#include "app/PlayTimer.h"
#include "asset/AssetIO.h"
#include "asset/FileLoader.h"
#include "asset/FileLoaderError.h"
#include "records/ImageInfoPref.h"
#include "sound/Sound.h"

namespace {

// Reads a PNG's size from its header; the image has no pixels.
class PngSizeDecoder : public FileLoader {
public:
    // The PNG header keeps width in bytes 16 to 19 and height in bytes 20 to 23, so 24 bytes are
    // enough and a shorter file fails.
    Asset* LoadAsset(Application*, AssetIO* stream) override
    {
        unsigned char header[24] = {};
        int read = stream->Read(header, 1, sizeof(header));
        if (read >= 6 && std::string(reinterpret_cast<char*>(header), 6) == "BROKEN") {
            throw LOAD_ERROR_CANNOT_DECODE;
        }
        if (read < 24) {
            throw LOAD_ERROR_CANNOT_DECODE;
        }
        auto word = [&](int at) {
            // The high byte comes first: 0, 0, 2, 0 gives 2 << 8 = 512.
            return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
        };
        int width = word(16), height = word(20);
        return new FakeImage("png " + std::to_string(width) + "x" + std::to_string(height), width, height);
    }
};

class SilentSound : public Sound {
public:
    void OnLoaded() override {}
};

class SoundDecoder : public FileLoader {
public:
    // The stream is not read, so a sound loads whatever its content.
    Asset* LoadAsset(Application*, AssetIO*) override { return new SilentSound(); }
};

}  // namespace

GameplayFixture::GameplayFixture() : args(Args(MODE_SINGLE_GAME))
{
    // Replaces the base fixture's player, so that the stream calls are recorded too.
    app.SetSoundPlayer(&music);
    app.SetResourceFolder(GAME_RESOURCES "/");
    theme->AddButtonImages();
    theme->SetImage(IMAGE_GAME_PAUSED, MakeRef<FakeImage>("gamepaused", 300, 100).Get());
    theme->SetImage(IMAGE_BONUS_PANEL, MakeRef<FakeImage>("bonus_popup", 420, 320).Get());
    loader = std::make_unique<AssetLoader>(&app);
    loader->RegisterFileLoader("png", MakeRef<PngSizeDecoder>().Get());
    loader->RegisterFileLoader("ogg", MakeRef<SoundDecoder>().Get());
    app.SetAssetLoader(loader.get());
    store->SetServices(&services);
    store->Initialize();
    PlayTimer::Init(&app);
    state = std::make_unique<GameplayState>(&app);
    state->SetHighScores(&highScores);
}

GameplayFixture::~GameplayFixture()
{
    // The state goes first, while the services it was built on still exist; then the stacks drop
    // their handlers, and the loader shuts down last.
    state.reset();
    app.GetStacks().Clear();
    loader->Shutdown();
}

GameplayStateArgs GameplayFixture::Args(int mode, int difficulty, int gameNumber)
{
    GameplayStateArgs result;
    result.playerMode = PLAYER_SINGLE;
    result.gameMode = mode;
    result.difficulty = difficulty;
    result.gameNumber = gameNumber;
    result.roundCount = 2;
    result.playerCount = 2;
    return result;
}

void GameplayFixture::Enter(GameplayStateArgs entered)
{
    // Preload is given an address, so the arguments are kept in the member and not in the
    // parameter, which ends with this call.
    args = entered;
    state->Preload(&app, &args);
    loader->LoadGroup(state->GetAssetGroup(), nullptr);
    loader->WaitForLoad(state->GetAssetGroup());
    state->Activate(&app);
}

void GameplayFixture::Frame(unsigned ms)
{
    app.AdvanceTime(ms);
    loader->FinalizeAssets();
    app.RunUpdates();
}

void GameplayFixture::FinishLoads()
{
    AssetGroup* group = nullptr;
    // A failed load can make the state put another group in place of the one waited for. The loop
    // ends once the group is still the same after its wait.
    while (state->GetBackgroundAssetGroup() != nullptr && state->GetBackgroundAssetGroup() != group) {
        group = state->GetBackgroundAssetGroup();
        loader->WaitForLoad(group);
    }
}

void GameplayFixture::RunFrames(unsigned totalMs, unsigned step)
{
    // Whole steps are run, so the time is rounded up: 600 ms in steps of 16 is 38 frames, or 608
    // ms. The step must not be zero.
    for (unsigned t = 0; t < totalMs; t += step) {
        Frame(step);
    }
}

void GameplayFixture::UseBackgrounds(const std::vector<std::pair<std::string, bool>>& backgrounds)
{
    store->GetImageInfoPrefs().clear();
    for (const auto& background : backgrounds) {
        store->AddImageInfoPref(background.first.c_str(), true, background.second);
    }
    store->Initialize();
}

std::string GameplayFixture::WriteFile(const std::string& name, const std::string& content)
{
    // No separator is added, so the folder's path has to end in one.
    std::string path = std::string(folder.Path().GetText()) + name;
    // The temporary stream closes at the end of the statement, so the file is complete when its
    // path is returned.
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

bool GameplayFixture::KeyRelease(KeyCode key)
{
    return app.GetStacks().DispatchKeyReleased(&app, key, static_cast<char>(key), KEYMOD_NONE);
}

bool GameplayFixture::Click(int x, int y)
{
    // The press and the release carry no position, so the move has to come first.
    app.GetStacks().DispatchMouseMoved(&app, x, y, 0, 0);
    bool pressed = app.GetStacks().DispatchMousePressed(&app, MOUSE_LEFT, KEYMOD_NONE);
    bool released = app.GetStacks().DispatchMouseReleased(&app, MOUSE_LEFT, KEYMOD_NONE);
    return pressed && released;
}

bool GameplayFixture::IsOnUpdateList(const UpdateHandler* handler)
{
    for (const auto& entry : app.GetStacks().GetUpdateHandlers()) {
        if (entry.handler.Get() == handler) {
            return true;
        }
    }
    return false;
}
