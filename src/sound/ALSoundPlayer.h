#pragma once

// The sound player over OpenAL: eight voices for effects, taken in turn, and
// one music voice fed from a queue of four buffers that UpdateStream refills
// every frame. The listener stands at (0, 0, 1) looking along -z, so an
// effect at x = -1 is heard on the left and one at the origin in the middle.
//
// When no device or context can be made the player is silent: it keeps its
// settings and the remembered music path and makes no OpenAL call.
//
// Once no voice has played for a second the device is paused, so OpenAL's
// mixer stops mixing silence; the next sound or music resumes it. Where the
// device cannot pause (no ALC_SOFT_pause_device) it keeps running.

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "sound/SoundPlayer.h"
#include "util/HashTable.h"
#include "util/RefPtr.h"

class Application;
class SoundStreamer;

class ALSoundPlayer final : public SoundPlayer {
public:
    static constexpr int EFFECT_SOURCE_COUNT = 8;
    static constexpr int STREAM_BUFFER_COUNT = 4;
    static constexpr int STREAM_BUFFER_BYTES = 32768;
    // Application time with no voice playing before the device pauses.
    static constexpr unsigned int PAUSE_AFTER_SILENCE_MS = 1000;

    // Music streams come from the application's asset loader. The device
    // opens here; the player may be made on a thread of its own, once
    // PrepareEnvironment has run on the main one.
    explicit ALSoundPlayer(Application* application);
    // Sets OpenAL's defaults in the environment, for the program's start
    // before any thread: setenv races with any other thread's getenv.
    static void PrepareEnvironment();
    ~ALSoundPlayer() override;

    void RegisterStreamerFactory(SString extension, SoundStreamerFactory* factory) override;
    void PlaySound(Sound* sound, const Vec3& position) override;
    void PlayStream(SString path, bool loop) override;
    void StopStream() override;
    SString GetActiveStreamPath() override { return m_activeStreamPath; }
    bool IsStreamLooping() override;
    void UpdateStream() override;
    void PauseStream() override;
    void ResumeStream() override;
    bool IsStreamPaused() override { return m_paused; }
    void SetEffectVolume(float gain) override;
    void SetEffectEnabled(bool on) override;
    void SetMusicVolume(float gain) override;
    void SetMusicEnabled(bool on) override;
    Sound* CreateSound(unsigned char* pcm, unsigned long bytes, unsigned int channels, unsigned int rate) override;

    bool IsSilent() const { return m_context == nullptr; }
    bool IsDevicePaused() const { return m_devicePaused; }
    // The OpenAL names of the voices (0 when silent), for a look at their state.
    ALuint GetEffectSource(int index) const { return m_effectSources[index]; }
    ALuint GetMusicSource() const { return m_musicSource; }

private:
    void OpenDevice();
    void CloseDevice();
    // Opens the stream of m_activeStreamPath and queues its first buffers.
    void StartStream();
    // Detaches the streamer, reporting why the music did not start.
    void FailStream(const char* reason);
    // Fills the buffer with the stream's next samples; false when it had none.
    bool FillStreamBuffer(ALuint buffer, SoundStreamer* streamer);
    // The same, starting the stream again at its end when it loops.
    bool RefillStreamBuffer(ALuint buffer);
    // Refills what the music voice has played and restarts it if it ran dry.
    void FeedStream();
    // Starts a voice, resuming the device first if it was paused.
    void Play(ALuint source);
    void PauseDeviceWhenSilent();
    bool IsAnyVoicePlaying() const;

    Application* m_application;
    ALuint m_effectSources[EFFECT_SOURCE_COUNT] = {};
    ALuint m_musicSource = 0;
    RefPtr<SoundStreamer> m_streamer;  // from the start of a stream to StopStream
    bool m_streaming = false;          // the stream still has samples to queue
    bool m_paused = false;
    ALenum m_streamFormat = AL_FORMAT_STEREO16;
    ALsizei m_streamRate = 0;
    ALuint m_streamBuffers[STREAM_BUFFER_COUNT] = {};
    bool m_effectsEnabled = true;
    bool m_musicEnabled = true;
    SString m_activeStreamPath;
    bool m_looping = false;  // the loop argument of the last PlayStream
    ALCdevice* m_device = nullptr;
    ALCcontext* m_context = nullptr;
    // Null where the device cannot pause.
    LPALCDEVICEPAUSESOFT m_pauseDevice = nullptr;
    LPALCDEVICERESUMESOFT m_resumeDevice = nullptr;
    bool m_devicePaused = false;
    unsigned int m_lastHeard = 0;  // application time a voice last played
    HashTable<SString, RefPtr<SoundStreamerFactory>, SelfHasher> m_factories;
    unsigned char m_scratch[STREAM_BUFFER_BYTES];
};
