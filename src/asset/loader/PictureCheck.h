#pragma once

// What a picture file must be before any decoder sees it: one of the formats
// the game offers (PNG, JPEG, GIF, BMP, TIFF), with its structure whole as
// far as the decoder will read and every size the decoder will allocate for
// (a GIF's frames too, not only its screen) within IsImageSizeAllowed. The
// decoders loop for ever on some cut files and crash on some sizes and on
// formats nobody offers (XPM), so nothing else reaches them.

#include <cstddef>

enum class PictureFormat {
    NONE,  // refused
    PNG,
    JPEG,
    GIF,
    BMP,
    TIFF,
};

PictureFormat CheckPicture(const unsigned char* bytes, size_t length);
