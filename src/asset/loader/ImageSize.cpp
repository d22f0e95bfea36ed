/*
 * Recognises a picture by its opening bytes and picks the width and height out of its header
 * without decoding any pixels. ReadImageSize matches the signature and passes the bounds-checked
 * bytes to the reader for that format, except for GIF, whose fixed fields it reads itself. A
 * reader that succeeds ends in Found, which alone writes the outputs, so a failure leaves them
 * untouched. The size read is not judged on the way; IsImageSizeAllowed is a separate step for the
 * caller.
 */
#include "asset/loader/ImageSize.h"

#include <cstdint>
#include <cstring>

#include "asset/loader/PictureBytes.h"

namespace {

using Header = PictureBytes;

// Sides beyond int are clamped: they are far past any limit anyway.
bool Found(uint32_t width, uint32_t height, int* outWidth, int* outHeight)
{
    const uint32_t most = 0x7fffffff;
    *outWidth = static_cast<int>(width > most ? most : width);
    *outHeight = static_cast<int>(height > most ? most : height);
    return true;
}

bool ReadPng(const Header& h, int* width, int* height)
{
    return h.Has(0, 24) && Found(h.Big32(16), h.Big32(20), width, height);
}

bool ReadBmp(const Header& h, int* width, int* height)
{
    if (!h.Has(14, 4)) {
        return false;
    }
    if (h.Little32(14) == 12) {  // the old OS/2 header
        return h.Has(18, 4) && Found(h.Little16(18), h.Little16(20), width, height);
    }
    if (!h.Has(18, 8)) {
        return false;
    }
    // A negative height is a picture stored top down.
    int32_t rows = static_cast<int32_t>(h.Little32(22));
    int32_t columns = static_cast<int32_t>(h.Little32(18));
    // Negating in unsigned arithmetic is defined even for the smallest int: -480 is stored as
    // 0xfffffe20 and gives 480, while -2147483648 gives 0x80000000, which Found clamps.
    uint32_t absRows = rows < 0 ? 0u - static_cast<uint32_t>(rows) : static_cast<uint32_t>(rows);
    uint32_t absColumns = columns < 0 ? 0u - static_cast<uint32_t>(columns) : static_cast<uint32_t>(columns);
    return Found(absColumns, absRows, width, height);
}

bool IsStartOfFrame(unsigned marker)
{
    // 0xc4, 0xc8 and 0xcc lie inside the range of frame markers but begin no frame.
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

bool ReadJpeg(const Header& h, int* width, int* height)
{
    size_t at = 2;
    for (;;) {
        if (!h.Has(at, 1) || h.Byte(at) != 0xff) {
            return false;
        }
        while (h.Has(at, 1) && h.Byte(at) == 0xff) {
            ++at;
        }
        if (!h.Has(at, 1)) {
            return false;
        }
        unsigned marker = h.Byte(at);
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8)) {
            ++at;  // no length follows
            continue;
        }
        if (marker == 0xd9 || marker == 0xda || !h.Has(at + 1, 2)) {
            return false;  // the pictures' data begins before any frame header
        }
        if (IsStartOfFrame(marker)) {
            return h.Has(at + 4, 4) && Found(h.Big16(at + 6), h.Big16(at + 4), width, height);
        }
        uint32_t segment = h.Big16(at + 1);
        if (segment < 2) {
            return false;
        }
        // The length counts its own two bytes but not the marker byte: a marker at 3 with length
        // 16 leads to 3 + 1 + 16 = 20, where the next 0xff must stand.
        at += 1 + segment;
    }
}

bool ReadTiff(const Header& h, int* width, int* height)
{
    bool little = h.Byte(0) == 'I';
    auto u16 = [&](size_t at) { return little ? h.Little16(at) : h.Big16(at); };
    auto u32 = [&](size_t at) { return little ? h.Little32(at) : h.Big32(at); };
    if (!h.Has(4, 4)) {
        return false;
    }
    size_t directory = u32(4);
    if (!h.Has(directory, 2)) {
        return false;
    }
    uint32_t entries = u16(directory);
    bool haveWidth = false, haveHeight = false;
    uint32_t columns = 0, rows = 0;
    for (uint32_t i = 0; i < entries; ++i) {
        size_t entry = directory + 2 + static_cast<size_t>(i) * 12;
        if (!h.Has(entry, 12)) {
            return false;
        }
        uint32_t tag = u16(entry);
        uint32_t type = u16(entry + 2);
        if ((tag != 256 && tag != 257) || (type != 3 && type != 4)) {
            continue;
        }
        // A 16-bit value fills the first two bytes of the field in either byte order; read as 32
        // bits, a big-endian 640 would come out as 0x02800000.
        uint32_t value = type == 3 ? u16(entry + 8) : u32(entry + 8);
        if (tag == 256) {
            columns = value;
            haveWidth = true;
        } else {
            rows = value;
            haveHeight = true;
        }
    }
    return haveWidth && haveHeight && Found(columns, rows, width, height);
}

}  // namespace

bool ReadImageSize(const unsigned char* bytes, size_t length, int* width, int* height)
{
    Header h(bytes, length);
    if (h.Starts("\x89PNG\r\n\x1a\n", 8)) {
        return h.Has(12, 4) && memcmp(bytes + 12, "IHDR", 4) == 0 && ReadPng(h, width, height);
    }
    if (h.Starts("GIF87a", 6) || h.Starts("GIF89a", 6)) {
        return h.Has(6, 4) && Found(h.Little16(6), h.Little16(8), width, height);
    }
    if (h.Starts("BM", 2)) {
        return ReadBmp(h, width, height);
    }
    if (h.Starts("\xff\xd8", 2)) {
        return ReadJpeg(h, width, height);
    }
    if (h.Starts("II*\0", 4) || h.Starts("MM\0*", 4)) {
        return ReadTiff(h, width, height);
    }
    return false;
}

bool IsImageSizeAllowed(int width, int height)
{
    // The side limits alone would let 8192 x 8192 through, so the area counts too: 8192 x 3906 is
    // 31,997,952 pixels and passes, 8192 x 3907 is 32,006,144 and fails. Only upper limits are
    // tested, so a zero side passes.
    return width <= MAX_IMAGE_SIDE && height <= MAX_IMAGE_SIDE &&
           static_cast<long long>(width) * height <= MAX_IMAGE_PIXELS;
}
