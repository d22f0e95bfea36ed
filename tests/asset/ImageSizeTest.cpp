// Picture sizes read from headers alone: real files of every format the
// import offers, headers that claim sizes too large to decode, and
// headers cut short or damaged.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "TestMedia.h"
#include "asset/loader/ImageSize.h"
#include "records/RecordsTestFiles.h"

namespace {

// Checks ReadImageSize and IsImageSizeAllowed on files written to a temporary folder and on
// headers put together byte by byte. The small builders turn numbers into big or little endian
// bytes, and the tables of cases join them into headers that end soon after the size, so a huge
// picture costs only a few bytes. Each string or file then goes through Read to ReadImageSize. The
// three tests that read headers or files cover sizes that pass through, sizes that are read but
// refused, and headers that must give no size at all.
std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (int value : values) {
        bytes.push_back(static_cast<char>(value));
    }
    return bytes;
}

// The top byte needs no mask because v is unsigned and 32 bits wide. 9000 is 0x2328, so it becomes
// 00 00 23 28 here and 28 23 00 00 in Little32.
std::string Big32(uint32_t v) { return Bytes({int(v >> 24), int(v >> 16 & 0xff), int(v >> 8 & 0xff), int(v & 0xff)}); }
std::string Little32(uint32_t v) { return Bytes({int(v & 0xff), int(v >> 8 & 0xff), int(v >> 16 & 0xff), int(v >> 24)}); }
// Only the low 16 bits are kept, so values must stay at or below 65535.
std::string Big16(uint32_t v) { return Bytes({int(v >> 8 & 0xff), int(v & 0xff)}); }
std::string Little16(uint32_t v) { return Bytes({int(v & 0xff), int(v >> 8 & 0xff)}); }

bool Read(const std::string& bytes, int* width, int* height)
{
    return ReadImageSize(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), width, height);
}

// A file that cannot be opened gives an empty string, which then fails in Read.
std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Ends right after the chunk type, so a case appends the width and then the height, four bytes
// each.
const std::string PNG_HEAD = std::string("\x89PNG\r\n\x1a\n", 8) + Big32(13) + "IHDR";
// The segment length 16 counts its own two bytes, hence 14 bytes of filler. A reader that skips by
// the length lands exactly on the marker a case appends.
const std::string JPEG_APP = Bytes({0xff, 0xd8, 0xff, 0xe0}) + Big16(16) + std::string(14, 'j');

TEST(ImageSizeTest, RealPicturesGiveTheirSize)
{
    TempFolder folder;
    // Four bytes a pixel. The sides differ, so a swapped width and height would fail, and a row of
    // 37 pixels at 24 bits is 111 bytes, which BMP pads to 112.
    Rgba pixels(37 * 11 * 4, 200);
    const struct {
        const char* name;
        bool (*write)(const std::string&, int, int, const Rgba&);
    } writers[] = {{"a.png", WritePng}, {"a.jpg", WriteJpeg}, {"a.gif", WriteGif}};
    for (const auto& w : writers) {
        SCOPED_TRACE(w.name);
        std::string path = folder.File(w.name);
        ASSERT_TRUE(w.write(path, 37, 11, pixels));
        int width = 0, height = 0;
        ASSERT_TRUE(Read(FileBytes(path), &width, &height));
        EXPECT_EQ(width, 37);
        EXPECT_EQ(height, 11);
    }
    for (int bits : {24, 32}) {
        std::string path = folder.File("a.bmp");
        ASSERT_TRUE(WriteBmp(path, 37, 11, pixels, bits));
        int width = 0, height = 0;
        ASSERT_TRUE(Read(FileBytes(path), &width, &height)) << bits;
        EXPECT_EQ(width, 37);
        EXPECT_EQ(height, 11);
    }
}

TEST(ImageSizeTest, HeadersClaimingHugePicturesAreReadAndRefused)
{
    // Sizes follow each format's own order and rules. JPEG stores the height first, so 20000 then
    // 30000 is 30000 wide, and its extra 0xff before 0xc2 is legal fill. A PNG side of 0xffffffff
    // is expected as the largest int, and a BMP height of -5 as 5. TIFF tags 256 and 257 are width
    // and height, as type 3 (short) or 4 (long), and the second TIFF lists the height first.
    const struct {
        const char* name;
        std::string bytes;
        int width, height;
    } cases[] = {
        {"png", PNG_HEAD + Big32(9000) + Big32(10), 9000, 10},
        {"png beyond int", PNG_HEAD + Big32(0xffffffff) + Big32(1), 0x7fffffff, 1},
        {"gif", "GIF89a" + Little16(65535) + Little16(65535), 65535, 65535},
        {"bmp stored top down", "BM" + std::string(12, '\0') + Little32(40) + Little32(8193) + Little32(uint32_t(-5)),
         8193, 5},
        {"bmp of OS/2", "BM" + std::string(12, '\0') + Little32(12) + Little16(9000) + Little16(9000), 9000, 9000},
        {"jpeg after an app segment, progressive",
         JPEG_APP + Bytes({0xff, 0xff, 0xc2}) + Big16(17) + Bytes({8}) + Big16(20000) + Big16(30000), 30000, 20000},
        {"tiff little endian, shorts",
         "II*" + std::string(1, '\0') + Little32(8) + Little16(2) + Little16(256) + Little16(3) + Little32(1) +
             Little32(40000) + Little16(257) + Little16(3) + Little32(1) + Little32(2),
         40000, 2},
        {"tiff big endian, longs",
         std::string("MM\0*", 4) + Big32(8) + Big16(2) + Big16(257) + Big16(4) + Big32(1) + Big32(7000) +
             Big16(256) + Big16(4) + Big32(1) + Big32(7000),
         7000, 7000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int width = 0, height = 0;
        ASSERT_TRUE(Read(c.bytes, &width, &height));
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        // Reading succeeds even for a refused size: the limit is a separate step. 7000 x 7000 has
        // both sides under 8192 and falls only on its 49 million pixels.
        EXPECT_FALSE(IsImageSizeAllowed(width, height));
    }
}

TEST(ImageSizeTest, TheLimitsAreASideOf8192AndThirtyTwoMillionPixels)
{
    // 8192 x 3906 is 31,997,952 pixels, just within the limit, and one more row makes 32,006,144.
    EXPECT_TRUE(IsImageSizeAllowed(8192, 3906));
    EXPECT_TRUE(IsImageSizeAllowed(6000, 4000));
    EXPECT_FALSE(IsImageSizeAllowed(8193, 1));
    EXPECT_FALSE(IsImageSizeAllowed(1, 8193));
    EXPECT_FALSE(IsImageSizeAllowed(8192, 3907));
    EXPECT_FALSE(IsImageSizeAllowed(6000, 6000));
}

TEST(ImageSizeTest, ShortOrDamagedHeadersTellNothing)
{
    // Each header breaks at a different step. A JPEG segment length below 2 cannot cover its own
    // two bytes, the TIFF offset 4000 points outside an 8-byte file, and the TIFF with one entry
    // is well formed but gives only a width.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"text", "this is not a picture"},
        {"png cut short", PNG_HEAD + Big32(9000)},
        {"png without its header chunk", std::string("\x89PNG\r\n\x1a\n", 8) + Big32(13) + "IDAT" + Big32(9) + Big32(9)},
        {"gif cut short", "GIF89a" + Little16(9)},
        {"bmp cut short", "BM" + std::string(12, '\0') + Little32(40) + Little32(9)},
        {"jpeg scan before any frame", JPEG_APP + Bytes({0xff, 0xda, 0, 2})},
        {"jpeg segment running past the end", JPEG_APP + Bytes({0xff, 0xe1}) + Big16(60000)},
        {"jpeg segment of length 0", Bytes({0xff, 0xd8, 0xff, 0xe1, 0, 0})},
        {"jpeg frame cut short", JPEG_APP + Bytes({0xff, 0xc0}) + Big16(17) + Bytes({8, 1})},
        {"tiff directory past the end", "II*" + std::string(1, '\0') + Little32(4000)},
        {"tiff directory cut short", "II*" + std::string(1, '\0') + Little32(8) + Little16(5) + Little16(256)},
        {"tiff without a height", "II*" + std::string(1, '\0') + Little32(8) + Little16(1) + Little16(256) +
                                      Little16(3) + Little32(1) + Little32(9)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // -1 is no size a header could give, so finding it afterwards proves that a failed read
        // leaves both outputs untouched.
        int width = -1, height = -1;
        EXPECT_FALSE(Read(c.bytes, &width, &height));
        EXPECT_EQ(width, -1);
        EXPECT_EQ(height, -1);
    }
}

}  // namespace
