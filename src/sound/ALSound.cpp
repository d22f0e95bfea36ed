/*
 * Owns the samples until OnLoaded copies them into an OpenAL buffer, then owns that buffer until
 * destruction.
 */
#include "sound/ALSound.h"

#include <climits>

#include <AL/al.h>
#include <AL/alc.h>

ALSound::ALSound(unsigned char* pcm, unsigned long bytes, unsigned int channels, unsigned int rate)
    : m_pcm(pcm), m_bytes(bytes), m_channels(channels), m_rate(rate)
{
}

ALSound::~ALSound()
{
    if (m_buffer != 0) {
        alDeleteBuffers(1, &m_buffer);
        alGetError();
    }
    // Still set if OnLoaded never ran; otherwise null, which delete[] accepts.
    delete[] m_pcm;
}

void ALSound::OnLoaded()
{
    // A silent player has no context: the sound just stays without a buffer.
    if (alcGetCurrentContext() != nullptr && m_buffer == 0) {
        // Clears any older error, so the check below judges alGenBuffers alone.
        alGetError();
        alGenBuffers(1, &m_buffer);
        if (alGetError() != AL_NO_ERROR) {
            m_buffer = 0;
        } else {
            const ALenum format = m_channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
            // OpenAL takes whole frames only.
            const unsigned long frame = m_channels * 2ul;
            unsigned long bytes = m_bytes < INT_MAX ? m_bytes : INT_MAX;
            // A stereo frame is 4 bytes, so 4099 bytes become 4096.
            bytes -= bytes % frame;
            alBufferData(m_buffer, format, m_pcm, static_cast<ALsizei>(bytes), static_cast<ALsizei>(m_rate));
            alGetError();
        }
    }
    // alBufferData has made its own copy; without a buffer the samples have no further use.
    delete[] m_pcm;
    m_pcm = nullptr;
}
