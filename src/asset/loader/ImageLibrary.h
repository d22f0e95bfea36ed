#pragma once

// SDL_image, opened when first needed instead of at start: with the
// decoders it brings (JPEG, TIFF, WebP and what they need) it adds about
// 3 ms to every start before main, and only the loading thread decodes
// pictures. The application opens it beside the window's opening, so the
// first picture does not wait for it either.

#include <SDL.h>

// SDL_image's IMG_Load_RW, or null when the library cannot be opened (said
// once on standard error). Any thread; the first call opens it.
using ImageDecodeCall = SDL_Surface* (*)(SDL_RWops* source, int freeSource);
ImageDecodeCall GetImageDecodeCall();
