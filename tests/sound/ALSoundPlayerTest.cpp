// The OpenAL sound player on OpenAL's null output (real time, no sound
// card): the generated effects and music from the game's package, and
// scripted streams for the edges of the music feed.

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "SoundTestFiles.h"
#include "TestStreamers.h"
#include "app/FakeApplication.h"
#include "asset/AssetLoader.h"
#include "asset/FileLoaderError.h"
#include "sound/ALSound.h"
#include "sound/ALSoundPlayer.h"
#include "sound/OggSoundStreamerFactory.h"

namespace {

using namespace std::chrono_literals;
using soundtest::StreamScript;

// Both paths must be real members of the asset package even where a scripted decoder is
// registered, because PlayStream looks the member up before anything is decoded. The ending "ogg"
// is the name the streamer factories are registered under.
const char* const TRACK_A = "BGM/Quorbed Forest.ogg";
const char* const TRACK_B = "BGM/Tobb's City Diner.ogg";

// The value starts at zero, so a failed query gives 0, which is no playing state. The AL error it
// raises stays pending for the alGetError check at the end of a test.
ALint SourceInt(ALuint source, ALenum what)
{
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}

float SourceFloat(ALuint source, ALenum what)
{
    ALfloat value = 0;
    alGetSourcef(source, what, &value);
    return value;
}

// AL_SIZE comes back in bytes, not in samples or frames, so the size checks below multiply by two
// bytes per sample.
ALint BufferInt(ALuint buffer, ALenum what)
{
    ALint value = 0;
    alGetBufferi(buffer, what, &value);
    return value;
}

// Each test gets a fresh application, loader and player, all joined through m_app. Tests drive the
// player by its own calls plus UpdateStream, which stands for one frame of the main loop, then
// read the result straight from OpenAL through the source and buffer ids the player gives out.
// Music tests often register another factory under "ogg" to log or script what the decoder
// delivers.
class ALSoundPlayerTest : public ::testing::Test {
protected:
    // OpenAL Soft reads this variable when it starts up, so it has to be set before the first
    // player opens a device. The final 1 overwrites a value already in the environment.
    static void SetUpTestSuite() { setenv("ALSOFT_DRIVERS", "null", 1); }

    void SetUp() override
    {
        m_app.SetResourceFolder(GLORP_RESOURCES_DIR "/");
        m_loader = std::make_unique<AssetLoader>(&m_app);
        m_app.SetAssetLoader(m_loader.get());
        m_player = std::make_unique<ALSoundPlayer>(&m_app);
        m_app.SetSoundPlayer(m_player.get());
        // A fatal failure here keeps the test body from running, so no test reads voice ids from a
        // player that has no device.
        ASSERT_FALSE(m_player->IsSilent());
        m_player->RegisterStreamerFactory("ogg", MakeRef<OggSoundStreamerFactory>().Get());
    }

    // TearDown runs before the members are destroyed, so without the explicit clear the sounds
    // would outlive the player that is reset here.
    void TearDown() override
    {
        m_sounds.clear();  // their buffers go before the device
        m_player.reset();
        m_loader.reset();
    }

    // The returned pointer is borrowed: m_sounds keeps the reference until TearDown. Loading more
    // effects may move the RefPtrs inside the vector, but not the sounds they point to.
    Sound* Effect(const char* name)
    {
        RefPtr<AssetIO> stream;
        stream.Own(m_loader->GetPackageAsset(SString("Themes/default/Sounds/") + name + ".ogg"));
        EXPECT_TRUE(stream) << name;
        m_sounds.push_back(soundtest::LoadSound(*m_player, stream.Get()));
        return m_sounds.back().Get();
    }

    // The downcast holds because the sounds passed in were made by an ALSoundPlayer. The id is 0
    // until OnLoaded has run.
    static ALuint BufferOf(Sound* sound) { return static_cast<ALSound*>(sound)->GetBufferId(); }
    ALuint Voice(int index) const { return m_player->GetEffectSource(index); }
    ALuint Music() const { return m_player->GetMusicSource(); }
    ALint MusicState() const { return SourceInt(Music(), AL_SOURCE_STATE); }
    ALint Queued() const { return SourceInt(Music(), AL_BUFFERS_QUEUED); }

    // Runs frames of the main loop (UpdateStream every `frame`) until `done` holds.
    template <class Done>
    bool RunUntil(Done done, std::chrono::milliseconds limit, std::chrono::milliseconds frame = 2ms)
    {
        // The condition is tested before the clock, so one that came true in the last frame still
        // counts, and one that holds at the start runs no frame. A condition that is always false
        // turns this into "run frames for that long", and the result is then ignored.
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            std::this_thread::sleep_for(frame);
            m_player->UpdateStream();
        }
        return true;
    }

    // Makes the music voice play many times faster than real time, so a
    // track of a minute runs through in a moment.
    void FastMusic() { alSourcef(Music(), AL_PITCH, 100.0f); }

    // Declared first so that it is destroyed last: the loader and the player are both built with
    // its address.
    FakeApplication m_app;
    std::unique_ptr<AssetLoader> m_loader;
    std::unique_ptr<ALSoundPlayer> m_player;
    std::vector<RefPtr<Sound>> m_sounds;
};

TEST_F(ALSoundPlayerTest, SetsUpTheListenerAndTheVoices)
{
    ALfloat position[3] = {};
    alGetListenerfv(AL_POSITION, position);
    EXPECT_EQ(position[2], 1.0f);
    ALfloat orientation[6] = {};
    alGetListenerfv(AL_ORIENTATION, orientation);
    // AL_ORIENTATION is a "forward" vector followed by an "up" vector. Index 2 is forward z and
    // index 4 is up y, so the listener at z = 1 looks down the z axis towards the plane where the
    // effects are placed.
    EXPECT_EQ(orientation[2], -1.0f);
    EXPECT_EQ(orientation[4], 1.0f);
    for (int i = 0; i < ALSoundPlayer::EFFECT_SOURCE_COUNT; ++i) {
        EXPECT_EQ(SourceFloat(Voice(i), AL_ROLLOFF_FACTOR), 2.0f);
        EXPECT_FLOAT_EQ(SourceFloat(Voice(i), AL_REFERENCE_DISTANCE), 0.7f);
        EXPECT_EQ(SourceFloat(Voice(i), AL_MAX_DISTANCE), 1.0f);
        // Positions are world coordinates. If the voices were relative to the listener, its place
        // at z = 1 would have no bearing on them.
        EXPECT_EQ(SourceInt(Voice(i), AL_SOURCE_RELATIVE), AL_FALSE);
        EXPECT_NE(Voice(i), Music());
    }
    EXPECT_FLOAT_EQ(SourceFloat(Music(), AL_GAIN), 0.7f);
    // OpenAL keeps the first error until it is asked for, so this one check covers the calls made
    // before it.
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

TEST_F(ALSoundPlayerTest, LoadedEffectsBecomeBuffersOfTheirSamples)
{
    Sound* gong = Effect("gong");
    ASSERT_NE(BufferOf(gong), 0u);
    EXPECT_EQ(BufferInt(BufferOf(gong), AL_CHANNELS), 1);
    EXPECT_EQ(BufferInt(BufferOf(gong), AL_FREQUENCY), 44100);
    EXPECT_EQ(BufferInt(BufferOf(gong), AL_BITS), 16);
    // 16-bit mono at 44100 Hz takes 88200 bytes a second, so 2.2 s is 194040 bytes. The slack of
    // 128 bytes is 64 samples.
    EXPECT_NEAR(BufferInt(BufferOf(gong), AL_SIZE), 2.2 * 44100 * 2, 2 * 64);
    EXPECT_EQ(gong->GetAssetType(), ASSET_SOUND);
}

TEST_F(ALSoundPlayerTest, OnlyMonoAndStereoSoundsDecode)
{
    struct Format {
        unsigned channels;
        unsigned rate;
    };
    // The last entry has a valid channel count and fails on its rate of zero alone.
    for (const Format& format : {Format{0, 22050}, Format{3, 22050}, Format{6, 44100}, Format{1, 0}}) {
        EXPECT_THROW(m_player->CreateSound(new unsigned char[64], 64, format.channels, format.rate), FileLoaderError)
            << format.channels << " channels at " << format.rate;
    }
    for (unsigned channels : {1u, 2u}) {
        RefPtr<Sound> sound;
        sound.Own(m_player->CreateSound(new unsigned char[64](), 64, channels, 22050));
        // CreateSound only takes in the samples. The OpenAL buffer is made by OnLoaded, so a sound
        // has to go through that call before a voice can play it.
        EXPECT_EQ(static_cast<ALSound*>(sound.Get())->GetBufferId(), 0u) << "no buffer before OnLoaded";
        sound->OnLoaded();
        EXPECT_EQ(BufferInt(static_cast<ALSound*>(sound.Get())->GetBufferId(), AL_CHANNELS), static_cast<ALint>(channels));
    }
}

TEST_F(ALSoundPlayerTest, EffectsTakeTheFirstFreeVoiceInTurn)
{
    // The lengths matter: the short effect frees its voice while the gongs still hold theirs.
    Sound* stick = Effect("glorp_stick");  // 0.16 s
    Sound* gong = Effect("gong");          // 2.1 s
    Sound* please = Effect("please");

    m_player->PlaySound(stick, Vec3(-1, 0, 0));
    for (int i = 1; i < ALSoundPlayer::EFFECT_SOURCE_COUNT; ++i) {
        // Voices 1 to 7 get x from -0.75 to 0.75 in steps of 0.25, and voice 0 has -1. Each
        // position is unique, so the loop below can tell which call landed on which voice.
        m_player->PlaySound(gong, Vec3(0.25f * i - 1, 0, 0));
    }
    for (int i = 0; i < ALSoundPlayer::EFFECT_SOURCE_COUNT; ++i) {
        EXPECT_EQ(SourceInt(Voice(i), AL_SOURCE_STATE), AL_PLAYING) << i;
        EXPECT_EQ(static_cast<ALuint>(SourceInt(Voice(i), AL_BUFFER)), BufferOf(i == 0 ? stick : gong)) << i;
        ALfloat position[3] = {};
        alGetSourcefv(Voice(i), AL_POSITION, position);
        EXPECT_FLOAT_EQ(position[0], i == 0 ? -1.0f : 0.25f * i - 1) << i;
    }

    // A ninth effect while all eight play is dropped.
    m_player->PlaySound(please, Vec3());
    for (int i = 0; i < ALSoundPlayer::EFFECT_SOURCE_COUNT; ++i) {
        // The voices are all playing anyway, so only the attached buffer can show whether the
        // extra effect pushed one of them out.
        EXPECT_NE(static_cast<ALuint>(SourceInt(Voice(i), AL_BUFFER)), BufferOf(please)) << i;
    }

    // Once the short one has ended, its voice is the first free one.
    ASSERT_TRUE(RunUntil([&] { return SourceInt(Voice(0), AL_SOURCE_STATE) == AL_STOPPED; }, 1500ms));
    // The wait above is limited to 1.5 s, less than a gong lasts, so voice 0 is the only free one
    // at this point.
    m_player->PlaySound(please, Vec3(0.5f, 0, 0));
    EXPECT_EQ(static_cast<ALuint>(SourceInt(Voice(0), AL_BUFFER)), BufferOf(please));
    EXPECT_EQ(SourceInt(Voice(0), AL_SOURCE_STATE), AL_PLAYING);
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

TEST_F(ALSoundPlayerTest, EffectsOffStopsThemAndPlaysNone)
{
    Sound* gong = Effect("gong");
    m_player->PlaySound(gong, Vec3());
    m_player->PlaySound(gong, Vec3());
    ASSERT_EQ(SourceInt(Voice(1), AL_SOURCE_STATE), AL_PLAYING);
    // Leaves one voice playing and one paused, so that switching effects off has to deal with both
    // states.
    alSourcePause(Voice(1));

    m_player->SetEffectEnabled(false);
    for (int i = 0; i < ALSoundPlayer::EFFECT_SOURCE_COUNT; ++i) {
        const ALint state = SourceInt(Voice(i), AL_SOURCE_STATE);
        // A voice that has never played stays AL_INITIAL when it is stopped, so both states count
        // as silent.
        EXPECT_TRUE(state == AL_STOPPED || state == AL_INITIAL) << i;
    }
    m_player->PlaySound(gong, Vec3());
    for (int i = 0; i < ALSoundPlayer::EFFECT_SOURCE_COUNT; ++i) {
        EXPECT_NE(SourceInt(Voice(i), AL_SOURCE_STATE), AL_PLAYING) << i;
    }

    m_player->SetEffectEnabled(true);
    m_player->PlaySound(gong, Vec3());
    // The earlier stop freed the voices, so the search begins at voice 0 again.
    EXPECT_EQ(SourceInt(Voice(0), AL_SOURCE_STATE), AL_PLAYING);
}

TEST_F(ALSoundPlayerTest, VolumesGoToTheirVoices)
{
    // The two volumes differ, so a value sent to the wrong kind of voice would show.
    m_player->SetEffectVolume(0.25f);
    m_player->SetMusicVolume(0.4f);
    for (int i = 0; i < ALSoundPlayer::EFFECT_SOURCE_COUNT; ++i) {
        EXPECT_FLOAT_EQ(SourceFloat(Voice(i), AL_GAIN), 0.25f) << i;
    }
    EXPECT_FLOAT_EQ(SourceFloat(Music(), AL_GAIN), 0.4f);

    // The music's volume holds across tracks.
    m_player->PlayStream(TRACK_A, true);
    m_player->PlayStream(TRACK_B, true);
    EXPECT_FLOAT_EQ(SourceFloat(Music(), AL_GAIN), 0.4f);
}

TEST_F(ALSoundPlayerTest, MusicPlaysFromFourFullBuffersRefilledEachFrame)
{
    RefPtr<soundtest::LoggingStreamerFactory> factory = MakeRef<soundtest::LoggingStreamerFactory>();
    // Registering under the same name replaces the factory from SetUp. The log then counts the
    // bytes that the player draws from the decoder.
    m_player->RegisterStreamerFactory("ogg", factory.Get());
    m_player->PlayStream(TRACK_A, true);
    EXPECT_EQ(MusicState(), AL_PLAYING);
    EXPECT_EQ(Queued(), ALSoundPlayer::STREAM_BUFFER_COUNT);
    // All four buffers, 4 * 32768 = 131072 bytes, are decoded inside PlayStream itself, before any
    // frame has run.
    EXPECT_EQ(factory->log.bytes, 4ul * ALSoundPlayer::STREAM_BUFFER_BYTES);
    EXPECT_EQ(m_player->GetActiveStreamPath(), SString(TRACK_A));
    EXPECT_TRUE(m_player->IsStreamLooping());

    // A buffer lasts 186 ms; frames of 16 ms keep the queue full.
    RunUntil([] { return false; }, 500ms, 16ms);
    // 500 ms is enough to play two buffers of 186 ms to their end, so at least two refills come on
    // top of the first four.
    EXPECT_GE(factory->log.bytes, 6ul * ALSoundPlayer::STREAM_BUFFER_BYTES);
    EXPECT_EQ(factory->log.bytes % ALSoundPlayer::STREAM_BUFFER_BYTES, 0u) << "whole buffers only";
    EXPECT_EQ(MusicState(), AL_PLAYING);
    EXPECT_EQ(Queued(), ALSoundPlayer::STREAM_BUFFER_COUNT);
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

TEST_F(ALSoundPlayerTest, LoopingMusicStartsAgainAfterItsLastSample)
{
    RefPtr<soundtest::LoggingStreamerFactory> factory = MakeRef<soundtest::LoggingStreamerFactory>();
    m_player->RegisterStreamerFactory("ogg", factory.Get());
    m_player->PlayStream(TRACK_A, true);
    FastMusic();
    // Waits for the restart and then for four more buffers' worth, 131072 bytes, so that the queue
    // has been filled from the second pass too.
    ASSERT_TRUE(RunUntil([&] { return factory->log.resets > 0 && factory->log.bytes > factory->log.bytesAtFirstReset + 4 * 32768; }, 20s));

    // The whole track played before it started again.
    RefPtr<SoundStreamer> whole;
    whole.Own(MakeRef<OggSoundStreamerFactory>()->CreateStreamer());
    RefPtr<AssetIO> stream;
    stream.Own(m_loader->GetPackageAsset(TRACK_A));
    ASSERT_TRUE(whole->Open(stream.Get()));
    // A second decoder reads the same member to its end to give the expected length. DecodeRest
    // returns 16-bit samples, hence the factor of two for bytes.
    EXPECT_EQ(factory->log.bytesAtFirstReset, soundtest::DecodeRest(whole.Get(), 65536).size() * 2);

    // Looping rewinds the same decoder and does not create a new one.
    EXPECT_EQ(factory->log.made, 1);
    EXPECT_EQ(m_player->GetActiveStreamPath(), SString(TRACK_A));
    EXPECT_TRUE(m_player->IsStreamLooping());
    // At a pitch of 100 four buffers last about 7 ms and could run out between the frame and the
    // checks. At normal pitch they last about 740 ms.
    alSourcef(Music(), AL_PITCH, 1.0f);
    m_player->UpdateStream();
    EXPECT_EQ(MusicState(), AL_PLAYING);
    EXPECT_EQ(Queued(), ALSoundPlayer::STREAM_BUFFER_COUNT);
}

TEST_F(ALSoundPlayerTest, MusicThatDoesNotLoopEndsAndStaysEnded)
{
    RefPtr<soundtest::LoggingStreamerFactory> factory = MakeRef<soundtest::LoggingStreamerFactory>();
    m_player->RegisterStreamerFactory("ogg", factory.Get());
    m_player->PlayStream(TRACK_B, false);
    EXPECT_FALSE(m_player->IsStreamLooping());
    FastMusic();
    // A stopped voice alone could just be starved between two frames at this speed. The empty
    // queue shows that the stream really has no more to give.
    ASSERT_TRUE(RunUntil([&] { return MusicState() == AL_STOPPED && Queued() == 0; }, 20s));
    EXPECT_EQ(factory->log.resets, 0);

    // Later frames do not start it again; its path is still remembered.
    RunUntil([] { return false; }, 200ms);
    EXPECT_EQ(MusicState(), AL_STOPPED);
    // Ending by itself keeps the path, while StopStream clears it.
    EXPECT_EQ(m_player->GetActiveStreamPath(), SString(TRACK_B));
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

TEST_F(ALSoundPlayerTest, StopForgetsTheMusicAndPlayStartsItAgain)
{
    m_player->PlayStream(TRACK_A, true);
    m_player->StopStream();
    EXPECT_EQ(MusicState(), AL_STOPPED);
    EXPECT_EQ(Queued(), 0);
    EXPECT_TRUE(m_player->GetActiveStreamPath().IsEmpty());
    EXPECT_FALSE(m_player->IsStreamLooping()) << "even though it looped";
    // A frame after the stop must find no stream to refill, or the music would come back.
    m_player->UpdateStream();
    EXPECT_EQ(MusicState(), AL_STOPPED);

    m_player->PlayStream(TRACK_A, false);
    EXPECT_EQ(MusicState(), AL_PLAYING);
    EXPECT_EQ(Queued(), ALSoundPlayer::STREAM_BUFFER_COUNT);
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

TEST_F(ALSoundPlayerTest, ANewTrackReplacesTheOldOneFromItsStart)
{
    RefPtr<soundtest::LoggingStreamerFactory> factory = MakeRef<soundtest::LoggingStreamerFactory>();
    m_player->RegisterStreamerFactory("ogg", factory.Get());
    m_player->PlayStream(TRACK_A, true);
    // Longer than one buffer of 186 ms, so the old track has moved on and been refilled before it
    // is replaced.
    RunUntil([] { return false; }, 300ms);

    m_player->PlayStream(TRACK_B, false);
    EXPECT_EQ(factory->log.made, 2);
    EXPECT_EQ(factory->log.alive, 1) << "the old decoder is gone";
    // The old track had drawn at least four buffers of its own, so this total holds only because
    // the log's byte count starts over with the new decoder.
    EXPECT_EQ(factory->log.bytes, 4ul * ALSoundPlayer::STREAM_BUFFER_BYTES) << "four buffers of the new track";
    EXPECT_EQ(Queued(), ALSoundPlayer::STREAM_BUFFER_COUNT);
    // No played buffer of the old track may remain queued, or its sound would be mixed up with the
    // new one's queue.
    EXPECT_EQ(SourceInt(Music(), AL_BUFFERS_PROCESSED), 0);
    EXPECT_EQ(MusicState(), AL_PLAYING);
    EXPECT_EQ(m_player->GetActiveStreamPath(), SString(TRACK_B));
    EXPECT_FALSE(m_player->IsStreamLooping());
}

TEST_F(ALSoundPlayerTest, MusicSwitchedOffWaitsOrForgets)
{
    // Asked for while music is off: remembered, started when it comes on.
    m_player->SetMusicEnabled(false);
    m_player->PlayStream(TRACK_A, true);
    EXPECT_NE(MusicState(), AL_PLAYING);
    EXPECT_EQ(Queued(), 0);
    EXPECT_EQ(m_player->GetActiveStreamPath(), SString(TRACK_A));
    EXPECT_TRUE(m_player->IsStreamLooping());
    // Switching music on starts the remembered path by itself; no second PlayStream is needed.
    m_player->SetMusicEnabled(true);
    EXPECT_EQ(MusicState(), AL_PLAYING);
    EXPECT_TRUE(m_player->IsStreamLooping());

    // Switched off while it plays: stopped and forgotten.
    m_player->SetMusicEnabled(false);
    EXPECT_EQ(MusicState(), AL_STOPPED);
    EXPECT_TRUE(m_player->GetActiveStreamPath().IsEmpty());
    // Nothing is remembered this time, so switching on has nothing to start. The difference from
    // the first half is that the music was already playing when it was switched off.
    m_player->SetMusicEnabled(true);
    EXPECT_EQ(MusicState(), AL_STOPPED);
    EXPECT_EQ(Queued(), 0);
}

TEST_F(ALSoundPlayerTest, PauseAndResumeOnlyActOnAStream)
{
    m_player->PauseStream();
    m_player->ResumeStream();
    // Playing a voice with an empty queue would leave it AL_STOPPED, so AL_INITIAL shows that
    // ResumeStream never reached the voice.
    EXPECT_EQ(MusicState(), AL_INITIAL) << "nothing without a stream";

    m_player->PlayStream(TRACK_A, true);
    m_player->ResumeStream();
    EXPECT_EQ(MusicState(), AL_PLAYING);
    m_player->PauseStream();
    // A second pause must not act as a toggle.
    m_player->PauseStream();
    EXPECT_EQ(MusicState(), AL_PAUSED);
    m_player->UpdateStream();
    EXPECT_EQ(MusicState(), AL_PAUSED) << "frames leave a paused stream alone";
    m_player->ResumeStream();
    EXPECT_EQ(MusicState(), AL_PLAYING);

    // A new stream is not paused.
    m_player->PauseStream();
    m_player->PlayStream(TRACK_B, true);
    EXPECT_EQ(MusicState(), AL_PLAYING);
}

// The device pauses after a second with nothing playing; each way a voice
// starts wakes it, and the voice is then mixed (it moves on).
TEST_F(ALSoundPlayerTest, TheDevicePausesWhileNothingPlaysAndWakesForTheNextSound)
{
    // Moves the application's fake clock and runs one frame. Hardly any real time passes, so a
    // voice that is playing is still playing afterwards.
    auto silence = [this](unsigned milliseconds) {
        m_app.AdvanceTime(milliseconds);
        m_player->UpdateStream();
        return m_player->IsDevicePaused();
    };
    // One millisecond short of the limit and then exactly on it: the device pauses once the
    // silence reaches the limit, not only when it goes past it.
    EXPECT_FALSE(silence(ALSoundPlayer::PAUSE_AFTER_SILENCE_MS - 1));
    EXPECT_TRUE(silence(1));

    // An effect wakes it and plays to its end.
    Sound* stick = Effect("glorp_stick");  // 0.16 s
    m_player->PlaySound(stick, Vec3::Origin);
    EXPECT_FALSE(m_player->IsDevicePaused());
    // RunUntil passes real time but leaves the fake clock alone, so these frames add nothing to
    // the measured silence.
    EXPECT_TRUE(RunUntil([this] { return SourceInt(Voice(0), AL_SOURCE_STATE) == AL_STOPPED; }, 3s));
    EXPECT_FALSE(silence(ALSoundPlayer::PAUSE_AFTER_SILENCE_MS - 1)) << "the silence counts from the end";
    EXPECT_TRUE(silence(1));

    // Music wakes it and keeps it awake however long it plays.
    m_player->PlayStream(TRACK_A, true);
    EXPECT_FALSE(m_player->IsDevicePaused());
    // The sample offset moves only while the device mixes, so this proves more than the AL_PLAYING
    // state, which a paused device could report as well.
    EXPECT_TRUE(RunUntil([this] { return SourceInt(Music(), AL_SAMPLE_OFFSET) > 0; }, 3s));
    EXPECT_FALSE(silence(10 * ALSoundPlayer::PAUSE_AFTER_SILENCE_MS));

    // Paused music lets it pause; resumed music wakes it and moves on.
    m_player->PauseStream();
    EXPECT_TRUE(silence(ALSoundPlayer::PAUSE_AFTER_SILENCE_MS));
    const ALint offset = SourceInt(Music(), AL_SAMPLE_OFFSET);
    m_player->ResumeStream();
    EXPECT_FALSE(m_player->IsDevicePaused());
    // Compared with != because the offset counts from the start of the queue and can drop when
    // played buffers are taken off it.
    EXPECT_TRUE(RunUntil([this, offset] { return SourceInt(Music(), AL_SAMPLE_OFFSET) != offset; }, 3s));
}

TEST_F(ALSoundPlayerTest, MusicThatCannotPlayIsReportedAndSilent)
{
    struct Case {
        const char* name;
        const char* path;
        StreamScript script;
        const char* reason;
    };
    // The first two scripts would play if they were reached, so those cases fail on the path
    // alone. The others use a good path and each break one property of the stream.
    const Case cases[] = {
        {"missing member", "BGM/No Such Track.ogg", {"", true, 2, 44100, 1 << 20}, "not in the asset package"},
        {"no decoder", "Themes/default/Sounds/gong.wav", {"", true, 2, 44100, 1 << 20}, "no decoder"},
        {"does not decode", TRACK_A, {"", false, 2, 44100, 1 << 20}, "does not decode"},
        {"three channels", TRACK_A, {"", true, 3, 44100, 1 << 20}, "mono or stereo"},
        {"no channels", TRACK_A, {"", true, 0, 44100, 1 << 20}, "mono or stereo"},
        {"no rate", TRACK_A, {"", true, 2, 0, 1 << 20}, "mono or stereo"},
        {"no samples", TRACK_A, {"", true, 2, 44100, 0}, "no samples"},
    };
    for (const Case& c : cases) {
        // Looping matters most for the stream without samples: rewinding it yields nothing again,
        // so filling a buffer must give up instead of rewinding for ever.
        for (bool loop : {false, true}) {
            RefPtr<soundtest::ScriptedStreamerFactory> factory = MakeRef<soundtest::ScriptedStreamerFactory>(c.script);
            // A new factory for each pass starts a new log, so the count of live decoders below
            // belongs to this attempt only.
            m_player->RegisterStreamerFactory("ogg", factory.Get());
            ::testing::internal::CaptureStderr();
            m_player->PlayStream(c.path, loop);
            const std::string said = ::testing::internal::GetCapturedStderr();
            EXPECT_NE(said.find(c.path), std::string::npos) << c.name << ": " << said;
            EXPECT_NE(said.find(c.reason), std::string::npos) << c.name << ": " << said;
            EXPECT_NE(MusicState(), AL_PLAYING) << c.name;
            EXPECT_EQ(Queued(), 0) << c.name;
            // A decoder that was made and then refused must have been released by the time
            // PlayStream returns.
            EXPECT_EQ(factory->log.alive, 0) << c.name;
            EXPECT_EQ(m_player->GetActiveStreamPath(), SString(c.path)) << c.name;
            // Neither a frame nor a pause and resume may revive the failed stream, although its
            // path is still remembered.
            m_player->UpdateStream();
            m_player->PauseStream();
            m_player->ResumeStream();
            EXPECT_NE(MusicState(), AL_PLAYING) << c.name;
        }
    }
    // The player still plays what is there.
    m_player->RegisterStreamerFactory("ogg", MakeRef<OggSoundStreamerFactory>().Get());
    m_player->PlayStream(TRACK_A, true);
    EXPECT_EQ(MusicState(), AL_PLAYING);
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

TEST_F(ALSoundPlayerTest, AShortStreamQueuesOnlyBuffersWithSamples)
{
    struct Case {
        bool loop;
        unsigned long bytes;
        std::vector<ALint> sizes;  // of the queued buffers, in order
    };
    // 40000 bytes fill one buffer of 32768 and leave 7232 for the next. Without a loop the queue
    // ends there, and no empty buffer is added to make up four. The 4-byte stream is a single
    // stereo frame.
    const Case cases[] = {
        {false, 40000, {32768, 7232}},
        {false, 32768, {32768}},
        {false, 4, {4}},
        // A loop that ends inside a buffer leaves it short; the next starts again.
        {true, 40000, {32768, 7232, 32768, 7232}},
        {true, 4000, {4000, 4000, 4000, 4000}},
    };
    for (const Case& c : cases) {
        RefPtr<soundtest::ScriptedStreamerFactory> factory =
            MakeRef<soundtest::ScriptedStreamerFactory>(StreamScript{"", true, 2, 44100, c.bytes});
        m_player->RegisterStreamerFactory("ogg", factory.Get());
        m_player->PlayStream(TRACK_A, c.loop);
        // Unqueue to look at the buffers, which stops the voice first.
        alSourceStop(Music());
        ASSERT_EQ(Queued(), static_cast<ALint>(c.sizes.size())) << c.bytes;
        for (ALint size : c.sizes) {
            ALuint buffer = 0;
            // Stopping marks the queued buffers as processed, which OpenAL requires before they
            // can be unqueued. They come off in the order they were queued, so the sizes can be
            // compared one by one.
            alSourceUnqueueBuffers(Music(), 1, &buffer);
            EXPECT_EQ(BufferInt(buffer, AL_SIZE), size) << c.bytes;
        }
        EXPECT_EQ(alGetError(), AL_NO_ERROR) << c.bytes;
        m_player->StopStream();
    }
}

TEST_F(ALSoundPlayerTest, AStarvedVoiceIsRefilledBeforeItPlaysAgain)
{
    // 100 MiB is close to ten minutes of this format, so the voice can only stop because it was
    // not fed, never because the stream has ended.
    RefPtr<soundtest::ScriptedStreamerFactory> factory =
        MakeRef<soundtest::ScriptedStreamerFactory>(StreamScript{"", true, 2, 44100, 100 << 20});
    m_player->RegisterStreamerFactory("ogg", factory.Get());
    m_player->PlayStream(TRACK_A, false);
    FastMusic();
    // No frames: the voice plays its four buffers and stops.
    const auto end = std::chrono::steady_clock::now() + 2s;
    // RunUntil cannot be used here: it calls UpdateStream, which would refill the queue and
    // prevent the starvation.
    while (MusicState() != AL_STOPPED && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(2ms);
    }
    ASSERT_EQ(MusicState(), AL_STOPPED);
    // Back to normal pitch before the frame, so that the new buffers last long enough for the
    // check that none has been played yet.
    alSourcef(Music(), AL_PITCH, 1.0f);

    m_player->UpdateStream();
    EXPECT_EQ(factory->log.bytes, 8ul * ALSoundPlayer::STREAM_BUFFER_BYTES) << "all four refilled";
    // Playing a stopped voice starts at the head of its queue. The four played buffers must
    // therefore be taken off and refilled first, or their sound would be heard twice.
    EXPECT_EQ(SourceInt(Music(), AL_BUFFERS_PROCESSED), 0) << "none of the played ones again";
    EXPECT_EQ(Queued(), ALSoundPlayer::STREAM_BUFFER_COUNT);
    EXPECT_EQ(MusicState(), AL_PLAYING);
}

}  // namespace
