// The Ogg Vorbis streamer over real files: the generated effects and music,
// tones written here, and damaged files.

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SoundTestFiles.h"
#include "sound/OggSoundStreamer.h"
#include "sound/OggSoundStreamerFactory.h"

namespace {

using soundtest::DecodeRest;

// Gives a streamer that is not open yet. Own takes over the reference from CreateStreamer, and the
// factory is let go on return, so the streamer has to work without it.
RefPtr<SoundStreamer> NewStreamer()
{
    RefPtr<OggSoundStreamerFactory> factory = MakeRef<OggSoundStreamerFactory>();
    RefPtr<SoundStreamer> streamer;
    streamer.Own(factory->CreateStreamer());
    return streamer;
}

struct ToneCase {
    const char* name;
    int channels;
    long rate;
    long frames;
    // Frames times channels times two bytes a sample: 11025 stereo frames give 11025 * 2 * 2 =
    // 44100.
    unsigned long bytes;  // what the whole tone decodes to
};

class ToneTest : public ::testing::TestWithParam<ToneCase> {};

TEST_P(ToneTest, DecodesEveryFrameInTheFileFormat)
{
    const ToneCase& tone = GetParam();
    const soundtest::ScratchFolder folder;
    const std::string path = folder.File(std::string(tone.name) + ".ogg");
    soundtest::WriteTone(path, tone.channels, tone.rate, tone.frames);

    RefPtr<SoundStreamer> streamer = NewStreamer();
    EXPECT_FALSE(streamer->IsOpen());
    // The temporary reference to the file ends with this statement, so the streamer must hold its
    // own for the reads that follow.
    ASSERT_TRUE(streamer->Open(soundtest::OpenFile(path).Get()));
    EXPECT_TRUE(streamer->IsOpen());
    unsigned channels = 0;
    unsigned rate = 0;
    streamer->GetStreamInfo(&channels, &rate);
    EXPECT_EQ(channels, static_cast<unsigned>(tone.channels));
    EXPECT_EQ(rate, static_cast<unsigned>(tone.rate));

    // Odd-sized requests still come back as whole frames.
    const unsigned long frameBytes = 2ul * tone.channels;
    // 1001 is not a multiple of any frame size used here. With stereo frames of 4 bytes a request
    // can yield at most 1000 bytes, with three channels at most 996.
    const std::vector<short> samples = DecodeRest(streamer.Get(), 1001);
    EXPECT_EQ(samples.size() * 2, tone.bytes);
    EXPECT_EQ(samples.size() * 2 % frameBytes, 0u);

    // Host-order signed samples: the first channel is the 220 Hz tone at half
    // scale, so its peak is near 16384 and it crosses zero about 440 times a second.
    int peak = 0;
    int crossings = 0;
    // Stepping by the channel count keeps to the first channel. The loop starts at the second
    // frame because each sample is compared with the one before it.
    for (size_t i = tone.channels; i < samples.size(); i += tone.channels) {
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        crossings += (samples[i - tone.channels] < 0) != (samples[i] < 0);
    }
    // Vorbis is lossy, so the peak is only near the written one. Swapped bytes or unsigned samples
    // would miss both this and the crossing count.
    EXPECT_NEAR(peak, 16384, 2500);
    // Scaled to the tone's length: 11025 frames at 22050 Hz are half a second, so about 220
    // crossings; 4410 frames at 44100 Hz give about 44.
    EXPECT_NEAR(crossings, 440.0 * tone.frames / tone.rate, 6);
}

// The names become both test names and file names, so they must be unique and made of letters,
// digits or underscores. Three channels decode here although the sound player refuses them: that
// limit is the player's, not the streamer's.
INSTANTIATE_TEST_SUITE_P(Formats, ToneTest,
                         ::testing::Values(ToneCase{"HalfSecondStereo22050", 2, 22050, 11025, 44100},
                                           ToneCase{"Mono22050", 1, 22050, 11025, 22050},
                                           ToneCase{"Stereo44100", 2, 44100, 30000, 120000},
                                           ToneCase{"ThreeChannels", 3, 44100, 4410, 26460}),
                         [](const ::testing::TestParamInfo<ToneCase>& info) { return std::string(info.param.name); });

TEST(OggSoundStreamerTest, ResetStartsAgainAtTheFirstSample)
{
    const std::string path = soundtest::GeneratedFile("BGM/Lirra Breeze.ogg");
    RefPtr<SoundStreamer> streamer = NewStreamer();
    ASSERT_TRUE(streamer->Open(soundtest::OpenFile(path).Get()));
    std::vector<unsigned char> first(32768);
    std::vector<unsigned char> again(32768);
    // A read may return less than was asked for, so only the bytes actually received are compared
    // later.
    const unsigned long got = streamer->BufferData(first.data(), first.size());
    ASSERT_GT(got, 0u);
    // Runs to the end first, so that the reset has to recover from the finished state and not just
    // from the middle.
    DecodeRest(streamer.Get(), 65536);
    EXPECT_EQ(streamer->BufferData(again.data(), again.size()), 0u) << "at the end";

    streamer->ResetStream();
    unsigned long compared = 0;
    while (compared < got) {
        // The second pass may arrive in pieces of other sizes, so it is gathered until it matches
        // the first in length. The assertion below stops the loop if the stream gives nothing
        // after the reset.
        const unsigned long more = streamer->BufferData(again.data() + compared, got - compared);
        ASSERT_GT(more, 0u);
        compared += more;
    }
    EXPECT_EQ(0, std::memcmp(first.data(), again.data(), got));
}

// OpenAL places only mono buffers in space, so an effect in stereo would ignore the position it is
// played at.
TEST(OggSoundStreamerTest, GeneratedMusicIsStereoAndEffectsAreMono)
{
    struct Member {
        const char* name;
        unsigned channels;
        unsigned rate;
    };
    for (const Member& member : {Member{"BGM/Rumo's Glide.ogg", 2, 44100},
                                 Member{"Themes/default/Sounds/gong.ogg", 1, 44100},
                                 Member{"Themes/default/Sounds/cannon_fire.ogg", 1, 44100}}) {
        RefPtr<SoundStreamer> streamer = NewStreamer();
        ASSERT_TRUE(streamer->Open(soundtest::OpenFile(soundtest::GeneratedFile(member.name)).Get())) << member.name;
        unsigned channels = 0;
        unsigned rate = 0;
        streamer->GetStreamInfo(&channels, &rate);
        EXPECT_EQ(channels, member.channels) << member.name;
        EXPECT_EQ(rate, member.rate) << member.name;
    }
}

TEST(OggSoundStreamerTest, CloseLetsGoOfTheStream)
{
    RefPtr<AssetIO> stream = soundtest::OpenFile(soundtest::GeneratedFile("Themes/default/Sounds/gong.ogg"));
    ASSERT_TRUE(stream);
    RefPtr<SoundStreamer> streamer = NewStreamer();
    ASSERT_TRUE(streamer->Open(stream.Get()));
    // Retain returns the new count, which makes it a way to read the count. Each probe is paired
    // with a Release so that it leaves no extra reference behind.
    EXPECT_EQ(stream->Retain(), 3) << "the test, the streamer and this probe";
    stream->Release();
    streamer->Close();
    EXPECT_FALSE(streamer->IsOpen());
    // One reference less than before: only the test's own and the probe remain.
    EXPECT_EQ(stream->Retain(), 2);
    stream->Release();
    unsigned char buffer[64];
    EXPECT_EQ(streamer->BufferData(buffer, sizeof buffer), 0u);

    // A streamer dropped while open closes itself.
    stream = soundtest::OpenFile(soundtest::GeneratedFile("Themes/default/Sounds/gong.ogg"));
    ASSERT_TRUE(streamer->Open(stream.Get()));
    // Drops the last reference to the streamer without a Close, so its destruction has to release
    // the file.
    streamer = nullptr;
    EXPECT_EQ(stream->Retain(), 2);
    stream->Release();
}

TEST(OggSoundStreamerTest, DamagedFilesDoNotOpenOrEndEarly)
{
    const std::string good = soundtest::ReadBytes(soundtest::GeneratedFile("Themes/default/Sounds/gong.ogg"));
    // Makes sure that the 100-byte cut below really shortens the file.
    ASSERT_GT(good.size(), 4000u);
    const soundtest::ScratchFolder folder;
    RefPtr<SoundStreamer> streamer = NewStreamer();

    // What vorbisfile cannot open leaves the streamer closed.
    struct Bad {
        const char* name;
        std::string bytes;
    };
    std::string noMagic = good;
    // Breaks the "OggS" mark that opens the first page.
    noMagic[0] = 'X';
    // 100 bytes end before the three Vorbis headers are complete, so the last case starts like a
    // real file and still cannot be opened.
    for (const Bad& bad : {Bad{"empty", ""}, Bad{"text", "this is not a sound file at all"},
                           Bad{"no-magic", noMagic}, Bad{"headers-cut", good.substr(0, 100)}}) {
        const std::string path = folder.File(std::string(bad.name) + ".ogg");
        soundtest::WriteBytes(path, bad.bytes);
        // The same streamer goes through all the cases and then opens a good file, so a failed
        // Open must leave nothing behind that blocks the next one.
        EXPECT_FALSE(streamer->Open(soundtest::OpenFile(path).Get())) << bad.name;
        EXPECT_FALSE(streamer->IsOpen()) << bad.name;
        unsigned char buffer[64];
        EXPECT_EQ(streamer->BufferData(buffer, sizeof buffer), 0u) << bad.name;
    }
    EXPECT_FALSE(streamer->Open(nullptr));

    // Cut in the middle: what is there decodes, then the stream ends.
    // With garbage over its middle it may not open at all; if it does, the
    // garbage is not played as samples beyond the file's length.
    const std::string track = soundtest::ReadBytes(soundtest::GeneratedFile("BGM/Quorbed Forest.ogg"));
    ASSERT_TRUE(streamer->Open(soundtest::OpenFile(soundtest::GeneratedFile("BGM/Quorbed Forest.ogg")).Get()));
    const size_t whole = DecodeRest(streamer.Get(), 65536).size();
    soundtest::WriteBytes(folder.File("cut.ogg"), track.substr(0, track.size() / 2));
    // The streamer is still open on the whole track here, so Open also has to replace a stream
    // that is in use.
    ASSERT_TRUE(streamer->Open(soundtest::OpenFile(folder.File("cut.ogg")).Get()));
    const size_t decoded = DecodeRest(streamer.Get(), 65536).size();
    // Half the bytes need not hold half the samples, since the compressed size varies along the
    // track; a quarter leaves room for that.
    EXPECT_GT(decoded, whole / 4);
    EXPECT_LT(decoded, whole);

    std::string garbled = track;
    for (size_t i = track.size() / 3; i < track.size() / 2; ++i) {
        // A fixed pattern rather than random bytes, so each run damages the file in the same way,
        // from a third of its length to the half.
        garbled[i] = static_cast<char>(i * 7);
    }
    soundtest::WriteBytes(folder.File("garbled.ogg"), garbled);
    if (streamer->Open(soundtest::OpenFile(folder.File("garbled.ogg")).Get())) {
        EXPECT_LE(DecodeRest(streamer.Get(), 65536).size(), whole);
    }
}

}  // namespace
