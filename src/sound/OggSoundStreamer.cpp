#include "sound/OggSoundStreamer.h"

#include <climits>


namespace {

// vorbisfile's data source is the AssetIO itself.
size_t OggRead(void* buffer, size_t size, size_t count, void* source)
{
    if (size == 0 || size > INT_MAX) {
        return 0;
    }
    const size_t most = INT_MAX / size;
    const int items = static_cast<int>(count < most ? count : most);
    const int read = static_cast<AssetIO*>(source)->Read(buffer, static_cast<int>(size), items);
    return read > 0 ? static_cast<size_t>(read) : 0;
}

int OggSeek(void* source, ogg_int64_t offset, int whence)
{
    // Streams are at most 2 GiB; a farther offset cannot be reached.
    if (offset < INT_MIN || offset > INT_MAX) {
        return -1;
    }
    return static_cast<AssetIO*>(source)->Seek(static_cast<int>(offset), static_cast<AssetIO::Whence>(whence));
}

int OggClose(void* source)
{
    return static_cast<AssetIO*>(source)->Close();
}

long OggTell(void* source)
{
    return static_cast<AssetIO*>(source)->Tell();
}

const ov_callbacks g_callbacks = {OggRead, OggSeek, OggClose, OggTell};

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
    if (ov_open_callbacks(stream, &m_decoder, nullptr, 0, g_callbacks) != 0) {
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
