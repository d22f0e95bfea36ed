#pragma once

// A decoder that gives a music file's samples a piece at a time: 16-bit
// signed host-order samples, channels interleaved.

#include "util/RefCounter.h"

class AssetIO;

class SoundStreamer : public RefCounter {
public:
    // Starts decoding the stream, keeping a reference to it; false when it
    // does not decode (the streamer stays closed).
    virtual bool Open(AssetIO* stream) = 0;
    virtual bool IsOpen() = 0;
    virtual void GetStreamInfo(unsigned int* channels, unsigned int* rate) = 0;
    // Back to the first sample.
    virtual void ResetStream() = 0;
    virtual void Close() = 0;
    // Writes up to maxBytes bytes of whole samples and returns how many; it
    // may give less than asked, and gives 0 at the end of the stream or when
    // the data goes bad.
    virtual unsigned long BufferData(unsigned char* buffer, unsigned long maxBytes) = 0;

protected:
    SoundStreamer() = default;
    ~SoundStreamer() override = default;
};
