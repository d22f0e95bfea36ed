#pragma once

// The decoder of sound effects: decodes a whole Ogg Vorbis stream on the
// loading thread into 16-bit host-order samples and hands them to the sound
// player, whose sound makes its audio buffer when it is finalized.

#include "asset/FileLoader.h"

class OggSoundLoader final : public FileLoader {
public:
    // A new Sound, or throws FileLoaderError LOAD_ERROR_CANNOT_DECODE.
    Asset* LoadAsset(Application* application, AssetIO* stream) override;

protected:
    ~OggSoundLoader() override = default;
};
