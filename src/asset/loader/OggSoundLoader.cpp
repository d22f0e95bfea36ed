#include "asset/loader/OggSoundLoader.h"

#include <cstdint>
#include <cstring>
#include <memory>

#include <SDL_endian.h>
#include <vorbis/vorbisfile.h>

#include "app/Application.h"
#include "asset/AssetIO.h"
#include "asset/FileLoaderError.h"
#include "sound/OggAssetCallbacks.h"
#include "sound/Sound.h"
#include "sound/SoundPlayer.h"

namespace {

// Effects are short; anything claiming more is damaged, not a sound.
const int64_t MAX_SOUND_BYTES = 64 * 1024 * 1024;
const int BIG_ENDIAN_SAMPLES = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;

// Clears the decoder (closing the stream) however the decode ends.
struct DecoderCloser {
    OggVorbis_File* decoder;
    ~DecoderCloser() { ov_clear(decoder); }
};

}  // namespace

Asset* OggSoundLoader::LoadAsset(Application* application, AssetIO* stream)
{
    OggVorbis_File decoder;
    if (ov_open_callbacks(stream, &decoder, nullptr, 0, OGG_ASSET_CALLBACKS) != 0) {
        throw LOAD_ERROR_CANNOT_DECODE;
    }
    DecoderCloser closer{&decoder};
    vorbis_info* info = ov_info(&decoder, -1);
    ogg_int64_t total = ov_pcm_total(&decoder, -1);
    if (info == nullptr || (info->channels != 1 && info->channels != 2) || info->rate <= 0 || total <= 0 ||
        total * info->channels * 2 > MAX_SOUND_BYTES) {
        throw LOAD_ERROR_CANNOT_DECODE;
    }
    unsigned channels = static_cast<unsigned>(info->channels);
    unsigned rate = static_cast<unsigned>(info->rate);
    int length = static_cast<int>(total * info->channels * 2);

    std::unique_ptr<unsigned char[]> pcm(new unsigned char[static_cast<size_t>(length)]);
    int filled = 0;
    while (filled < length) {
        int section = 0;
        long got = ov_read(&decoder, reinterpret_cast<char*>(pcm.get()) + filled, length - filled,
                           BIG_ENDIAN_SAMPLES, 2, 1, &section);
        if (got == OV_HOLE) {
            continue;  // a gap in the data; decoding goes on after it
        }
        if (got <= 0) {
            break;  // the end, or damage that ends the usable data
        }
        filled += static_cast<int>(got);
    }
    // A stream that ends early plays silence for the rest.
    memset(pcm.get() + filled, 0, static_cast<size_t>(length - filled));

    SoundPlayer* player = application->GetSoundPlayer();
    if (player == nullptr) {
        throw LOAD_ERROR_CANNOT_DECODE;
    }
    return player->CreateSound(pcm.release(), static_cast<unsigned long>(length), channels, rate);
}
