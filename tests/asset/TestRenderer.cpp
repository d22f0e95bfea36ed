/*
 * Copies decoded pixels and samples into vectors of their own, so tests can inspect them after the
 * decoder's buffers are gone.
 */
#include "TestRenderer.h"

#include <cstring>

PixelImage::PixelImage(const unsigned char* pixels, int width, int height, int pitch)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
{
    for (int y = 0; y < height; ++y) {
        // The source steps by pitch, the copy by width * 4, which drops any padding at the row
        // ends.
        memcpy(&m_pixels[static_cast<size_t>(y) * static_cast<size_t>(width) * 4], pixels + y * pitch,
               static_cast<size_t>(width) * 4);
    }
}

unsigned PixelImage::Pixel(int x, int y) const
{
    const unsigned char* p = &m_pixels[(static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 4];
    return static_cast<unsigned>(p[0]) << 24 | static_cast<unsigned>(p[1]) << 16 | static_cast<unsigned>(p[2]) << 8 | p[3];
}

Image* PixelGraphics::CreateImage(void* pixels, unsigned long bytes, int width, int height, int pitch)
{
    // A pitch shorter than a row, or a buffer shorter than pitch * height, would make the copy
    // read past its end.
    if (pixels == nullptr || width <= 0 || height <= 0 || pitch < width * 4 ||
        bytes < static_cast<unsigned long>(pitch) * static_cast<unsigned long>(height)) {
        return nullptr;
    }
    return new PixelImage(static_cast<const unsigned char*>(pixels), width, height, pitch);
}

SampleSound::SampleSound(unsigned char* pcm, unsigned long byteCount, unsigned channelCount, unsigned sampleRate)
    : bytes(byteCount), channels(channelCount), rate(sampleRate), samples(byteCount / 2)
{
    memcpy(samples.data(), pcm, samples.size() * 2);
    // The sound takes over pcm, which must come from new[]; the caller may not use it afterwards.
    delete[] pcm;
}

Sound* SampleSoundPlayer::CreateSound(unsigned char* pcm, unsigned long bytes, unsigned channels, unsigned rate)
{
    return new SampleSound(pcm, bytes, channels, rate);
}
