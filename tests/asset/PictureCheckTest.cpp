// What reaches the picture decoders: real pictures of every format the game
// offers pass, and files cut short, sizes too large anywhere in the file and
// formats the game does not offer are refused.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "HostilePictures.h"
#include "TestMedia.h"
#include "asset/loader/PictureCheck.h"
#include "records/RecordsTestFiles.h"

namespace {

PictureFormat Check(const std::string& bytes)
{
    return CheckPicture(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool WriteBmp24(const std::string& path, int width, int height, const Rgba& pixels)
{
    return WriteBmp(path, width, height, pixels, 24);
}

bool WriteBmp32(const std::string& path, int width, int height, const Rgba& pixels)
{
    return WriteBmp(path, width, height, pixels, 32);
}

TEST(PictureCheckTest, RealPicturesPassAndTheirDamagedCopiesDoNot)
{
    TempFolder folder;
    const struct {
        const char* name;
        bool (*write)(const std::string&, int, int, const Rgba&);
        PictureFormat format;
    } writers[] = {{"a.png", WritePng, PictureFormat::PNG},
                   {"a.jpg", WriteJpeg, PictureFormat::JPEG},
                   {"a.gif", WriteGif, PictureFormat::GIF},
                   {"a24.bmp", WriteBmp24, PictureFormat::BMP},
                   {"a32.bmp", WriteBmp32, PictureFormat::BMP}};
    for (const auto& w : writers) {
        SCOPED_TRACE(w.name);
        std::string path = folder.File(w.name);
        ASSERT_TRUE(w.write(path, 37, 11, SolidPixels(37, 11, 200, 100, 50, 255)));
        const std::string bytes = FileBytes(path);
        EXPECT_EQ(Check(bytes), w.format);
        // Cut in its middle: the structure no longer holds together. (A
        // JPEG's decoder ends a cut file by itself, so it may pass.)
        if (w.format != PictureFormat::JPEG) {
            EXPECT_EQ(Check(bytes.substr(0, bytes.size() / 2)), PictureFormat::NONE);
        }
    }
}

TEST(PictureCheckTest, HostileFilesAreRefused)
{
    using namespace std::string_literals;
    std::vector<HostilePicture> cases = HostilePictures();
    const std::string bmpHead = "BM"s + std::string(8, '\0') + "\x36\x00\x00\x00"s + "\x28\x00\x00\x00"s +
                                "\x01\x00\x00\x00\x01\x00\x00\x00\x01\x00"s;
    cases.push_back({"run-length.bmp", bmpHead + "\x08\x00\x01\x00\x00\x00"s + std::string(30, '\0')});
    cases.push_back({"palette-too-large.bmp",
                     bmpHead + "\x08\x00\x00\x00\x00\x00"s + std::string(12, '\0') + "\x00\x04\x00\x00"s +
                         std::string(1100, '\0')});
    cases.push_back({"pcx.pcx", "\x0a\x05\x01\x08"s + std::string(124, '\0')});
    cases.push_back({"png-without-end.png", HostilePictures()[2].bytes.substr(0, 33)});
    for (const HostilePicture& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Check(c.bytes), PictureFormat::NONE);
    }
}

}  // namespace
