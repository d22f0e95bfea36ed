/*
 * Turns the bytes of a picture file into a surface in the one RGBA layout. DecodePicture has
 * RequirePicture vet the bytes first, then fetches the library's decoder for the format found,
 * runs it over the bytes in memory and passes the result through ToRgba. Failures leave as
 * LOAD_ERROR_CANNOT_DECODE, and Surface frees whatever was decoded by then.
 */
#include "asset/loader/PictureDecode.h"

#include <cstdio>

#include <SDL.h>

#include "asset/FileLoaderError.h"
#include "asset/loader/ImageLibrary.h"
#include "asset/loader/ImageSize.h"
#include "asset/loader/PictureCheck.h"

namespace {

// Masks that put the bytes of a pixel in the order red, green, blue, alpha.
#if SDL_BYTEORDER == SDL_BIG_ENDIAN
const Uint32 R_MASK = 0xff000000, G_MASK = 0x00ff0000, B_MASK = 0x0000ff00, A_MASK = 0x000000ff;
#else
// A little-endian host stores the lowest byte first, so red takes the lowest mask.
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
    // The target starts fully transparent, so pixels that the blit skips for matching the colour
    // key keep alpha 0.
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

void FailDecoding(const char* reason)
{
    printf("\nError is *** %s\n", reason);
    throw LOAD_ERROR_CANNOT_DECODE;
}

PictureFormat RequirePicture(const unsigned char* bytes, size_t length)
{
    const PictureFormat format =
        length <= static_cast<size_t>(MAX_IMAGE_FILE_BYTES) ? CheckPicture(bytes, length) : PictureFormat::NONE;
    if (format == PictureFormat::NONE) {
        FailDecoding("Not a whole PNG, JPEG, GIF, BMP or TIFF picture of an allowed size");
    }
    return format;
}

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

Surface DecodePicture(const unsigned char* bytes, size_t length)
{
    ImageDecodeCall decode = GetImageDecodeCall(RequirePicture(bytes, length));
    // The cast to int cannot overflow, because RequirePicture has already refused anything above
    // 128 MiB. The source reads the caller's bytes in place, and the decoder leaves it open, so it
    // is closed here whether or not decoding succeeded.
    SDL_RWops* source = decode != nullptr ? SDL_RWFromConstMem(bytes, static_cast<int>(length)) : nullptr;
    if (source == nullptr) {
        throw LOAD_ERROR_CANNOT_DECODE;
    }
    Surface decoded(decode(source));
    SDL_RWclose(source);
    if (!decoded) {
        FailDecoding(SDL_GetError());
    }
    // Checked again on the real surface, before ToRgba may allocate a second one of the same size.
    if (!IsImageSizeAllowed(decoded->w, decoded->h)) {
        FailDecoding("The decoded picture is larger than its header said");
    }
    return ToRgba(std::move(decoded));
}
