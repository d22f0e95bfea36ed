#pragma once

// Decoded pictures as SDL surfaces of 32 bits per pixel whose bytes lie in
// memory in the order red, green, blue, alpha: the layout the renderer takes
// and the decoders work on.

#include <cstddef>
#include <memory>

#include "asset/loader/PictureCheck.h"

struct SDL_Surface;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A fully transparent surface; throws FileLoaderError LOAD_ERROR_CANNOT_DECODE
// when it cannot be made.
Surface CreateRgbaSurface(int width, int height);

// Prints the line "Error is *** " with the reason on standard output and
// throws LOAD_ERROR_CANNOT_DECODE.
[[noreturn]] void FailDecoding(const char* reason);

// The bytes' format when CheckPicture takes them and they are no larger
// than MAX_IMAGE_FILE_BYTES; fails as FailDecoding otherwise.
PictureFormat RequirePicture(const unsigned char* bytes, size_t length);

// Decodes the bytes with SDL_image in this process, once CheckPicture has
// taken them. Pictures of 24 bits use black as their transparent colour.
// Throws LOAD_ERROR_CANNOT_DECODE, after the line "Error is *** " with the
// reason on standard output, for what is refused or does not decode.
Surface DecodePicture(const unsigned char* bytes, size_t length);
