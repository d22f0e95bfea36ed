#include "sound/OggSoundStreamer.h"

#include <climits>

#include "sound/OggAssetCallbacks.h"

namespace {

bool IsHostBigEndian()
{
    const unsigned short probe = 1;
    return *reinterpret_cast<const unsigned char*>(&probe) == 0;
}

}  // namespace

OggSoundStreamer::~OggSoundStreamer()
{
    if (m_open) {
        Close();
    }
}

bool OggSoundStreamer::Open(AssetIO* stream)
{
    if (m_open) {
        Close();
    }
    if (stream == nullptr) {
        return false;
    }
    // On failure vorbisfile neither keeps nor closes the source.
    if (ov_open_callbacks(stream, &m_decoder, nullptr, 0, OGG_ASSET_CALLBACKS) != 0) {
        return false;
    }
    m_stream = stream;
    vorbis_info* info = ov_info(&m_decoder, -1);
    m_channels = info != nullptr ? info->channels : 0;
    m_open = true;
    return true;
}

void OggSoundStreamer::GetStreamInfo(unsigned int* channels, unsigned int* rate)
{
    vorbis_info* info = m_open ? ov_info(&m_decoder, -1) : nullptr;
    *channels = info != nullptr && info->channels > 0 ? static_cast<unsigned int>(info->channels) : 0;
    *rate = info != nullptr && info->rate > 0 ? static_cast<unsigned int>(info->rate) : 0;
}

void OggSoundStreamer::ResetStream()
{
    if (m_open) {
        ov_raw_seek(&m_decoder, 0);
    }
}

void OggSoundStreamer::Close()
{
    if (m_open) {
        ov_clear(&m_decoder);  // closes the stream through OggClose
        m_open = false;
    }
    m_stream = nullptr;
}

unsigned long OggSoundStreamer::BufferData(unsigned char* buffer, unsigned long maxBytes)
{
    if (!m_open) {
        return 0;
    }
    static const bool bigEndian = IsHostBigEndian();
    const int length = static_cast<int>(maxBytes < INT_MAX ? maxBytes : INT_MAX);
    for (;;) {
        int section = 0;
        const long read = ov_read(&m_decoder, reinterpret_cast<char*>(buffer), length, bigEndian ? 1 : 0, 2, 1,
                                  &section);
        if (read == OV_HOLE) {
            continue;  // a gap in the data: decoding goes on after it
        }
        if (read <= 0) {
            return 0;  // the end, or data that does not decode
        }
        // A chained file whose later part has another channel count would
        // play as noise in the format the player chose: end it there.
        vorbis_info* info = ov_info(&m_decoder, section);
        if (info == nullptr || info->channels != m_channels) {
            return 0;
        }
        return static_cast<unsigned long>(read);
    }
}
