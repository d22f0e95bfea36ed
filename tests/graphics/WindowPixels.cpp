/*
 * Copies the SDL window's contents from the X server and repacks each pixel by the image's colour
 * masks. On failure the result keeps its full size but is all zero, so callers see black, not an
 * error.
 */
#include "graphics/WindowPixels.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// Shifts value and mask together until the mask's lowest set bit reaches bit 0: mask 0xff00 takes
// 0x34 from 0x123456. A zero mask yields 0.
uint32_t Channel(unsigned long value, unsigned long mask)
{
    while (mask != 0 && (mask & 1) == 0) {
        mask >>= 1;
        value >>= 1;
    }
    return static_cast<uint32_t>(value & mask);
}

}  // namespace

std::vector<uint32_t> ReadWindowPixels(int width, int height)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, 0);
    SDL_SysWMinfo info;
    // SDL_GetWMInfo requires the version to be filled in beforehand.
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) != 1) {
        return pixels;
    }
    info.info.x11.lock_func();
    // Waits until the server has handled the requests sent so far, so that the image includes
    // them.
    XSync(info.info.x11.display, False);
    XImage* image = XGetImage(info.info.x11.display, info.info.x11.window, 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    info.info.x11.unlock_func();
    if (image == nullptr) {
        return pixels;
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned long value = XGetPixel(image, x, y);
            pixels[static_cast<size_t>(y) * width + x] = Channel(value, image->red_mask) << 16 |
                                                          Channel(value, image->green_mask) << 8 |
                                                          Channel(value, image->blue_mask);
        }
    }
    XDestroyImage(image);
    return pixels;
}
