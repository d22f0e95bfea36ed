#include "asset/loader/RgbaSurface.h"

#include <cstdio>
#include <vector>

#include <SDL.h>

#include "app/Application.h"
#include "asset/AssetIO.h"
#include "asset/FileLoaderError.h"
#include "asset/loader/ImageLibrary.h"
#include "asset/loader/ImageSize.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"

namespace {

// Masks that put the bytes of a pixel in the order red, green, blue, alpha.
#if SDL_BYTEORDER == SDL_BIG_ENDIAN
const Uint32 R_MASK = 0xff000000, G_MASK = 0x00ff0000, B_MASK = 0x0000ff00, A_MASK = 0x000000ff;
#else
const Uint32 R_MASK = 0x000000ff, G_MASK = 0x0000ff00, B_MASK = 0x00ff0000, A_MASK = 0xff000000;
#endif

bool IsRgba(const SDL_PixelFormat* format)
{
    return format->BitsPerPixel == 32 && format->Rmask == R_MASK && format->Gmask == G_MASK &&
           format->Bmask == B_MASK && format->Amask == A_MASK;
}

Surface ToRgba(Surface decoded)
{
    if (IsRgba(decoded->format)) {
        return decoded;
    }
    Surface converted = CreateRgbaSurface(decoded->w, decoded->h);
    if (decoded->format->BitsPerPixel == 24) {
        // Pictures without alpha use black as their transparent colour.
        SDL_SetColorKey(decoded.get(), SDL_SRCCOLORKEY, SDL_MapRGB(decoded->format, 0, 0, 0));
    }
    // A 32-bit surface in another byte order: copy its alpha instead of
    // blending it onto the empty target.
    SDL_SetAlpha(decoded.get(), 0, SDL_ALPHA_OPAQUE);
    if (SDL_BlitSurface(decoded.get(), nullptr, converted.get(), nullptr) != 0) {
        throw LOAD_ERROR_CANNOT_DECODE;
    }
    return converted;
}

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const
{
    SDL_FreeSurface(surface);
}

Surface CreateRgbaSurface(int width, int height)
{
    Surface surface(SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, R_MASK, G_MASK, B_MASK, A_MASK));
    if (!surface) {
        throw LOAD_ERROR_CANNOT_DECODE;
    }
    return surface;
}

Surface DecodeRgbaSurface(AssetIO* stream)
{
    stream->Seek(0, AssetIO::FROM_END);
    int length = stream->Tell();
    if (length <= 0) {
        stream->Close();
        throw LOAD_ERROR_CANNOT_DECODE;
    }
    std::vector<unsigned char> bytes(static_cast<size_t>(length));
    stream->Seek(0, AssetIO::FROM_START);
    int read = stream->Read(bytes.data(), length, 1);
    stream->Close();
    if (read != 1) {
        throw LOAD_ERROR_CANNOT_DECODE;
    }
    // A picture too large to hold decoded is refused before it is decoded.
    int width = 0, height = 0;
    if (ReadImageSize(bytes.data(), bytes.size(), &width, &height) && !IsImageSizeAllowed(width, height)) {
        throw LOAD_ERROR_CANNOT_DECODE;
    }
    ImageDecodeCall decode = GetImageDecodeCall();
    if (decode == nullptr) {
        throw LOAD_ERROR_CANNOT_DECODE;
    }
    Surface decoded(decode(SDL_RWFromMem(bytes.data(), length), 1));
    if (!decoded) {
        printf("\nError is *** %s\n", SDL_GetError());
        throw LOAD_ERROR_CANNOT_DECODE;
    }
    return ToRgba(std::move(decoded));
}

Image* CreateSurfaceImage(Application* application, SDL_Surface* surface)
{
    SDL_LockSurface(surface);
    Image* image = application->GetGraphics()->CreateImage(
        surface->pixels, static_cast<unsigned long>(surface->pitch) * static_cast<unsigned long>(surface->h),
        surface->w, surface->h, surface->pitch);
    SDL_UnlockSurface(surface);
    if (image == nullptr) {
        throw LOAD_ERROR_CANNOT_DECODE;
    }
    return image;
}
