// The real application's start on the test display: the settings store is
// there, has read the per-user settings file and set the sound player from
// it, and the player streams the package's Ogg music.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <AL/al.h>
#include <gtest/gtest.h>

#include "app/FakeApplication.h"
#include "app/sdl/SDLApplication.h"
#include "records/Preference.h"
#include "sound/ALSoundPlayer.h"
#include "util/Platform.h"

namespace {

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

    // The resources lie beside the tests' folder, as beside the game's.
    char folder[4096];
    ASSERT_NE(getcwd(folder, sizeof(folder)), nullptr);
    std::string program = std::string(folder) + "/tests-bin/e2e_startup_test";
    char* argv[] = {&program[0], nullptr};
    SDLApplication application(1, argv, "Glorp Startup Test", 800, 600);

    Preference* store = application.GetPreference();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetPreferenceVar(PREF_MUSIC_VOLUME), 40);
    ALSoundPlayer* player = static_cast<ALSoundPlayer*>(application.GetSoundPlayer());
    ASSERT_FALSE(player->IsSilent());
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

}  // namespace
