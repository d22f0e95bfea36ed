#pragma once

// Pictures from streams, decoded as RGBA surfaces (see PictureDecode.h), and
// the renderer's images made of them.

#include <functional>

#include "asset/loader/PictureDecode.h"

class Application;
class AssetIO;
class Image;

// Reads the whole stream, closes it and decodes it: in this process for a
// verified package member, in the helper process (PictureHelper.h) for
// anything else, asking `stop` while it waits. A stream longer than
// MAX_IMAGE_FILE_BYTES is refused before it is read. Throws
// LOAD_ERROR_CANNOT_DECODE for what is no picture the game reads, or does
// not decode.
Surface DecodeRgbaSurface(AssetIO* stream, const std::function<bool()>& stop = nullptr);

// A new image of the application's renderer with the surface's pixels;
// throws LOAD_ERROR_CANNOT_DECODE when the renderer makes none.
Image* CreateSurfaceImage(Application* application, SDL_Surface* surface);
