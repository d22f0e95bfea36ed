/*
 * Turns a cairo drawing into a PNG with straight alpha. Saving passes one pixel buffer through
 * three steps: StraightRgba copies the surface and undoes the premultiplication, BleedEdges
 * recolours transparent pixels in the copy, and EncodePng streams the rows through libpng. The
 * surface's pixels are only read, so drawing can go on after a save and the next save starts from
 * the real pixels again.
 */
#include "Canvas.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

Canvas::Canvas(int w, int h)
    : width(w), height(h),
      surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)),
      cr(cairo_create(surface)) {}

Canvas::~Canvas() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

namespace {

std::vector<uint8_t> StraightRgba(cairo_surface_t* surface, int width, int height) {
    // Pending drawing must reach the surface's memory before the pixels are read directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    std::vector<uint8_t> rgba(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        // Cairo may pad its rows, so the source steps by stride while the output is packed at
        // width * 4 bytes.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < width; ++x) {
            uint32_t p = row[x];
            unsigned a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            uint8_t* out = &rgba[(size_t(y) * width + x) * 4];
            if (a != 0) {
                // Adding a / 2 rounds to nearest: a stored 64 at alpha 128 gives (16320 + 64) /
                // 128 = 128. Alpha 0 skips this, since it would divide by zero.
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            out[0] = uint8_t(r > 255 ? 255 : r);
            out[1] = uint8_t(g > 255 ? 255 : g);
            out[2] = uint8_t(b > 255 ? 255 : b);
            out[3] = uint8_t(a);
        }
    }
    return rgba;
}

// Spreads the colour of visible pixels into the invisible ones around them,
// a few pixels deep; alpha stays untouched.
void BleedEdges(std::vector<uint8_t>& rgba, int width, int height) {
    std::vector<uint8_t> known(size_t(width) * height);
    for (size_t i = 0; i < known.size(); ++i)
        known[i] = rgba[i * 4 + 3] != 0;
    for (int pass = 0; pass < 3; ++pass) {
        // New marks go into a copy, so a pixel filled in this pass does not feed its neighbours
        // until the next one. Each pass thus grows the colour by one pixel, whatever the scan
        // order.
        std::vector<uint8_t> next = known;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                size_t i = size_t(y) * width + x;
                if (known[i])
                    continue;
                unsigned sum[3] = {0, 0, 0}, n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width || ny >= height)
                            continue;
                        size_t j = size_t(ny) * width + nx;
                        if (!known[j])
                            continue;
                        for (int c = 0; c < 3; ++c)
                            sum[c] += rgba[j * 4 + c];
                        ++n;
                    }
                }
                if (n == 0)
                    continue;
                for (int c = 0; c < 3; ++c)
                    rgba[i * 4 + c] = uint8_t(sum[c] / n);
                next[i] = 1;
            }
        }
        known.swap(next);
    }
}

}  // namespace

namespace {

// libpng reports errors by longjmp, so nothing here may change after setjmp.
bool EncodePng(FILE* file, const std::vector<uint8_t>& rgba, int width, int height) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // A libpng error in any call below lands here with a nonzero value. The file stays open, as
    // closing it is the caller's job.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, &rgba[size_t(y) * width * 4]);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool Canvas::WritePng(const std::string& path) const {
    std::error_code ec;
    // An error here is ignored on purpose: if the folder really is missing, the fopen below fails
    // and reports it.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::vector<uint8_t> rgba = StraightRgba(surface, width, height);
    BleedEdges(rgba, width, height);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool ok = EncodePng(file, rgba, width, height);
    // Closing flushes buffered data, so a full disk may show up only now. The file is closed even
    // when encoding failed.
    bool closed = std::fclose(file) == 0;
    return ok && closed;
}
