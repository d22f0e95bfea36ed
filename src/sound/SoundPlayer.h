#pragma once

// Plays short effects and one music stream at a time. The application owns
// the one player; screens reach it through Application::GetSoundPlayer.
// Everything runs on the main thread except CreateSound, which decoders call
// on the loading thread.
//
// A machine without a sound device gets a silent player: every operation
// works and nothing is heard. Sound never stops the game.

#include "util/SString.h"
#include "util/Vec3.h"

class Sound;
class SoundStreamerFactory;

class SoundPlayer {
public:
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;
    virtual ~SoundPlayer() = default;

    // The factory of streamers for music files with this extension (no dot),
    // replacing an earlier one; the player keeps a reference.
    virtual void RegisterStreamerFactory(SString extension, SoundStreamerFactory* factory) = 0;

    // Plays a loaded sound at a position: x from -1 (left) to 1 (right) pans,
    // the origin is the middle. Dropped when effects are off or every effect
    // voice is busy. The player keeps no reference to the sound.
    virtual void PlaySound(Sound* sound, const Vec3& position) = 0;

    // Starts the package member `path` as music, replacing the current
    // stream. With music off it is only remembered, and starts when music is
    // switched on. A path that is no member, or does not decode, plays
    // nothing (a line on standard error says why).
    virtual void PlayStream(SString path, bool loop) = 0;
    // Stops the music and forgets its path.
    virtual void StopStream() = 0;
    // The music that plays, ended, or waits for music to be switched on;
    // blank when none.
    virtual SString GetActiveStreamPath() = 0;
    virtual bool IsStreamLooping() = 0;
    // Feeds the music; the main loop calls it once per frame.
    virtual void UpdateStream() = 0;
    virtual void PauseStream() = 0;
    virtual void ResumeStream() = 0;
    // Whether PauseStream holds the music, until ResumeStream or another
    // stream.
    virtual bool IsStreamPaused() = 0;

    // Gain of every effect voice, 1 is full.
    virtual void SetEffectVolume(float gain) = 0;
    // Switching effects off silences the ones that play.
    virtual void SetEffectEnabled(bool on) = 0;
    // Gain of the music, 0.7 at start.
    virtual void SetMusicVolume(float gain) = 0;
    // Switching on starts the remembered music; switching off stops the
    // music and forgets it.
    virtual void SetMusicEnabled(bool on) = 0;

    // A new sound (first reference) over `bytes` bytes of 16-bit signed
    // host-order samples, channels interleaved. It takes `pcm`, which must
    // come from new unsigned char[]. Makes no sound-device call, so decoders
    // call it on the loading thread; the device buffer is made by the
    // sound's OnLoaded. Anything but 1 or 2 channels, or a rate of 0, throws
    // FileLoaderError LOAD_ERROR_CANNOT_DECODE (after freeing pcm).
    virtual Sound* CreateSound(unsigned char* pcm, unsigned long bytes, unsigned int channels,
                               unsigned int rate) = 0;

protected:
    SoundPlayer() = default;
};
