/*
 * Plays effects on a fixed set of OpenAL voices and streams music through a small ring of buffers.
 * PlayStream leads to StartStream, which opens a decoder and queues the first buffers; after that
 * UpdateStream must run regularly, because FeedStream refills what has been played. Voices are
 * started through Play, which wakes a paused device and restarts the silence clock that
 * PauseDeviceWhenSilent reads. A null m_context marks the silent state, and the public methods
 * test it before they touch OpenAL. OpenAL keeps an error until it is read, so methods end by
 * reading it to keep it out of later checks.
 */
#include "sound/ALSoundPlayer.h"

#include <alsa/asoundlib.h>

#include <cstdio>
#include <cstdlib>

#include "app/Application.h"
#include "asset/AssetIO.h"
#include "asset/AssetLoader.h"
#include "asset/FileLoaderError.h"
#include "sound/ALSound.h"
#include "sound/EffectDistance.h"
#include "sound/SoundStreamer.h"
#include "sound/SoundStreamerFactory.h"

namespace {

// Only the starting gain: SetMusicVolume replaces it and does not multiply by it.
const float MUSIC_GAIN = 0.7f;
// Beyond any real sample rate; a larger one is a damaged header.
const unsigned int MAX_RATE = 384000;

ALint SourceState(ALuint source)
{
    // A failed query leaves this value untouched, so such a voice counts as stopped.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

// ALSA prints lines of its own for each card it does not find; the player
// says once that it plays silently instead.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

ALSoundPlayer::ALSoundPlayer(Application* application) : m_application(application)
{
    OpenDevice();
}

void ALSoundPlayer::PrepareEnvironment()
{
    // OpenAL's own error lines go the same way as ALSA's, unless the player
    // asks for them.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
}

ALSoundPlayer::~ALSoundPlayer()
{
    CloseDevice();
}

void ALSoundPlayer::OpenDevice()
{
    // The handler is global to ALSA, so it is replaced only while the device opens; null restores
    // ALSA's default.
    snd_lib_error_set_handler(IgnoreAlsaError);
    m_device = alcOpenDevice(nullptr);
    snd_lib_error_set_handler(nullptr);
    if (m_device == nullptr) {
        std::fprintf(stderr, "no sound device: playing silently\n");
        return;
    }
    m_context = alcCreateContext(m_device, nullptr);
    if (m_context == nullptr || alcMakeContextCurrent(m_context) == ALC_FALSE) {
        std::fprintf(stderr, "No sound context: playing without sound\n");
        // CloseDevice copes with a half-finished setup: it tests the context and the device
        // separately, and leaves the player silent.
        CloseDevice();
        return;
    }
    // OpenAL holds the first error until it is read, so clearing it here lets the one check below
    // cover the whole setup.
    alGetError();
    alGenSources(EFFECT_SOURCE_COUNT, m_effectSources);
    alGenSources(1, &m_musicSource);
    alSourcef(m_musicSource, AL_GAIN, MUSIC_GAIN);
    alGenBuffers(STREAM_BUFFER_COUNT, m_streamBuffers);
    // The first three numbers are the direction the listener faces, the last three the up
    // direction.
    const ALfloat orientation[6] = {0.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f};
    alListenerfv(AL_ORIENTATION, orientation);
    alListener3f(AL_POSITION, 0.0f, 0.0f, 1.0f);
    for (ALuint source : m_effectSources) {
        alSourcef(source, AL_ROLLOFF_FACTOR, effect_distance::ROLLOFF);
        alSourcef(source, AL_REFERENCE_DISTANCE, effect_distance::REFERENCE);
        alSourcef(source, AL_MAX_DISTANCE, effect_distance::MAXIMUM);
        alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
    }
    if (alGetError() != AL_NO_ERROR) {
        std::fprintf(stderr, "The sound device did not set up: playing without sound\n");
        CloseDevice();
        return;
    }
    if (alcIsExtensionPresent(m_device, "ALC_SOFT_pause_device") == ALC_TRUE) {
        m_pauseDevice = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(m_device, "alcDevicePauseSOFT"));
        m_resumeDevice =
            reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(m_device, "alcDeviceResumeSOFT"));
        // Both functions or neither: elsewhere only m_pauseDevice is tested, and a device that
        // paused but could not resume would stay mute.
        if (m_pauseDevice == nullptr || m_resumeDevice == nullptr) {
            m_pauseDevice = nullptr;
            m_resumeDevice = nullptr;
        }
    }
    // Starts the silence clock now, so an unused device gets its full second before it pauses.
    m_lastHeard = m_application->GetCurrentTime();
}

// Runs from the destructor and from a failed OpenDevice. The order matters: voices go before the
// buffers they hold, the context before its device.
void ALSoundPlayer::CloseDevice()
{
    m_streamer = nullptr;
    m_streaming = false;
    if (m_context != nullptr) {
        // The queued buffers can only go once no source holds them.
        alSourceStop(m_musicSource);
        alSourcei(m_musicSource, AL_BUFFER, 0);
        alDeleteSources(1, &m_musicSource);
        alDeleteSources(EFFECT_SOURCE_COUNT, m_effectSources);
        alDeleteBuffers(STREAM_BUFFER_COUNT, m_streamBuffers);
        alGetError();
        // A context must not be current when it is destroyed.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_context);
        m_context = nullptr;
    }
    if (m_device != nullptr) {
        alcCloseDevice(m_device);
        m_device = nullptr;
    }
    m_pauseDevice = nullptr;
    m_resumeDevice = nullptr;
    m_devicePaused = false;
    // The getters hand these names out, so they go back to 0 once the voices are gone.
    m_musicSource = 0;
    for (int i = 0; i < EFFECT_SOURCE_COUNT; ++i) {
        m_effectSources[i] = 0;
    }
    for (int i = 0; i < STREAM_BUFFER_COUNT; ++i) {
        m_streamBuffers[i] = 0;
    }
}

void ALSoundPlayer::RegisterStreamerFactory(SString extension, SoundStreamerFactory* factory)
{
    m_factories[extension] = factory;
}

Sound* ALSoundPlayer::CreateSound(unsigned char* pcm, unsigned long bytes, unsigned int channels,
                                  unsigned int rate)
{
    // ALSound treats any count but 2 as mono and later casts the rate to a signed type, so both
    // are bounded here.
    if ((channels != 1 && channels != 2) || rate == 0 || rate > MAX_RATE) {
        // The caller has already given up pcm, so it must be freed before the throw.
        delete[] pcm;
        throw LOAD_ERROR_CANNOT_DECODE;
    }
    return new ALSound(pcm, bytes, channels, rate);
}

void ALSoundPlayer::PlaySound(Sound* sound, const Vec3& position)
{
    if (IsSilent() || !m_effectsEnabled || sound == nullptr) {
        return;
    }
    // The cast relies on the sound having come from this player's CreateSound.
    const ALuint buffer = static_cast<ALSound*>(sound)->GetBufferId();
    if (buffer == 0) {
        return;  // not loaded
    }
    // Takes the first idle voice, searching from index 0. With all eight playing or paused, a
    // ninth effect finds none and is dropped.
    for (ALuint source : m_effectSources) {
        const ALint state = SourceState(source);
        if (state == AL_INITIAL || state == AL_STOPPED) {
            // OpenAL refuses a new buffer on a playing or paused voice, hence the state test
            // above.
            alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
            alSource3f(source, AL_POSITION, position.x, position.y, position.z);
            Play(source);
            break;
        }
    }
    alGetError();
}

void ALSoundPlayer::SetEffectVolume(float gain)
{
    if (IsSilent()) {
        return;
    }
    for (ALuint source : m_effectSources) {
        alSourcef(source, AL_GAIN, gain);
    }
    alGetError();
}

void ALSoundPlayer::SetEffectEnabled(bool on)
{
    // Stored before the silent test, so the setting is kept even without a device.
    m_effectsEnabled = on;
    if (on || IsSilent()) {
        return;
    }
    for (ALuint source : m_effectSources) {
        const ALint state = SourceState(source);
        if (state == AL_PLAYING || state == AL_PAUSED) {
            // Stopped, not paused: switching effects on again does not bring these sounds back.
            alSourceStop(source);
        }
    }
    alGetError();
}

void ALSoundPlayer::SetMusicVolume(float gain)
{
    if (IsSilent()) {
        return;
    }
    alSourcef(m_musicSource, AL_GAIN, gain);
    alGetError();
}

void ALSoundPlayer::SetMusicEnabled(bool on)
{
    // Set before PlayStream is called, which would otherwise only remember the path.
    m_musicEnabled = on;
    if (on) {
        if (!m_activeStreamPath.IsEmpty()) {
            PlayStream(m_activeStreamPath, m_looping);
        }
    } else if (m_streaming) {
        StopStream();
    }
}

void ALSoundPlayer::PlayStream(SString path, bool loop)
{
    // Stored even with music off, because SetMusicEnabled passes it back when it starts the
    // remembered path.
    m_looping = loop;
    if (!m_musicEnabled) {
        m_activeStreamPath = path;
        return;
    }
    // Also clears what a stream that ended by itself left in the queue.
    StopStream();
    // StopStream has just blanked the path, so it is set afterwards. Taking `path` by value keeps
    // the text intact when SetMusicEnabled passes m_activeStreamPath itself.
    m_activeStreamPath = path;
    if (!IsSilent()) {
        StartStream();
    }
}

void ALSoundPlayer::StartStream()
{
    const SString extension = m_application->GetExtension(m_activeStreamPath);
    if (!m_factories.Contains(extension) || !m_factories[extension]) {
        FailStream("no decoder for its file type");
        return;
    }
    // The streamer is set before the later checks, and FailStream drops it again if one of them
    // fails.
    m_streamer.Own(m_factories[extension]->CreateStreamer());
    AssetLoader* loader = m_application->GetAssetLoader();
    RefPtr<AssetIO> stream;
    if (loader != nullptr) {
        stream.Own(loader->GetPackageAsset(m_activeStreamPath));
    }
    if (!stream) {
        FailStream("not in the asset package");
        return;
    }
    if (!m_streamer->Open(stream.Get())) {
        FailStream("it does not decode");
        return;
    }
    unsigned int channels = 0;
    unsigned int rate = 0;
    m_streamer->GetStreamInfo(&channels, &rate);
    if ((channels != 1 && channels != 2) || rate == 0 || rate > MAX_RATE) {
        FailStream("only mono or stereo music plays");
        return;
    }
    // Fixed for the whole stream: FillStreamBuffer uses the format and rate for every buffer it
    // uploads.
    m_streamFormat = channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    m_streamRate = static_cast<ALsizei>(rate);

    alGetError();
    m_streaming = true;
    int queued = 0;
    // Fills the queue before playback starts. At 44100 Hz stereo one buffer lasts about 0.19 s
    // (32768 / 176400), so four give about 0.74 s of reserve between updates. A looping stream of
    // 20000 bytes still fills all four, starting over for each.
    for (ALuint buffer : m_streamBuffers) {
        // A short stream fills fewer buffers; an empty one is never queued.
        if (!RefillStreamBuffer(buffer)) {
            break;
        }
        alSourceQueueBuffers(m_musicSource, 1, &buffer);
        alGetError();
        ++queued;
    }
    if (queued == 0) {
        m_streaming = false;
        FailStream("it holds no samples");
        return;
    }
    Play(m_musicSource);
    alGetError();
}

void ALSoundPlayer::FailStream(const char* reason)
{
    std::fprintf(stderr, "Music \"%s\" does not play: %s\n", m_activeStreamPath.GetText(), reason);
    // Only the streamer is dropped. The path stays, so SetMusicEnabled(true) tries it again.
    m_streamer = nullptr;
    m_streaming = false;
}

void ALSoundPlayer::StopStream()
{
    if (!IsSilent()) {
        alSourceStop(m_musicSource);
        // Setting buffer 0 on a stopped voice releases its whole queue, which leaves all the
        // stream buffers free for StartStream.
        alSourcei(m_musicSource, AL_BUFFER, 0);
        alGetError();
    }
    m_streaming = false;
    m_streamer = nullptr;
    m_activeStreamPath = SString::blank;
    m_paused = false;
}

bool ALSoundPlayer::IsStreamLooping()
{
    return !m_activeStreamPath.IsEmpty() && m_looping;
}

// The queue stays in place while paused, and m_paused keeps FeedStream from restarting the voice.
void ALSoundPlayer::PauseStream()
{
    if (IsSilent() || !m_streamer || m_paused) {
        return;
    }
    alSourcePause(m_musicSource);
    alGetError();
    m_paused = true;
}

void ALSoundPlayer::ResumeStream()
{
    if (IsSilent() || !m_streamer || !m_paused) {
        return;
    }
    m_paused = false;
    // A voice that ran dry while paused is restarted by UpdateStream after
    // its refill; only a paused one plays on from here.
    if (SourceState(m_musicSource) == AL_PAUSED) {
        Play(m_musicSource);
    }
    alGetError();
}

void ALSoundPlayer::UpdateStream()
{
    if (IsSilent()) {
        return;
    }
    if (m_streamer) {
        FeedStream();
    }
    // Comes after feeding, so a voice that FeedStream has just restarted counts as playing.
    PauseDeviceWhenSilent();
}

void ALSoundPlayer::FeedStream()
{
    ALint processed = 0;
    alGetSourcei(m_musicSource, AL_BUFFERS_PROCESSED, &processed);
    // Read before the refill, since it tells whether the voice had run dry.
    const ALint state = SourceState(m_musicSource);
    bool requeued = false;
    for (; processed > 0; --processed) {
        ALuint buffer = 0;
        // Returns the oldest played buffer, so refilling and queueing it at the back keeps the
        // samples in order.
        alSourceUnqueueBuffers(m_musicSource, 1, &buffer);
        if (alGetError() != AL_NO_ERROR) {
            break;
        }
        if (m_streaming && RefillStreamBuffer(buffer)) {
            alSourceQueueBuffers(m_musicSource, 1, &buffer);
            requeued = true;
        } else {
            m_streaming = false;  // the stream has ended: its last buffers play out
        }
    }
    // A voice that ran out of queued samples stopped; it plays again only
    // after the refill, so it does not repeat what it had played.
    if (state == AL_STOPPED && requeued && !m_paused) {
        // Without new samples a stopped voice is left alone; that is how a stream without looping
        // ends.
        Play(m_musicSource);
    }
    alGetError();
}

void ALSoundPlayer::Play(ALuint source)
{
    // m_devicePaused is set only where both functions exist, so m_resumeDevice is not null here.
    if (m_devicePaused) {
        m_resumeDevice(m_device);
        m_devicePaused = false;
    }
    // Restarts the silence clock, so the next update does not pause the device again at once.
    m_lastHeard = m_application->GetCurrentTime();
    alSourcePlay(source);
}

void ALSoundPlayer::PauseDeviceWhenSilent()
{
    if (m_pauseDevice == nullptr || m_devicePaused) {
        return;
    }
    const unsigned int now = m_application->GetCurrentTime();
    if (IsAnyVoicePlaying()) {
        m_lastHeard = now;
    } else if (now - m_lastHeard >= PAUSE_AFTER_SILENCE_MS) {
        m_pauseDevice(m_device);
        m_devicePaused = true;
    }
    alGetError();
}

// Paused voices do not count, so music on hold lets the device pause too; ResumeStream wakes it
// through Play.
bool ALSoundPlayer::IsAnyVoicePlaying() const
{
    if (SourceState(m_musicSource) == AL_PLAYING) {
        return true;
    }
    for (ALuint source : m_effectSources) {
        if (SourceState(source) == AL_PLAYING) {
            return true;
        }
    }
    return false;
}

bool ALSoundPlayer::RefillStreamBuffer(ALuint buffer)
{
    // A short last piece still counts as filled, so the restart waits for the next call, when
    // nothing is left.
    if (FillStreamBuffer(buffer, m_streamer.Get())) {
        return true;
    }
    if (!m_looping) {
        return false;
    }
    m_streamer->ResetStream();
    // Tried once only, so a looping stream without samples returns false instead of spinning here.
    return FillStreamBuffer(buffer, m_streamer.Get());
}

bool ALSoundPlayer::FillStreamBuffer(ALuint buffer, SoundStreamer* streamer)
{
    unsigned long filled = 0;
    // A decoder may give less than asked, so pieces are gathered until the buffer is full or the
    // stream gives nothing.
    while (filled < STREAM_BUFFER_BYTES) {
        const unsigned long got = streamer->BufferData(m_scratch + filled, STREAM_BUFFER_BYTES - filled);
        if (got == 0) {
            break;
        }
        // A decoder never gives more than asked; trust it no further.
        filled += got < STREAM_BUFFER_BYTES - filled ? got : STREAM_BUFFER_BYTES - filled;
    }
    // OpenAL takes whole frames only.
    const unsigned long frame = m_streamFormat == AL_FORMAT_MONO16 ? 2 : 4;
    // A full buffer divides evenly by 2 and 4, so only a short one is cut: 10 stereo bytes become
    // 8.
    filled -= filled % frame;
    if (filled == 0) {
        return false;
    }
    alBufferData(buffer, m_streamFormat, m_scratch, static_cast<ALsizei>(filled), m_streamRate);
    return true;
}
