#pragma once

// Decoded pictures as SDL surfaces of 32 bits per pixel whose bytes lie in
// memory in the order red, green, blue, alpha: the layout the renderer takes
// and the decoders work on.

#include <memory>

class Application;
class AssetIO;
class Image;
struct SDL_Surface;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A fully transparent surface; throws FileLoaderError LOAD_ERROR_CANNOT_DECODE
// when it cannot be made.
Surface CreateRgbaSurface(int width, int height);

// Reads the whole stream, closes it and decodes it with SDL_image (any
// format it knows). Pictures of 24 bits use black as their transparent
// colour. Throws LOAD_ERROR_CANNOT_DECODE for what is no picture, and for
// a picture whose header gives a size IsImageSizeAllowed refuses.
Surface DecodeRgbaSurface(AssetIO* stream);

// A new image of the application's renderer with the surface's pixels;
// throws LOAD_ERROR_CANNOT_DECODE when the renderer makes none.
Image* CreateSurfaceImage(Application* application, SDL_Surface* surface);
