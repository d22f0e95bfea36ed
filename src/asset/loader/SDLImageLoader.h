#pragma once

// The decoder of every picture: theme art, piece sets, backgrounds and the
// images a player imports. Decodes the whole stream with SDL_image on the
// loading thread, brings the pixels to 32-bit RGBA byte order, shrinks
// pictures with a side over 512 pixels and hands them to the renderer.

#include "asset/FileLoader.h"

class SDLImageLoader final : public FileLoader {
public:
    // A new Image, or throws FileLoaderError LOAD_ERROR_CANNOT_DECODE.
    Asset* LoadAsset(Application* application, AssetIO* stream) override;

protected:
    ~SDLImageLoader() override = default;
};
