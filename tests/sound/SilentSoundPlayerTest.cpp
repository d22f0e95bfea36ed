// With no sound device at all the player is silent: every operation works,
// keeps its bookkeeping and makes no sound.

#include <cstdlib>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SoundTestFiles.h"
#include "app/FakeApplication.h"
#include "asset/FileLoaderError.h"
#include "sound/ALSound.h"
#include "sound/ALSoundPlayer.h"
#include "sound/OggSoundStreamerFactory.h"

namespace {

TEST(SilentSoundPlayerTest, EveryOperationWorksWithoutADevice)
{
    setenv("ALSOFT_DRIVERS", "none-such", 1);  // before the first device opens
    FakeApplication app;  // no asset loader: a silent player never opens music
    ::testing::internal::CaptureStderr();
    ALSoundPlayer player(&app);
    const std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(player.IsSilent());
    EXPECT_EQ(said, "no sound device: playing silently\n");
    EXPECT_EQ(alcGetCurrentContext(), nullptr);
    EXPECT_EQ(player.GetMusicSource(), 0u);

    player.RegisterStreamerFactory("ogg", MakeRef<OggSoundStreamerFactory>().Get());
    RefPtr<AssetIO> stream = soundtest::OpenFile(soundtest::GeneratedFile("Themes/default/Sounds/gong.ogg"));
    RefPtr<Sound> sound = soundtest::LoadSound(player, stream.Get());
    EXPECT_EQ(static_cast<ALSound*>(sound.Get())->GetBufferId(), 0u);
    EXPECT_THROW(player.CreateSound(new unsigned char[8], 8, 3, 22050), FileLoaderError);

    player.SetEffectVolume(0.5f);
    player.SetMusicVolume(0.5f);
    player.PlaySound(sound.Get(), Vec3(-1, 0, 0));
    player.SetEffectEnabled(false);
    player.PlaySound(sound.Get(), Vec3());
    player.SetEffectEnabled(true);

    // The music is remembered as it would be with a device.
    player.PlayStream("BGM/Lirra Breeze.ogg", true);
    EXPECT_EQ(player.GetActiveStreamPath(), SString("BGM/Lirra Breeze.ogg"));
    EXPECT_TRUE(player.IsStreamLooping());
    player.UpdateStream();
    player.PauseStream();
    player.ResumeStream();
    player.SetMusicEnabled(false);
    player.SetMusicEnabled(true);
    player.PlayStream("BGM/Rumo's Glide.ogg", false);
    EXPECT_EQ(player.GetActiveStreamPath(), SString("BGM/Rumo's Glide.ogg"));
    EXPECT_FALSE(player.IsStreamLooping());
    player.StopStream();
    EXPECT_TRUE(player.GetActiveStreamPath().IsEmpty());
    sound = nullptr;
}

// Each way of finding no device is told in the player's one line, with
// nothing from ALSA or OpenAL around it. An empty ALSA configuration has no
// device on any machine. OpenAL reads its settings once per process, so each
// case opens its player in a fresh one.
TEST(SilentSoundPlayerTest, NoDeviceIsToldInOneLine)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* const DRIVERS[] = {"none-such", "alsa"};
    for (const char* drivers : DRIVERS) {
        SCOPED_TRACE(drivers);
        EXPECT_EXIT(
            {
                setenv("ALSOFT_DRIVERS", drivers, 1);
                setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
                unsetenv("ALSOFT_LOGLEVEL");
                ALSoundPlayer::PrepareEnvironment();  // as the program's start does
                FakeApplication app;
                ALSoundPlayer player(&app);
                std::exit(player.IsSilent() ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), ::testing::StrEq("no sound device: playing silently\n"));
    }
}

}  // namespace
