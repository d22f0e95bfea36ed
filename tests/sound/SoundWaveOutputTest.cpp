// What the player actually sends out: OpenAL's wave output records the mix
// to a WAV file, which is read back to see on which side an effect came out
// and how loud, and how loud the player's touches sound against the music.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include "Loudness.h"
#include "SoundTestFiles.h"
#include "app/FakeApplication.h"
#include "asset/AssetLoader.h"
#include "sound/ALSoundPlayer.h"
#include "sound/OggSoundStreamerFactory.h"
#include "sound/Sound.h"

namespace {

using namespace std::chrono_literals;

struct Levels {
    double left = 0;
    double right = 0;
};

uint32_t Le32(const std::string& bytes, size_t at)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

uint16_t Le16(const std::string& bytes, size_t at)
{
    return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8);
}

// The two channels of a stereo WAV file of 16-bit integer or 32-bit float
// samples.
soundgen::Stereo ReadWave(const std::string& bytes)
{
    soundgen::Stereo wave;
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        ADD_FAILURE() << "not a WAV file (" << bytes.size() << " bytes)";
        return wave;
    }
    int channels = 0;
    int bits = 0;
    bool isFloat = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        size_t size = Le32(bytes, at + 4);
        at += 8;
        if (id == "fmt ") {
            uint16_t tag = Le16(bytes, at);
            channels = Le16(bytes, at + 2);
            bits = Le16(bytes, at + 14);
            if (tag == 0xFFFE) {
                tag = Le16(bytes, at + 24);  // the sub-format's first two bytes
            }
            isFloat = tag == 3;
        } else if (id == "data") {
            // The size is filled in when the device closes; take the rest if not.
            if (size == 0 || at + size > bytes.size()) {
                size = bytes.size() - at;
            }
            EXPECT_EQ(channels, 2);
            EXPECT_TRUE((isFloat && bits == 32) || (!isFloat && bits == 16)) << bits << " bits";
            const size_t frameBytes = static_cast<size_t>(channels) * bits / 8;
            const size_t frames = frameBytes > 0 ? size / frameBytes : 0;
            for (size_t f = 0; f < frames; ++f) {
                float sample[2];
                for (int c = 0; c < 2; ++c) {
                    const size_t p = at + f * frameBytes + c * bits / 8;
                    if (isFloat) {
                        const uint32_t word = Le32(bytes, p);
                        std::memcpy(&sample[c], &word, 4);
                    } else {
                        sample[c] = static_cast<int16_t>(Le16(bytes, p)) / 32768.0f;
                    }
                }
                wave.left.push_back(sample[0]);
                wave.right.push_back(sample[1]);
            }
            return wave;
        }
        at += size + (size & 1);
    }
    ADD_FAILURE() << "no data chunk";
    return wave;
}

// The root mean square of each channel.
Levels MeasureWave(const std::string& bytes)
{
    const soundgen::Stereo wave = ReadWave(bytes);
    Levels levels;
    for (size_t f = 0; f < wave.left.size(); ++f) {
        levels.left += double(wave.left[f]) * wave.left[f];
        levels.right += double(wave.right[f]) * wave.right[f];
    }
    if (!wave.left.empty()) {
        levels.left = std::sqrt(levels.left / wave.left.size());
        levels.right = std::sqrt(levels.right / wave.right.size());
    }
    return levels;
}

// A stereo Ogg Vorbis file, whole.
soundgen::Stereo DecodeFile(const std::string& path)
{
    soundgen::Stereo wave;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        ADD_FAILURE() << "cannot decode " << path;
        return wave;
    }
    EXPECT_EQ(ov_info(&file, -1)->channels, 2);
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long frames = ov_read_float(&file, &pcm, 4096, &section);
        if (frames <= 0) {
            break;
        }
        wave.left.insert(wave.left.end(), pcm[0], pcm[0] + frames);
        wave.right.insert(wave.right.end(), pcm[1], pcm[1] + frames);
    }
    ov_clear(&file);
    return wave;
}

// The stretch from the first to the last sample above a whisper: what was
// played, without the silence the device ran before and after.
soundgen::Stereo Heard(soundgen::Stereo wave)
{
    size_t first = wave.left.size();
    size_t last = 0;
    for (size_t f = 0; f < wave.left.size(); ++f) {
        if (std::fabs(wave.left[f]) + std::fabs(wave.right[f]) > 1e-4f) {
            first = std::min(first, f);
            last = f + 1;
        }
    }
    if (first >= last) {
        return {};
    }
    for (soundgen::Mono* channel : {&wave.left, &wave.right}) {
        channel->erase(channel->begin() + static_cast<long>(last), channel->end());
        channel->erase(channel->begin(), channel->begin() + static_cast<long>(first));
    }
    return wave;
}

class SoundWaveOutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The wave output writes the mix to the file the configuration names.
        // Both are read when the first device opens, so they are set first.
        const std::string config = m_folder.File("alsoft.conf");
        soundtest::WriteBytes(config, "[general]\nchannels = stereo\n[wave]\nfile = " + Output() + "\n");
        setenv("ALSOFT_CONF", config.c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
    }

    std::string Output() const { return m_folder.File("mix.wav"); }

    // Plays the effect once on a fresh player and reads the recording.
    soundgen::Stereo RecordEffect(const std::string& name, const Vec3& position, float gain)
    {
        FakeApplication app;
        auto player = std::make_unique<ALSoundPlayer>(&app);
        EXPECT_FALSE(player->IsSilent());
        RefPtr<AssetIO> stream = soundtest::OpenFile(soundtest::GeneratedFile("Themes/default/Sounds/" + name));
        RefPtr<Sound> sound = soundtest::LoadSound(*player, stream.Get());
        player->SetEffectVolume(gain);
        player->PlaySound(sound.Get(), position);
        ALint state = AL_PLAYING;
        const auto end = std::chrono::steady_clock::now() + 3s;
        while (state == AL_PLAYING && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(10ms);
            alGetSourcei(player->GetEffectSource(0), AL_SOURCE_STATE, &state);
        }
        EXPECT_EQ(state, AL_STOPPED);
        sound = nullptr;
        player.reset();  // closing the device completes the file
        return ReadWave(soundtest::ReadBytes(Output()));
    }

    Levels Record(const Vec3& position, float gain)
    {
        RecordEffect("fanfare_a.ogg", position, gain);
        return MeasureWave(soundtest::ReadBytes(Output()));
    }

    // Streams the opening of a track from the game's package, as play does
    // at the default music volume, and reads the recording.
    soundgen::Stereo RecordMusic(const char* member, std::chrono::milliseconds length)
    {
        FakeApplication app;
        app.SetResourceFolder(GLORP_RESOURCES_DIR "/");
        AssetLoader loader(&app);
        app.SetAssetLoader(&loader);
        auto player = std::make_unique<ALSoundPlayer>(&app);
        EXPECT_FALSE(player->IsSilent());
        player->RegisterStreamerFactory("ogg", MakeRef<OggSoundStreamerFactory>().Get());
        player->SetMusicVolume(1.0f);
        player->PlayStream(member, true);
        const auto end = std::chrono::steady_clock::now() + length;
        while (std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(10ms);
            player->UpdateStream();
        }
        player->StopStream();
        player.reset();
        return ReadWave(soundtest::ReadBytes(Output()));
    }

    soundtest::ScratchFolder m_folder;
};

TEST_F(SoundWaveOutputTest, EffectsComeOutAtTheirSideAndVolume)
{
    const Levels left = Record(Vec3(-1, 0, 0), 1.0f);
    const Levels right = Record(Vec3(1, 0, 0), 1.0f);
    const Levels middle = Record(Vec3(0, 0, 0), 1.0f);
    const Levels quiet = Record(Vec3(0, 0, 0), 0.5f);
    const Levels silent = Record(Vec3(0, 0, 0), 0.0f);

    EXPECT_GT(middle.left, 0.01) << "the effect was heard";
    EXPECT_GT(left.left, 3 * left.right);
    EXPECT_GT(right.right, 3 * right.left);
    EXPECT_NEAR(left.left, right.right, 0.1 * left.left) << "the two sides mirror each other";
    EXPECT_NEAR(middle.left, middle.right, 0.05 * middle.left);
    EXPECT_NEAR(quiet.left, 0.5 * middle.left, 0.05 * middle.left);
    EXPECT_NEAR(quiet.right, 0.5 * middle.right, 0.05 * middle.right);
    EXPECT_LT(silent.left + silent.right, 0.001);
}

// The player's touches in the game's mix: a few LU under the music, heard
// through the pop or tick above 2 kHz that carries a short low sound.
TEST_F(SoundWaveOutputTest, TouchesSoundUnderTheMusicAndCarryTheirHighs)
{
    const char* const TRACK = "BGM/Lirra Breeze.ogg";
    const double RATE = 44100.0;
    // The music's level in the mix: its whole loudness in the file, moved by
    // what the player did to its opening seconds.
    soundgen::Stereo track = DecodeFile(soundtest::GeneratedFile(TRACK));
    const double trackLufs = soundgen::IntegratedLoudness({&track.left, &track.right}, RATE);
    soundgen::Stereo mixed = Heard(RecordMusic(TRACK, 2500ms));
    ASSERT_GT(mixed.left.size(), size_t(RATE));
    track.left.resize(mixed.left.size());
    track.right.resize(mixed.right.size());
    const double musicGainDb = soundgen::IntegratedLoudness({&mixed.left, &mixed.right}, RATE) -
                               soundgen::IntegratedLoudness({&track.left, &track.right}, RATE);
    EXPECT_NEAR(musicGainDb, 0.0, 0.5) << "the music plays at full gain";
    const double music = trackLufs + musicGainDb;

    for (const char* touch : {"cannon_prefire.ogg", "cannon_fire.ogg", "glorp_stick.ogg", "glorp_bounce.ogg"}) {
        SCOPED_TRACE(touch);
        const soundgen::Stereo heard = Heard(RecordEffect(touch, Vec3(0, 0, 0), 1.0f));
        ASSERT_FALSE(heard.left.empty());
        const double against = soundgen::IntegratedLoudness({&heard.left, &heard.right}, RATE) - music;
        EXPECT_GE(against, -4.5);
        EXPECT_LE(against, -2.5);
        EXPECT_GE(soundgen::EnergyAboveDb({&heard.left, &heard.right}, RATE, 2000.0), 10 * std::log10(0.2));
    }
}

}  // namespace
