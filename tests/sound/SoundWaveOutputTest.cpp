// What the player actually sends out: OpenAL's wave output records the mix
// to a WAV file, which is read back to see on which side an effect came out
// and how loud.

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "SoundTestFiles.h"
#include "app/FakeApplication.h"
#include "sound/ALSoundPlayer.h"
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

// The root mean square of each channel of a stereo WAV file of 16-bit
// integer or 32-bit float samples.
Levels MeasureWave(const std::string& bytes)
{
    Levels levels;
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        ADD_FAILURE() << "not a WAV file (" << bytes.size() << " bytes)";
        return levels;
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
                double sample[2];
                for (int c = 0; c < 2; ++c) {
                    const size_t p = at + f * frameBytes + c * bits / 8;
                    if (isFloat) {
                        float value;
                        const uint32_t word = Le32(bytes, p);
                        std::memcpy(&value, &word, 4);
                        sample[c] = value;
                    } else {
                        sample[c] = static_cast<int16_t>(Le16(bytes, p)) / 32768.0;
                    }
                }
                levels.left += sample[0] * sample[0];
                levels.right += sample[1] * sample[1];
            }
            if (frames > 0) {
                levels.left = std::sqrt(levels.left / frames);
                levels.right = std::sqrt(levels.right / frames);
            }
            return levels;
        }
        at += size + (size & 1);
    }
    ADD_FAILURE() << "no data chunk";
    return levels;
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

    // Plays the effect once on a fresh player and measures the recording.
    Levels Record(const Vec3& position, float gain)
    {
        FakeApplication app;
        auto player = std::make_unique<ALSoundPlayer>(&app);
        EXPECT_FALSE(player->IsSilent());
        RefPtr<AssetIO> stream = soundtest::OpenFile(soundtest::GeneratedFile("Themes/default/Sounds/fanfare_a.ogg"));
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
        return MeasureWave(soundtest::ReadBytes(Output()));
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

}  // namespace
