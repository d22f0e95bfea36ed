#pragma once

// The size a picture file says it has, read from its header alone (PNG,
// GIF, BMP, JPEG, TIFF), so that a picture too large to decode is refused
// before it is decoded.

#include <cstddef>

// Pictures larger than this on either side, or in all, are not decoded.
inline constexpr int MAX_IMAGE_SIDE = 8192;
inline constexpr long long MAX_IMAGE_PIXELS = 32LL * 1000 * 1000;
// Picture files larger than this are not read: the largest picture allowed,
// stored uncompressed at 32 bits a pixel, fits.
inline constexpr long long MAX_IMAGE_FILE_BYTES = 128LL * 1024 * 1024;

// False when the bytes begin no picture of those formats, or its header is
// cut short; the sizes are then unchanged.
bool ReadImageSize(const unsigned char* bytes, size_t length, int* width, int* height);

bool IsImageSizeAllowed(int width, int height);
