#include "asset/loader/PictureCheck.h"

#include <cstdint>

#include "asset/loader/ImageSize.h"
#include "asset/loader/PictureBytes.h"

namespace {

bool IsSizeAllowed(uint32_t width, uint32_t height)
{
    return width > 0 && height > 0 && width <= MAX_IMAGE_SIDE && height <= MAX_IMAGE_SIDE &&
           IsImageSizeAllowed(static_cast<int>(width), static_cast<int>(height));
}

// Every chunk lies whole inside the file, from IHDR first to IEND: the
// decoder reads on past the end otherwise, and can loop on what it finds.
bool IsWholePng(const PictureBytes& b)
{
    if (!b.Starts("\x89PNG\r\n\x1a\n", 8)) {
        return false;
    }
    bool haveData = false;
    for (size_t at = 8;; ) {
        if (!b.Has(at, 8)) {
            return false;
        }
        const uint32_t length = b.Big32(at);
        if (length > 0x7fffffff || !b.Has(at + 8, size_t{length} + 4)) {
            return false;
        }
        if (at == 8 && !(b.Holds(at + 4, "IHDR", 4) && length == 13 && IsSizeAllowed(b.Big32(16), b.Big32(20)))) {
            return false;
        }
        if (b.Holds(at + 4, "IDAT", 4)) {
            haveData = true;
        }
        if (b.Holds(at + 4, "IEND", 4)) {
            return haveData;
        }
        at += 12 + size_t{length};
    }
}

// Skips a GIF's data sub-blocks up to their empty end block; false when
// they run past the file.
bool SkipGifBlocks(const PictureBytes& b, size_t* at)
{
    for (;;) {
        if (!b.Has(*at, 1)) {
            return false;
        }
        const size_t count = b.Byte(*at);
        *at += 1;
        if (count == 0) {
            return true;
        }
        if (!b.Has(*at, count)) {
            return false;
        }
        *at += count;
    }
}

size_t GifColorTableBytes(unsigned flags)
{
    return (flags & 0x80) != 0 ? size_t{3} << ((flags & 7) + 1) : 0;
}

// Up to the end of the first frame, the only one the decoder reads: every
// extension whole, and the frame's own size allowed, since the decoder
// allocates for it whatever the screen size says.
bool IsWholeGif(const PictureBytes& b)
{
    if (!(b.Starts("GIF87a", 6) || b.Starts("GIF89a", 6)) || !b.Has(6, 7)) {
        return false;
    }
    if (b.Little16(6) > MAX_IMAGE_SIDE || b.Little16(8) > MAX_IMAGE_SIDE) {
        return false;
    }
    size_t at = 13 + GifColorTableBytes(b.Byte(10));
    for (;;) {
        if (!b.Has(at, 1)) {
            return false;
        }
        const unsigned introducer = b.Byte(at);
        if (introducer == 0x21) {  // an extension: its label, then blocks
            at += 2;
            if (!SkipGifBlocks(b, &at)) {
                return false;
            }
            continue;
        }
        if (introducer != 0x2c || !b.Has(at, 10) || !IsSizeAllowed(b.Little16(at + 5), b.Little16(at + 7))) {
            return false;  // the end, or bytes that begin nothing, before any frame
        }
        at += 10 + GifColorTableBytes(b.Byte(at + 9));
        // The decoder's code tables hold codes of up to 12 bits.
        if (!b.Has(at, 1) || b.Byte(at) < 1 || b.Byte(at) > 8) {
            return false;
        }
        at += 1;
        return SkipGifBlocks(b, &at);
    }
}

// Uncompressed or bit-field pixels only (run-length BMPs are refused), a
// palette no larger than the depth can index, and every row inside the file.
bool IsWholeBmp(const PictureBytes& b)
{
    if (!b.Starts("BM", 2) || !b.Has(14, 4)) {
        return false;
    }
    const uint32_t pixelsAt = b.Little32(10);
    const uint32_t headerSize = b.Little32(14);
    uint32_t width, height, bits, compression = 0, colors = 0;
    if (headerSize == 12) {  // the old OS/2 header
        if (!b.Has(14, 12)) {
            return false;
        }
        width = b.Little16(18);
        height = b.Little16(20);
        bits = b.Little16(24);
    } else {
        if (headerSize < 40 || headerSize > 124 || !b.Has(14, headerSize)) {
            return false;
        }
        const int32_t columns = static_cast<int32_t>(b.Little32(18));
        const int32_t rows = static_cast<int32_t>(b.Little32(22));
        // A negative height is a picture stored top down.
        if (columns <= 0 || rows == INT32_MIN) {
            return false;
        }
        width = static_cast<uint32_t>(columns);
        height = rows < 0 ? static_cast<uint32_t>(-rows) : static_cast<uint32_t>(rows);
        bits = b.Little16(28);
        compression = b.Little32(30);
        colors = b.Little32(46);
    }
    if (!IsSizeAllowed(width, height) || (compression != 0 && compression != 3)) {
        return false;
    }
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
        return false;
    }
    if (bits <= 8 && colors > (1u << bits)) {
        return false;
    }
    const uint64_t rowBytes = (uint64_t{width} * bits + 31) / 32 * 4;
    return b.Has(pixelsAt, rowBytes * height);
}

}  // namespace

PictureFormat CheckPicture(const unsigned char* bytes, size_t length)
{
    const PictureBytes b(bytes, length);
    int width = 0, height = 0;
    if (b.Starts("\x89PNG", 4)) {
        return IsWholePng(b) ? PictureFormat::PNG : PictureFormat::NONE;
    }
    if (b.Starts("GIF", 3)) {
        return IsWholeGif(b) ? PictureFormat::GIF : PictureFormat::NONE;
    }
    if (b.Starts("BM", 2)) {
        return IsWholeBmp(b) ? PictureFormat::BMP : PictureFormat::NONE;
    }
    // The JPEG and TIFF decoders stop at the file's end by themselves; their
    // headers give the size they allocate for.
    const bool sized = ReadImageSize(bytes, length, &width, &height) &&
                       IsSizeAllowed(static_cast<uint32_t>(width), static_cast<uint32_t>(height));
    if (b.Starts("\xff\xd8", 2)) {
        return sized ? PictureFormat::JPEG : PictureFormat::NONE;
    }
    if (b.Starts("II*\0", 4) || b.Starts("MM\0*", 4)) {
        return sized ? PictureFormat::TIFF : PictureFormat::NONE;
    }
    return PictureFormat::NONE;
}
