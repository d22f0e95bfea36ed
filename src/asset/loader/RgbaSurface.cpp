/*
 * Turns a picture stream into pixels, and pixels into a renderer image. The stream is measured,
 * read into memory and closed before decoding starts, so the decoders work on a plain byte buffer
 * and hold no stream open.
 */
#include "asset/loader/RgbaSurface.h"

#include <vector>

#include <SDL.h>

#include "app/Application.h"
#include "asset/AssetIO.h"
#include "asset/FileLoaderError.h"
#include "asset/loader/ImageSize.h"
#include "asset/loader/PictureHelper.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"

Surface DecodeRgbaSurface(AssetIO* stream, const std::function<bool()>& stop)
{
    stream->Seek(0, AssetIO::FROM_END);
    int length = stream->Tell();
    if (length <= 0 || length > MAX_IMAGE_FILE_BYTES) {
        stream->Close();
        FailDecoding(length <= 0 ? "The file is empty" : "The file is too large to be a picture the game reads");
    }
    std::vector<unsigned char> bytes(static_cast<size_t>(length));
    stream->Seek(0, AssetIO::FROM_START);
    // The whole file is asked for as one item of `length` bytes, so any result but 1 counts as a
    // failed read.
    int read = stream->Read(bytes.data(), length, 1);
    const bool verified = stream->IsVerified();
    stream->Close();
    if (read != 1) {
        throw LOAD_ERROR_CANNOT_DECODE;
    }
    // The package's own art is signed and decodes here, fast; whatever else
    // may hold any bytes at all.
    return verified ? DecodePicture(bytes.data(), bytes.size()) : DecodePictureInHelper(bytes, stop);
}

Image* CreateSurfaceImage(Application* application, SDL_Surface* surface)
{
    SDL_LockSurface(surface);
    // The size is pitch times height, so padding at the row ends is counted.
    Image* image = application->GetGraphics()->CreateImage(
        surface->pixels, static_cast<unsigned long>(surface->pitch) * static_cast<unsigned long>(surface->h),
        surface->w, surface->h, surface->pitch);
    SDL_UnlockSurface(surface);
    if (image == nullptr) {
        throw LOAD_ERROR_CANNOT_DECODE;
    }
    return image;
}
