/*
 * Makes a renderer image from a picture stream in three steps: decode, shrink to the side limit,
 * upload. Each step hands its surface to the next, and a failure in decoding or upload passes
 * through as an exception.
 */
#include "asset/loader/SDLImageLoader.h"

#include <cstdint>

#include <SDL.h>

#include "app/Application.h"
#include "asset/AssetLoader.h"
#include "asset/loader/RgbaSurface.h"
#include "graphics/Image.h"

namespace {

// No side is larger after decoding; the renderer's textures rely on it.
const int MAX_SIDE = 512;

// Nearest-pixel scaling without blending. The longer side becomes 512 and the other follows: 1024
// x 300 gives 512 x 150.
Surface Shrink(Surface source)
{
    int width = source->w, height = source->h;
    if (width <= MAX_SIDE && height <= MAX_SIDE) {
        return source;
    }
    // Keep the aspect ratio with integer arithmetic; a side never becomes 0.
    int64_t newWidth, newHeight;
    if (width > height) {
        newWidth = MAX_SIDE;
        newHeight = static_cast<int64_t>(height) * MAX_SIDE / width;
    } else {
        newHeight = MAX_SIDE;
        newWidth = static_cast<int64_t>(width) * MAX_SIDE / height;
    }
    // A 2000 x 1 picture gives a height of 1 * 512 / 2000 = 0, raised to 1 here.
    newWidth = newWidth < 1 ? 1 : newWidth;
    newHeight = newHeight < 1 ? 1 : newHeight;
    Surface target = CreateRgbaSurface(static_cast<int>(newWidth), static_cast<int>(newHeight));
    SDL_LockSurface(source.get());
    SDL_LockSurface(target.get());
    const unsigned char* from = static_cast<const unsigned char*>(source->pixels);
    unsigned char* to = static_cast<unsigned char*>(target->pixels);
    for (int64_t y = 0; y < newHeight; ++y) {
        // As y stays below newHeight, the source row stays below height. Rows are stepped by
        // pitch, which may exceed width * 4.
        const unsigned char* row = from + (y * height / newHeight) * source->pitch;
        Uint32* out = reinterpret_cast<Uint32*>(to + y * target->pitch);
        for (int64_t x = 0; x < newWidth; ++x) {
            out[x] = reinterpret_cast<const Uint32*>(row)[x * width / newWidth];
        }
    }
    SDL_UnlockSurface(target.get());
    SDL_UnlockSurface(source.get());
    return target;
}

}  // namespace

Asset* SDLImageLoader::LoadAsset(Application* application, AssetIO* stream)
{
    // A quit stops a player's picture still decoding.
    AssetLoader* loader = application->GetAssetLoader();
    auto quitting = [loader] { return loader != nullptr && loader->IsShuttingDown(); };
    // The temporary surface lives until the end of this statement, so its pixels outlast the
    // upload.
    return CreateSurfaceImage(application, Shrink(DecodeRgbaSurface(stream, quitting)).get());
}
