#pragma once

#include <cairo.h>
#include <string>

// One image being drawn: a premultiplied ARGB32 cairo surface that is saved
// as an 8-bit RGBA PNG with straight alpha. The game keys black out of images
// without an alpha channel, so every file keeps one, even when fully opaque.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* Context() const { return cr; }
    cairo_surface_t* Surface() const { return surface; }
    int Width() const { return width; }
    int Height() const { return height; }

    // Writes the PNG, creating missing folders. Fully transparent pixels take
    // the colour of their visible neighbours first, so linear filtering in the
    // game does not blend edges toward black. Returns false on any failure.
    bool WritePng(const std::string& path) const;

private:
    int width;
    int height;
    cairo_surface_t* surface;
    cairo_t* cr;
};
