#pragma once

// SDL_image, opened when first needed instead of at start: with the
// decoders it brings (JPEG, TIFF, WebP and what they need) it adds about
// 3 ms to every start before main, and only the loading thread decodes
// pictures. The application opens it beside the window's opening, so the
// first picture does not wait for it either.

#include <SDL.h>

#include "asset/loader/PictureCheck.h"

// SDL_image's decoder of one format (IMG_LoadPNG_RW and its siblings; the
// source stays open), or null when the library cannot be opened (said once
// on standard error) or the format is NONE. Any thread; the first call opens
// the library.
using ImageDecodeCall = SDL_Surface* (*)(SDL_RWops* source);
ImageDecodeCall GetImageDecodeCall(PictureFormat format);
