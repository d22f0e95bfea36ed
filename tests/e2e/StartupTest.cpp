// The real application on the test display. At start the settings store is
// there, has read the per-user settings file and set the sound player from
// it, and the player streams the package's Ogg music; at the end of a run
// every registered handler can be dropped.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <AL/al.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include "app/DrawHandler.h"
#include "app/FakeApplication.h"
#include "app/InputHandler.h"
#include "app/UpdateHandler.h"
#include "app/sdl/SDLApplication.h"
#include "records/Preference.h"
#include "sound/ALSoundPlayer.h"
#include "util/Platform.h"

namespace {

// argv[0] for the application: the resources lie beside the tests' folder,
// as they lie beside the game's.
std::string ProgramPath()
{
    char folder[4096];
    return std::string(getcwd(folder, sizeof(folder)) != nullptr ? folder : ".") + "/tests-bin/e2e_startup_test";
}

// One handler on all three stacks; it counts itself out when destroyed.
class Probe final : public DrawHandler, public InputHandler, public UpdateHandler {
public:
    explicit Probe(bool* destroyed) : m_destroyed(destroyed) {}
    ~Probe() override { *m_destroyed = true; }
    bool OnDraw(Application*, Graphics*) override { return false; }
    void OnUpdate(Application*, unsigned int) override {}

private:
    bool* m_destroyed;
};

TEST(StartupTest, SettingsStoreAppliesTheSoundSettingsAndMusicStreams)
{
    char home[] = "/tmp/glorp-startup.XXXXXX";
    ASSERT_NE(mkdtemp(home), nullptr);
    setenv("XDG_DATA_HOME", home, 1);
    {
        FakeApplication other;
        Preference writer(&other, GetProfileDirectory());
        writer.ChangePreferenceVar(PREF_MUSIC_VOLUME, 40);
        writer.ChangePreferenceVar(PREF_EFFECT_VOLUME, 25);
        writer.MoveTemp2StoredPrefs();
        ASSERT_TRUE(writer.SavePreference());
    }

    std::string program = ProgramPath();
    char* argv[] = {&program[0], nullptr};
    SDLApplication application(1, argv, "Glorp Startup Test", 800, 600);

    Preference* store = application.GetPreference();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetPreferenceVar(PREF_MUSIC_VOLUME), 40);
    ALSoundPlayer* player = static_cast<ALSoundPlayer*>(application.GetSoundPlayer());
    ASSERT_FALSE(player->IsSilent());
    // Sound goes through OpenAL alone: SDL's audio, with its own probing of
    // the sound cards, stays off.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    ALfloat gain = 0;
    alGetSourcef(player->GetMusicSource(), AL_GAIN, &gain);
    EXPECT_FLOAT_EQ(gain, 0.40f);
    for (int i = 0; i < ALSoundPlayer::EFFECT_SOURCE_COUNT; ++i) {
        alGetSourcef(player->GetEffectSource(i), AL_GAIN, &gain);
        EXPECT_FLOAT_EQ(gain, 0.25f) << "effect voice " << i;
    }

    player->PlayStream("BGM/Lirra Breeze.ogg", true);
    ALint queued = 0;
    alGetSourcei(player->GetMusicSource(), AL_BUFFERS_QUEUED, &queued);
    EXPECT_GT(queued, 0) << "no music decoder for .ogg";
    player->StopStream();

    std::system((std::string("rm -rf '") + home + "'").c_str());
}

TEST(StartupTest, ClearHandlersDropsEveryHandler)
{
    std::string program = ProgramPath();
    char* argv[] = {&program[0], nullptr};
    SDLApplication application(1, argv, "Glorp Startup Test", 800, 600);
    bool destroyed = false;
    Probe* probe = new Probe(&destroyed);
    application.PushDrawHandler(probe);
    application.PushInputHandler(probe);
    application.AddUpdateHandler(probe);
    EXPECT_TRUE(probe->IsActive());
    probe->Release();
    ASSERT_FALSE(destroyed);

    application.ClearHandlers();
    EXPECT_TRUE(destroyed);
}

}  // namespace
