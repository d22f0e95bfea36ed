#pragma once

// A sound effect held as an OpenAL buffer. Made on the loading thread with
// its samples; the buffer is made on the main thread by OnLoaded, which then
// frees the samples. Without a sound device no buffer is made.

#include "sound/Sound.h"

class ALSound final : public Sound {
public:
    // Takes `pcm` (from new unsigned char[]). channels is 1 or 2.
    ALSound(unsigned char* pcm, unsigned long bytes, unsigned int channels, unsigned int rate);

    void OnLoaded() override;

    // 0 until loaded, and always 0 without a sound device.
    unsigned int GetBufferId() const { return m_buffer; }
    unsigned int GetChannels() const { return m_channels; }
    unsigned int GetRate() const { return m_rate; }

protected:
    ~ALSound() override;

private:
    unsigned int m_buffer = 0;
    unsigned char* m_pcm;
    unsigned long m_bytes;
    unsigned int m_channels;
    unsigned int m_rate;
};
