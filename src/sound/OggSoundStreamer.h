#pragma once

// Streams Ogg Vorbis music through vorbisfile, reading the file through an
// AssetIO (a package member).

#include <vorbis/vorbisfile.h>

#include "asset/AssetIO.h"
#include "sound/SoundStreamer.h"
#include "util/RefPtr.h"

class OggSoundStreamer final : public SoundStreamer {
public:
    OggSoundStreamer() = default;

    bool Open(AssetIO* stream) override;
    bool IsOpen() override { return m_open; }
    void GetStreamInfo(unsigned int* channels, unsigned int* rate) override;
    void ResetStream() override;
    void Close() override;
    unsigned long BufferData(unsigned char* buffer, unsigned long maxBytes) override;

protected:
    ~OggSoundStreamer() override;

private:
    OggVorbis_File m_decoder{};
    RefPtr<AssetIO> m_stream;
    bool m_open = false;
    int m_channels = 0;  // of the first logical stream
};
