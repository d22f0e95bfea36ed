#pragma once

// Writes small pictures and sounds for the asset tests: PNG (libpng), JPEG
// (libjpeg), GIF (uncompressed LZW), BMP (SDL) and Ogg Vorbis (libvorbisenc).
// Pixels are RGBA bytes, rows from the top. Each returns false on failure.

#include <string>
#include <vector>

using Rgba = std::vector<unsigned char>;

// A width x height picture of one colour.
Rgba SolidPixels(int width, int height, unsigned char r, unsigned char g, unsigned char b, unsigned char a);

bool WritePng(const std::string& path, int width, int height, const Rgba& pixels);
// Colour only, quality 95.
bool WriteJpeg(const std::string& path, int width, int height, const Rgba& pixels);
// 8-bit palette of the picture's colours (at most 256), no transparent colour.
bool WriteGif(const std::string& path, int width, int height, const Rgba& pixels);
// 24 bits, or 32 bits with masks in B, G, R, A byte order.
bool WriteBmp(const std::string& path, int width, int height, const Rgba& pixels, int bitsPerPixel);
// A quiet tone of `seconds` at `rate` samples per second.
bool WriteOgg(const std::string& path, int channels, int rate, double seconds);
