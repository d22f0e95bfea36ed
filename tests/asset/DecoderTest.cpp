// The picture and sound decoders, over files the test writes and over the
// members of the loader's test package.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "HostilePictures.h"
#include "TestAssets.h"
#include "TestMedia.h"
#include "TestRenderer.h"
#include "app/FakeApplication.h"
#include "asset/AssetGroup.h"
#include "asset/AssetLoader.h"
#include "asset/FileAssetIO.h"
#include "asset/FileLoaderError.h"
#include "asset/LoaderFixtures.h"
#include "asset/loader/ImageSize.h"
#include "asset/loader/OggSoundLoader.h"
#include "asset/loader/RgbaSurface.h"
#include "asset/loader/SDLImageLoader.h"

namespace {

// Feeds files written to a temporary folder, hand-made streams and test package members to the
// picture and sound decoders, then checks the pixels, samples or error code that come back. Most
// tests take a name from Path, write the file there, and call Decode, which turns a thrown
// FileLoaderError into a null asset plus a code. Two go other ways: one calls DecodeRgbaSurface
// directly, the other loads a group through AssetLoader. The fixture's graphics and sound player
// determine the results, which is why assets can be cast to PixelImage and SampleSound. Path must
// supply each file name, since TearDown removes just the files it recorded.
class DecoderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer
        // to a literal.
        char folder[] = "/tmp/glorp-decoder-test.XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
        m_app.SetGraphics(&m_graphics);
        m_app.SetSoundPlayer(&m_player);
        m_images = MakeRef<SDLImageLoader>();
        m_sounds = MakeRef<OggSoundLoader>();
    }

    void TearDown() override
    {
        // The files go first because rmdir removes only an empty folder. A path may be listed
        // twice when cases reuse a name; the second unlink then fails and is ignored.
        for (const std::string& path : m_files) {
            unlink(path.c_str());
        }
        rmdir(m_folder.c_str());
    }

    // Records the path for TearDown and returns it without creating the file. The same name gives
    // the same path again, so a later case overwrites the file of an earlier one.
    std::string Path(const std::string& name)
    {
        m_files.push_back(m_folder + "/" + name);
        return m_files.back();
    }

    // The decoder's asset, or null with the error it threw in `error`.
    RefPtr<Asset> Decode(FileLoader* decoder, const std::string& path, int* error = nullptr)
    {
        FILE* file = fopen(path.c_str(), "rb");
        // This is an EXPECT because the ASSERT macros return without a value, which a function
        // returning a RefPtr can't do.
        EXPECT_NE(file, nullptr) << path;
        RefPtr<AssetIO> stream = MakeRef<FileAssetIO>(file);
        return Decode(decoder, stream.Get(), error);
    }

    // The caller keeps the stream alive for the whole call. Only FileLoaderError is caught;
    // another exception type would escape and fail the test.
    RefPtr<Asset> Decode(FileLoader* decoder, AssetIO* stream, int* error = nullptr)
    {
        RefPtr<Asset> asset;
        try {
            // When LoadAsset throws, Own is never reached and the asset stays null.
            asset.Own(decoder->LoadAsset(&m_app, stream));
        } catch (FileLoaderError thrown) {
            // The code is written only on a throw, so a caller that sets it to -1 first can tell
            // that nothing was thrown.
            if (error != nullptr) {
                *error = thrown;
            }
        }
        return asset;
    }

    std::string m_folder;
    std::vector<std::string> m_files;
    // Members are destroyed in reverse order: the decoders go first, then the player and the
    // graphics, and the application last.
    FakeApplication m_app;
    PixelGraphics m_graphics;
    SampleSoundPlayer m_player;
    RefPtr<SDLImageLoader> m_images;
    RefPtr<OggSoundLoader> m_sounds;
};

// A picture to write and the size it must have once decoded.
struct SizeCase {
    const char* name;
    int width, height;
    bool jpeg;
    int expectedWidth, expectedHeight;
};

// A longer side over 512 becomes 512 and the other side is scaled by the same ratio, rounded down
// but never below 1. So 300 x 900 gives 300 * 512 / 900 = 170.67, cut to 170; 513 x 10 gives 9.98,
// cut to 9; and 2000 x 1 gives 0.256, which is raised to 1.
const SizeCase SIZE_CASES[] = {
    {"wide png halves", 1024, 256, false, 512, 128},
    {"tall jpeg truncates", 300, 900, true, 170, 512},
    {"512 square stays", 512, 512, false, 512, 512},
    {"one over the limit", 513, 10, false, 512, 9},
    {"extreme aspect keeps a row", 2000, 1, false, 512, 1},
    {"small stays", 7, 3, false, 7, 3},
};

// Checks the size and two opposite corners, which lie in different colour halves, so a mirrored or
// badly stepped copy would show.
TEST_F(DecoderTest, LargePicturesShrinkToFitIn512)
{
    for (const SizeCase& c : SIZE_CASES) {
        SCOPED_TRACE(c.name);
        // Left half red, right half blue: the nearest-neighbour copy keeps them apart.
        Rgba pixels;
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                // Integer division puts the middle column of an odd width on the blue side: for
                // width 7, columns 0 to 2 are red and 3 to 6 blue.
                bool left = x < c.width / 2;
                // The casts are required because a braced list doesn't allow narrowing from int to
                // unsigned char.
                pixels.insert(pixels.end(), {static_cast<unsigned char>(left ? 255 : 0), 0,
                                             static_cast<unsigned char>(left ? 0 : 255), 255});
            }
        }
        std::string path = Path(std::string("size") + (c.jpeg ? ".jpg" : ".png"));
        ASSERT_TRUE(c.jpeg ? WriteJpeg(path, c.width, c.height, pixels) : WritePng(path, c.width, c.height, pixels));
        RefPtr<Asset> asset = Decode(m_images.Get(), path);
        ASSERT_TRUE(asset);
        PixelImage* image = static_cast<PixelImage*>(asset.Get());
        EXPECT_EQ(image->GetWidth(), c.expectedWidth);
        EXPECT_EQ(image->GetHeight(), c.expectedHeight);
        unsigned left = image->Pixel(0, 0), right = image->Pixel(c.expectedWidth - 1, c.expectedHeight - 1);
        // Pixel packs red in the top byte and alpha in the lowest. The colour bounds are loose
        // because JPEG is lossy; alpha is compared exactly, as a JPEG has none to lose and must
        // come out opaque.
        EXPECT_GT(left >> 24, 200u);          // red
        EXPECT_GT((right >> 8) & 0xff, 200u);  // blue
        EXPECT_EQ(left & 0xff, 255u);
        EXPECT_EQ(right & 0xff, 255u);
    }
}

// One row of pixels, the writer that stores it and the packed values expected after decoding.
struct PixelCase {
    const char* name;
    // Holds a plain writer function or a lambda that supplies the bit depth as well.
    std::function<bool(const std::string&, int, int, const Rgba&)> write;
    const char* extension;
    // Four bytes per pixel in R, G, B, A order; the picture's width is derived from this length.
    Rgba pixels;
    std::vector<unsigned> expected;  // 0xRRGGBBAA per pixel of the one row
};

TEST_F(DecoderTest, PixelsArriveInRgbaOrderWithTheRightAlpha)
{
    // WriteBmp takes a bit depth as a fifth argument, so these wrappers fix it to fit the
    // four-argument field.
    auto bmp24 = [](const std::string& p, int w, int h, const Rgba& px) { return WriteBmp(p, w, h, px, 24); };
    auto bmp32 = [](const std::string& p, int w, int h, const Rgba& px) { return WriteBmp(p, w, h, px, 32); };
    // Only exact black turns transparent in the 24-bit BMP: (1, 1, 1) stays opaque as 0x010101ff.
    // In the PNG, 10, 20, 30, 255 packs to 0x0a141eff.
    const PixelCase cases[] = {
        {"24-bit BMP: black is transparent", bmp24, ".bmp",
         {0, 0, 0, 255, 255, 0, 0, 255, 0, 0, 0, 255, 1, 1, 1, 255},
         {0x00000000, 0xff0000ff, 0x00000000, 0x010101ff}},
        {"32-bit PNG keeps its alpha, black included", WritePng, ".png",
         {0, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 128, 10, 20, 30, 255},
         {0x000000ff, 0x00000000, 0xff000080, 0x0a141eff}},
        {"palette GIF without transparency keeps black opaque", WriteGif, ".gif",
         {0, 0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255},
         {0x000000ff, 0x00ff00ff, 0x000000ff, 0x0000ffff}},
        {"32-bit BMP in another byte order comes out unswapped", bmp32, ".bmp",
         {255, 0, 0, 255, 0, 0, 255, 255, 0, 255, 0, 255, 255, 255, 255, 255},
         {0xff0000ff, 0x0000ffff, 0x00ff00ff, 0xffffffff}},
    };
    for (const PixelCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = Path(std::string("pixels") + c.extension);
        // Sixteen bytes make a row of 4 pixels.
        int width = static_cast<int>(c.pixels.size() / 4);
        ASSERT_TRUE(c.write(path, width, 1, c.pixels));
        RefPtr<Asset> asset = Decode(m_images.Get(), path);
        ASSERT_TRUE(asset);
        PixelImage* image = static_cast<PixelImage*>(asset.Get());
        // A wrong width must stop the test here, since the loop reads pixels up to this width.
        ASSERT_EQ(image->GetWidth(), width);
        for (int x = 0; x < width; ++x) {
            EXPECT_EQ(image->Pixel(x, 0), c.expected[static_cast<size_t>(x)]) << "pixel " << x << std::hex;
        }
    }
}

// Claims more bytes than it delivers.
class ShortStream final : public AssetIO {
public:
    // The offset is ignored; all that counts is whether the last seek was relative to the end.
    int Seek(int, Whence whence) override
    {
        m_atEnd = whence == FROM_END;
        return 0;
    }
    int Read(void*, int, int) override { return 0; }
    int Close() override { return 0; }
    // Measuring by a seek to the end gives 100 bytes, while Read delivers none of them.
    int Tell() override { return m_atEnd ? 100 : 0; }

private:
    bool m_atEnd = false;
};

// Covers three kinds of bad input: bytes in no picture format, a file of length zero, and a stream
// that ends before its stated length.
TEST_F(DecoderTest, UndecodablePicturesFailCleanly)
{
    std::string text = Path("text.png");
    FILE* file = fopen(text.c_str(), "wb");
    fputs("this is not a picture", file);
    fclose(file);
    std::string empty = Path("empty.png");
    // Opening for writing and closing at once leaves a file of zero bytes.
    fclose(fopen(empty.c_str(), "wb"));

    // Reset before each decode, so that the code from an earlier failure can't satisfy a later
    // check.
    int error = -1;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Decode(m_images.Get(), text, &error));
    // rfind with position 0 can match only at the start, so this requires the output to begin with
    // the message.
    EXPECT_EQ(testing::internal::GetCapturedStdout().rfind("\nError is *** ", 0), 0u);
    EXPECT_EQ(error, LOAD_ERROR_CANNOT_DECODE);

    error = -1;
    EXPECT_FALSE(Decode(m_images.Get(), empty, &error));
    EXPECT_EQ(error, LOAD_ERROR_CANNOT_DECODE);

    error = -1;
    RefPtr<AssetIO> shortStream = MakeRef<ShortStream>();
    EXPECT_FALSE(Decode(m_images.Get(), shortStream.Get(), &error));
    EXPECT_EQ(error, LOAD_ERROR_CANNOT_DECODE);
}

// Pictures a player may pick that crashed or hung the decoder fail as any
// undecodable picture does, and the process goes on.
TEST_F(DecoderTest, HostilePicturesFailCleanly)
{
    for (const HostilePicture& hostile : HostilePictures()) {
        SCOPED_TRACE(hostile.name);
        std::string path = Path(hostile.name);
        FILE* file = fopen(path.c_str(), "wb");
        // A short write would leave a different, truncated picture, so the count is checked before
        // the file is used.
        ASSERT_EQ(fwrite(hostile.bytes.data(), 1, hostile.bytes.size(), file), hostile.bytes.size());
        // Closing flushes the bytes to disk before Decode opens the same path.
        fclose(file);
        int error = -1;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(Decode(m_images.Get(), path, &error));
        // Here the message may stand anywhere in the output, not just at its start.
        EXPECT_NE(testing::internal::GetCapturedStdout().find("\nError is *** "), std::string::npos);
        EXPECT_EQ(error, LOAD_ERROR_CANNOT_DECODE);
    }
}

// Says it is longer than any picture file the game reads; reading it is a
// fault.
class EndlessStream final : public AssetIO {
public:
    int Seek(int, Whence whence) override
    {
        m_atEnd = whence == FROM_END;
        return 0;
    }
    // Records a test failure but still returns, so the decode can run to its end.
    int Read(void*, int, int) override
    {
        ADD_FAILURE() << "read";
        return 0;
    }
    int Close() override { return 0; }
    // One byte over the limit, the smallest size that has to be refused.
    int Tell() override { return m_atEnd ? static_cast<int>(MAX_IMAGE_FILE_BYTES + 1) : 0; }

private:
    bool m_atEnd = false;
};

TEST_F(DecoderTest, AFileTooLargeIsRefusedBeforeItIsRead)
{
    int error = -1;
    RefPtr<AssetIO> stream = MakeRef<EndlessStream>();
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Decode(m_images.Get(), stream.Get(), &error));
    // Ends the capture and drops the text; the error code is what matters here.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(error, LOAD_ERROR_CANNOT_DECODE);
}

// A player's picture decodes in the helper; a quit while it does ends the
// wait at once, with the picture failed.
TEST_F(DecoderTest, APlayersPictureStopsDecodingWhenAskedTo)
{
    std::string path = Path("sky.png");
    ASSERT_TRUE(WritePng(path, 3, 2, SolidPixels(3, 2, 10, 20, 30, 255)));
    // The same picture must decode when the callback answers false and fail when it answers true.
    for (bool stop : {false, true}) {
        SCOPED_TRACE(stop);
        // Each pass opens the file afresh, so the second doesn't start where the first stopped
        // reading.
        RefPtr<AssetIO> stream = MakeRef<FileAssetIO>(fopen(path.c_str(), "rb"));
        testing::internal::CaptureStdout();
        try {
            Surface surface = DecodeRgbaSurface(stream.Get(), [stop] { return stop; });
            // Reached only if nothing was thrown, so it fails the pass that asked to stop; the
            // check in the catch block does the reverse.
            EXPECT_FALSE(stop);
            EXPECT_EQ(surface->w, 3);
            EXPECT_EQ(surface->h, 2);
            // The green byte of the last pixel: one pitch to row 1, 4 * 2 bytes to column 2, and 1
            // more past red. The pitch is used because a surface row can be longer than its
            // pixels.
            EXPECT_EQ(static_cast<const unsigned char*>(surface->pixels)[surface->pitch + 4 * 2 + 1], 20);
        } catch (FileLoaderError error) {
            EXPECT_TRUE(stop);
            EXPECT_EQ(error, LOAD_ERROR_CANNOT_DECODE);
        }
        testing::internal::GetCapturedStdout();
    }
}

TEST_F(DecoderTest, SoundEffectsDecodeWhole)
{
    // The byte count is seconds x rate x channels x 2, so the mono case gives 0.25 x 44100 x 1 x 2
    // = 22050.
    struct Case {
        int channels, rate;
        double seconds;
        unsigned long bytes;
    };
    const Case cases[] = {
        {2, 22050, 0.5, 44100},  // 11025 samples x 2 channels x 2 bytes
        {1, 44100, 0.25, 22050},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.channels) + " channels at " + std::to_string(c.rate));
        std::string path = Path("effect.ogg");
        ASSERT_TRUE(WriteOgg(path, c.channels, c.rate, c.seconds));
        RefPtr<Asset> asset = Decode(m_sounds.Get(), path);
        ASSERT_TRUE(asset);
        EXPECT_EQ(asset->GetAssetType(), ASSET_SOUND);
        SampleSound* sound = static_cast<SampleSound*>(asset.Get());
        EXPECT_EQ(sound->bytes, c.bytes);
        EXPECT_EQ(sound->channels, static_cast<unsigned>(c.channels));
        EXPECT_EQ(sound->rate, static_cast<unsigned>(c.rate));
        int loudest = 0;
        for (short sample : sound->samples) {
            // In int the magnitude of -32768 is 32768, which a short couldn't hold.
            loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
        }
        // The tone was written at 0.3 of full scale.
        EXPECT_GT(loudest, 6000);
        // 0.3 of 32767 is about 9830. The wide bounds allow for lossy coding but still catch
        // silence or a signal of half or double the strength.
        EXPECT_LT(loudest, 14000);
    }
}

// Writes one good file, then decodes text, nothing and two shortened copies of it in turn.
TEST_F(DecoderTest, DamagedSoundsFailCleanly)
{
    std::string whole = Path("whole.ogg");
    ASSERT_TRUE(WriteOgg(whole, 2, 22050, 0.5));
    FILE* file = fopen(whole.c_str(), "rb");
    std::string bytes;
    // An int, so that EOF stays distinct from a byte of value 0xFF.
    int c;
    while ((c = fgetc(file)) != EOF) {
        bytes.push_back(static_cast<char>(c));
    }
    fclose(file);

    struct Case {
        const char* name;
        // A std::string keeps zero bytes, which binary sound data may contain.
        std::string bytes;
    };
    const Case cases[] = {
        {"text", "this is not a sound"},
        {"empty", ""},
        {"headers only", bytes.substr(0, 200)},
        {"cut in the middle", bytes.substr(0, bytes.size() / 2)},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        std::string path = Path("damaged.ogg");
        file = fopen(path.c_str(), "wb");
        fwrite(damaged.bytes.data(), 1, damaged.bytes.size(), file);
        fclose(file);
        int error = -1;
        RefPtr<Asset> asset = Decode(m_sounds.Get(), path, &error);
        // Either a clean failure or a sound of whole samples, never more
        // than the file could hold.
        if (asset) {
            SampleSound* sound = static_cast<SampleSound*>(asset.Get());
            // A sample takes 2 bytes per channel, so a stereo sound must be a multiple of 4 bytes
            // long.
            EXPECT_EQ(sound->bytes % (2 * sound->channels), 0u);
            // The undamaged sound is 0.5 x 22050 samples x 2 channels x 2 bytes = 44100 bytes.
            EXPECT_LE(sound->bytes, 44100u);
        } else {
            EXPECT_EQ(error, LOAD_ERROR_CANNOT_DECODE);
        }
    }
}

// Loads three pictures, one of them broken, and two sounds as one group, to show that a bad member
// doesn't stop those after it.
TEST_F(DecoderTest, PackageMembersLoadOnTheThreadThroughTheRealDecoders)
{
    using namespace fixture;
    m_app.SetResourceFolder(LOADER_RESOURCES "/");
    AssetLoader loader(&m_app);
    // The extension of a member's name selects its decoder.
    loader.RegisterFileLoader("png", m_images.Get());
    loader.RegisterFileLoader("ogg", m_sounds.Get());
    AssetGroup* group = loader.CreateGroup();
    // Add returns the number under which the loader later hands out the asset.
    int red = group->Add(LOADER_RED_PNG, AssetGroup::PACKAGE_MEMBER);
    int beep = group->Add(LOADER_BEEP_OGG, AssetGroup::PACKAGE_MEMBER);
    int broken = group->Add(LOADER_BROKEN_PNG, AssetGroup::PACKAGE_MEMBER);
    int blue = group->Add(LOADER_BLUE_PNG, AssetGroup::PACKAGE_MEMBER);
    int click = group->Add(LOADER_CLICK_OGG, AssetGroup::PACKAGE_MEMBER);
    RefPtr<RecordingHandler> handler = MakeRef<RecordingHandler>();
    testing::internal::CaptureStdout();
    loader.LoadGroup(group, handler.Get());
    // The events and assets are read only after this wait, when the group has finished loading.
    loader.WaitForLoad(group);
    testing::internal::GetCapturedStdout();
    // The broken member is third: its failure is reported before progress 3, it still counts as
    // progress, and the group still ends as loaded.
    EXPECT_EQ(handler->events, (std::vector<std::string>{"progress 1", "progress 2", std::string("fail ") + LOADER_BROKEN_PNG,
                                                         "progress 3", "progress 4", "progress 5", "loaded"}));
    PixelImage* redImage = static_cast<PixelImage*>(loader.GetImage(red));
    PixelImage* blueImage = static_cast<PixelImage*>(loader.GetImage(blue));
    ASSERT_NE(redImage, nullptr);
    ASSERT_NE(blueImage, nullptr);
    EXPECT_EQ(redImage->GetWidth(), 4);
    EXPECT_EQ(redImage->GetHeight(), 2);
    EXPECT_EQ(redImage->Pixel(3, 1), 0xff0000ffu);
    EXPECT_EQ(blueImage->Pixel(0, 0), 0x0000ffffu);
    EXPECT_EQ(loader.GetImage(broken), nullptr);
    SampleSound* beepSound = static_cast<SampleSound*>(loader.GetSound(beep));
    SampleSound* clickSound = static_cast<SampleSound*>(loader.GetSound(click));
    ASSERT_NE(beepSound, nullptr);
    ASSERT_NE(clickSound, nullptr);
    EXPECT_EQ(beepSound->bytes, 44100u);
    EXPECT_EQ(clickSound->bytes, 22050u);
    // The test deletes the group itself, after the last use of its assets and while the loader
    // still exists.
    delete group;
}

}  // namespace

// Pins the width limit from both sides: 8192 is still accepted and 8193 is refused.
TEST_F(DecoderTest, PicturesBeyondTheSizeLimitAreRefusedBeforeDecoding)
{
    const struct {
        int width;
        bool decodes;
    } cases[] = {{8192, true}, {8193, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        std::string path = Path("wide" + std::to_string(c.width) + ".png");
        // Every byte is 255, so the row is opaque white. The cast makes the multiplication happen
        // in size_t.
        ASSERT_TRUE(WritePng(path, c.width, 1, Rgba(static_cast<size_t>(c.width) * 4, 255)));
        int error = -1;
        RefPtr<Asset> asset = Decode(m_images.Get(), path, &error);
        EXPECT_EQ(static_cast<bool>(asset), c.decodes);
        // An accepted picture leaves the initial -1 untouched.
        EXPECT_EQ(error, c.decodes ? -1 : LOAD_ERROR_CANNOT_DECODE);
    }
}
