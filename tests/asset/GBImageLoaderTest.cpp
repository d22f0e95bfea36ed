// The builder-set decoder: the piece sheet composed from small generated
// part pictures (cells, expression rows, shifts, scaling, blending, tints,
// the skull column), its failures, and its use through the asset loader.
#include "asset/loader/GBImageLoader.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "TestAssets.h"
#include "TestMedia.h"
#include "TestRenderer.h"
#include "app/FakeApplication.h"
#include "asset/AssetGroup.h"
#include "asset/AssetLoader.h"
#include "asset/FileAssetIO.h"
#include "asset/FileLoaderError.h"
#include "asset/Theme.h"
#include "board/MemoryAssetIO.h"
#include "builder/BasicPieces.h"
#include "builder/BuilderMappings.h"
#include "builder/BuilderSetFile.h"
#include "builder/CustomGlorp.h"
#include "builder/CustomGlorpSet.h"
#include "records/RecordsTestFiles.h"
#include "util/Color.h"
#include "util/RefPtr.h"

namespace {

using namespace Builder;

const unsigned EMPTY = 0;

struct Rgba8 {
    unsigned char r, g, b, a;
};

unsigned Packed(Rgba8 p)
{
    return unsigned(p.r) << 24 | unsigned(p.g) << 16 | unsigned(p.b) << 8 | p.a;
}

unsigned PixelOf(SDL_Surface* surface, int x, int y)
{
    const unsigned char* p = static_cast<const unsigned char*>(surface->pixels) + y * surface->pitch + x * 4;
    return Packed({p[0], p[1], p[2], p[3]});
}

// Opaque, with red = 4x and green = y: any pixel names its source.
Rgba8 Gradient(int x, int y)
{
    return {static_cast<unsigned char>(4 * x), static_cast<unsigned char>(y), 77, 255};
}

std::string PartMember(BuilderAssetName name)
{
    return std::string(THEME_PATH_PREFIX) + BuilderMappings[size_t(name)].path;
}

// One part of a test piece.
struct TestPart {
    FeatureIndex feature;
    BuilderAssetName smallName;
    Size size = Size(128, 128);
    Vec3 position = Vec3();
    Color color = Color(1.0f, 1.0f, 1.0f, 1.0f);
};

// A set whose listed pieces hold the parts given; the others are empty.
RefPtr<CustomGlorpSet> SetOf(std::initializer_list<TestPart> parts, std::initializer_list<int> pieces = {0})
{
    RefPtr<CustomGlorpSet> set = MakeRef<CustomGlorpSet>();
    for (int index : pieces) {
        RefPtr<CustomGlorp> piece = MakeRef<CustomGlorp>();
        for (const TestPart& part : parts) {
            piece->AddGlorpPart(part.feature, nullptr, nullptr, part.smallName, part.smallName, 0, part.color,
                                part.size, part.position);
        }
        set->AddCustomGlorp(index, piece.Get());
    }
    return set;
}

class GBImageLoaderTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Every test has a default sheet; those about column 7 replace it.
        PutPicture(DEFAULT_GLORP_SET_PATH, 512, 256, [](int, int) { return Rgba8{1, 2, 3, 255}; });
        m_app.SetGraphics(&m_graphics);
    }

    // Keeps a PNG of the picture as the package member.
    void PutPicture(const std::string& member, int width, int height, const std::function<Rgba8(int, int)>& pixel)
    {
        Rgba pixels;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                Rgba8 p = pixel(x, y);
                pixels.insert(pixels.end(), {p.r, p.g, p.b, p.a});
            }
        }
        ASSERT_TRUE(WritePng(m_folder.File("picture.png"), width, height, pixels));
        m_members[member] = m_folder.Read("picture.png");
    }

    void PutPart(BuilderAssetName name, int height, const std::function<Rgba8(int, int)>& pixel)
    {
        PutPicture(PartMember(name), 64, height, pixel);
    }

    GBImageLoader::MemberOpener Opener()
    {
        return [this](const SString& path) -> AssetIO* {
            auto found = m_members.find(path.GetText());
            return found == m_members.end() ? nullptr : new MemoryAssetIO(found->second);
        };
    }

    Surface Compose(const CustomGlorpSet* set) { return GBImageLoader::ComposeSheet(set, Opener()); }

    // The error ComposeSheet throws, or -1.
    int ComposeError(const CustomGlorpSet* set)
    {
        try {
            Compose(set);
        } catch (FileLoaderError error) {
            return error;
        }
        return -1;
    }

    std::string SetBytes(const CustomGlorpSet* set)
    {
        EXPECT_TRUE(WriteCustomGlorpSet(set, m_folder.File("set.gbd").c_str()));
        return m_folder.Read("set.gbd");
    }

    TempFolder m_folder;
    std::map<std::string, std::string> m_members;
    FakeApplication m_app;
    PixelGraphics m_graphics;
};

TEST_F(GBImageLoaderTest, BasicPiecesLandInTheirCellsWithLaterPartsOnTop)
{
    // Each part is opaque in a band of its frame, its feature in blue; the
    // four-row parts tell their expression row in green. Eyebrows overlap
    // the eyes, hair the eyebrows, and everything the head.
    auto band = [](int from, int to, unsigned char blue) {
        return [=](int, int y) {
            int inFrame = y % 64;
            return inFrame >= from && inFrame < to ? Rgba8{0, static_cast<unsigned char>(10 + 60 * (y / 64)), blue, 255}
                                                   : Rgba8{0, 0, 0, 0};
        };
    };
    PutPart(0, 64, [](int, int) { return Rgba8{200, 0, 0, 255}; });
    PutPart(58, 256, band(40, 48, 5));
    PutPart(48, 256, band(16, 24, 2));
    PutPart(68, 64, band(28, 36, 4));
    PutPart(38, 256, band(8, 20, 3));
    PutPart(28, 64, band(0, 12, 6));
    // The basic piece's layout, untinted.
    RefPtr<CustomGlorpSet> set = SetOf({{FEATURE_HEAD, 0}, {FEATURE_MOUTH, 58}, {FEATURE_EYES, 48}, {FEATURE_NOSE, 68},
                                        {FEATURE_EYEBROWS, 38}, {FEATURE_HAIR, 28}},
                                       {0, 1, 2, 3, 4, 5, 6});
    Surface sheet = Compose(set.Get());
    ASSERT_EQ(sheet->w, 512);
    ASSERT_EQ(sheet->h, 256);

    const struct {
        int y;
        unsigned char blue;  // the part seen there; 0 for the head
        bool rowed;          // a four-row part: its green follows the row
    } probes[] = {{2, 6, false}, {10, 6, false}, {14, 3, true}, {18, 3, true},
                  {22, 2, true}, {30, 4, false}, {44, 5, true},  {60, 0, false}};
    for (int piece = 0; piece < CUSTOM_GLORP_COUNT; ++piece) {
        for (int row = 0; row < 4; ++row) {
            for (const auto& probe : probes) {
                SCOPED_TRACE("piece " + std::to_string(piece) + ", row " + std::to_string(row) + ", y " +
                             std::to_string(probe.y));
                Rgba8 expected = probe.blue == 0
                                     ? Rgba8{200, 0, 0, 255}
                                     : Rgba8{0, static_cast<unsigned char>(probe.rowed ? 10 + 60 * row : 10), probe.blue, 255};
                EXPECT_EQ(PixelOf(sheet.get(), 64 * piece + 30, 64 * row + probe.y), Packed(expected));
            }
        }
    }
    // Nothing of the pieces reaches the skull column.
    EXPECT_EQ(PixelOf(sheet.get(), 448, 0), Packed({1, 2, 3, 255}));
}

TEST_F(GBImageLoaderTest, PositionsShiftAPartByHalfTheirValue)
{
    PutPart(68, 64, Gradient);   // nose: one row for every expression
    PutPart(48, 256, Gradient);  // eyes: a frame per expression
    const int NONE = -1;
    const struct {
        FeatureIndex feature;
        BuilderAssetName name;
        float x, y;
        int sheetX, sheetY;      // in cell (0, row)
        int sourceX, sourceY;    // NONE: nothing lands there
    } cases[] = {
        // x = 10: 5 pixels right, the rightmost 5 columns cut off.
        {FEATURE_NOSE, 68, 10, 0, 4, 0, NONE, NONE},
        {FEATURE_NOSE, 68, 10, 0, 5, 0, 0, 0},
        {FEATURE_NOSE, 68, 10, 0, 63, 7, 58, 7},
        // x = -10: 5 pixels left.
        {FEATURE_NOSE, 68, -10, 0, 0, 9, 5, 9},
        {FEATURE_NOSE, 68, -10, 0, 58, 9, 63, 9},
        {FEATURE_NOSE, 68, -10, 0, 59, 9, NONE, NONE},
        // A one-row part repeats its shifted frame in every row.
        {FEATURE_NOSE, 68, 0, 3, 20, 0, NONE, NONE},
        {FEATURE_NOSE, 68, 0, 3, 20, 1, 20, 0},
        {FEATURE_NOSE, 68, 0, 3, 20, 64 * 3 + 1, 20, 0},
        {FEATURE_NOSE, 68, 0, 3, 20, 64 * 3 + 63, 20, 62},
        // y = 3 on eyes: row 0 starts at trunc(-1.5) = -1, row 1 at
        // trunc(62.5) = 62 and keeps to its own frame, so it shifts by 2.
        {FEATURE_EYES, 48, 0, 3, 8, 0, NONE, NONE},
        {FEATURE_EYES, 48, 0, 3, 8, 1, 8, 0},
        {FEATURE_EYES, 48, 0, 3, 8, 64 + 1, NONE, NONE},
        {FEATURE_EYES, 48, 0, 3, 8, 64 + 2, 8, 64},
        {FEATURE_EYES, 48, 0, 3, 8, 64 + 63, 8, 125},
        {FEATURE_EYES, 48, 0, 3, 8, 3 * 64 + 2, 8, 3 * 64},
        // y = -3: row 0 from trunc(1.5) = 1, row 1 from trunc(65.5) = 65.
        {FEATURE_EYES, 48, 0, -3, 8, 0, 8, 1},
        {FEATURE_EYES, 48, 0, -3, 8, 64, 8, 65},
        {FEATURE_EYES, 48, 0, -3, 8, 64 + 62, 8, 127},
        {FEATURE_EYES, 48, 0, -3, 8, 64 + 63, NONE, NONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("x " + std::to_string(c.x) + ", y " + std::to_string(c.y) + " at (" + std::to_string(c.sheetX) +
                     ", " + std::to_string(c.sheetY) + ")");
        Surface sheet = Compose(SetOf({{c.feature, c.name, Size(128, 128), Vec3(c.x, c.y, 0)}}).Get());
        unsigned expected = c.sourceX == NONE ? EMPTY : Packed(Gradient(c.sourceX, c.sourceY));
        EXPECT_EQ(PixelOf(sheet.get(), c.sheetX, c.sheetY), expected);
    }
}

TEST_F(GBImageLoaderTest, OtherSizesScaleTheFirstFrameToHalfTheirSize)
{
    PutPart(58, 256, Gradient);  // mouth
    const int NONE = -1;
    const struct {
        Size size;
        float y;
        int sheetX, sheetY;    // any row: every row shows the first frame
        int sourceX, sourceY;  // in the first frame; NONE: nothing lands there
    } cases[] = {
        // 100 by 100: 50 by 50 from the frame's pixels at 64 / 50 steps.
        {Size(100, 100), 0, 0, 0, 0, 0},
        {Size(100, 100), 0, 49, 49, 62, 62},
        {Size(100, 100), 0, 25, 10, 32, 12},
        {Size(100, 100), 0, 50, 10, NONE, NONE},
        {Size(100, 100), 0, 10, 50, NONE, NONE},
        // 129 by 129 scales to 64 by 64: the frame unchanged.
        {Size(129, 129), 0, 63, 63, 63, 63},
        {Size(129, 129), 0, 17, 40, 17, 40},
        // Width and height apart: 128 by 64 is 64 by 32.
        {Size(128, 64), 0, 40, 31, 40, 62},
        {Size(128, 64), 0, 40, 32, NONE, NONE},
        // Moved down by 20 (10 pixels): the bottom 10 scaled rows are lost.
        {Size(100, 100), 20, 5, 9, NONE, NONE},
        {Size(100, 100), 20, 5, 10, 6, 0},
        {Size(100, 100), 20, 5, 49, 6, 49},
        {Size(100, 100), 20, 5, 50, NONE, NONE},
        // Below 2 pixels there is nothing left to show.
        {Size(1, 1), 0, 0, 0, NONE, NONE},
        {Size(0, 128), 0, 0, 0, NONE, NONE},
        {Size(128, 1), 0, 0, 0, NONE, NONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("size " + std::to_string(c.size.width) + " x " + std::to_string(c.size.height) + ", y " +
                     std::to_string(c.y) + " at (" + std::to_string(c.sheetX) + ", " + std::to_string(c.sheetY) + ")");
        Surface sheet = Compose(SetOf({{FEATURE_MOUTH, 58, c.size, Vec3(0, c.y, 0)}}).Get());
        unsigned expected = c.sourceX == NONE ? EMPTY : Packed(Gradient(c.sourceX, c.sourceY));
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(PixelOf(sheet.get(), c.sheetX, 64 * row + c.sheetY), expected) << "row " << row;
        }
    }
}

TEST_F(GBImageLoaderTest, PartlyTransparentPixelsBlendWithAWeightOfAlphaOver256AndTurnOpaque)
{
    const struct {
        unsigned char alpha;
        bool overHead;
        Rgba8 expected;
    } cases[] = {
        {255, false, {200, 100, 50, 255}},
        {255, true, {200, 100, 50, 255}},
        {0, false, {0, 0, 0, 0}},
        {0, true, {100, 50, 20, 255}},
        // Half weight: over an empty cell at half brightness.
        {128, false, {100, 50, 25, 255}},
        {128, true, {150, 75, 35, 255}},
        {64, false, {50, 25, 12, 255}},
        {64, true, {125, 62, 27, 255}},
        // 254 / 256 of 200 is 198.4; a weight over 255 would give 199.
        {254, false, {198, 99, 49, 255}},
    };
    PutPart(0, 64, [](int, int) { return Rgba8{100, 50, 20, 255}; });
    for (const auto& c : cases) {
        SCOPED_TRACE("alpha " + std::to_string(c.alpha) + (c.overHead ? " over the head" : " over nothing"));
        PutPart(68, 64, [&c](int, int) { return Rgba8{200, 100, 50, c.alpha}; });
        RefPtr<CustomGlorpSet> set = c.overHead ? SetOf({{FEATURE_HEAD, 0}, {FEATURE_NOSE, 68}})
                                                : SetOf({{FEATURE_NOSE, 68}});
        Surface sheet = Compose(set.Get());
        EXPECT_EQ(PixelOf(sheet.get(), 33, 64 * 2 + 17), Packed(c.expected));
    }
}

TEST_F(GBImageLoaderTest, TheTintMultipliesEachChannelClampedTo255)
{
    const struct {
        Color tint;
        Rgba8 expected;
    } cases[] = {
        {Color(1.0f, 1.0f, 1.0f, 1.0f), {200, 100, 50, 128}},
        {Color(0.5f, 0.25f, 0.0f, 1.0f), {100, 25, 0, 128}},
        {Color(0.999f, 0.5f, 0.5f, 0.5f), {199, 50, 25, 64}},
        {Color(2.0f, 3.0f, 1.0f, 4.0f), {255, 255, 50, 255}},
        {Color(-1.0f, 0.5f, 1.0f, 1.0f), {0, 50, 50, 128}},
    };
    PutPart(68, 64, [](int, int) { return Rgba8{200, 100, 50, 128}; });
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tint.r) + ", " + std::to_string(c.tint.g) + ", " + std::to_string(c.tint.b) +
                     ", " + std::to_string(c.tint.a));
        RefPtr<MemoryAssetIO> stream = MakeRef<MemoryAssetIO>(m_members[PartMember(68)]);
        Surface surface = LoadSurface(stream.Get(), c.tint);
        EXPECT_EQ(PixelOf(surface.get(), 5, 5), Packed(c.expected));
        EXPECT_TRUE(stream->closed);
    }
    // In the sheet a part is tinted with its colour; its alpha stays the picture's.
    PutPart(0, 64, [](int, int) { return Rgba8{200, 100, 50, 255}; });
    Surface sheet = Compose(SetOf({{FEATURE_HEAD, 0, Size(128, 128), Vec3(), Color(0.5f, 1.0f, 0.0f, 0.0f)}}).Get());
    EXPECT_EQ(PixelOf(sheet.get(), 5, 5), Packed({100, 100, 0, 255}));
}

TEST_F(GBImageLoaderTest, ColumnSevenIsTheDefaultSheetsBitForBit)
{
    // Every byte differs, transparent pixels keep their colour bytes, and
    // alpha takes every value.
    auto noise = [](int x, int y) {
        unsigned v = unsigned(x) * 2654435761u ^ unsigned(y) * 40503u;
        return Rgba8{static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v >> 16),
                     static_cast<unsigned char>(x % 3 == 0 ? 0 : v >> 24)};
    };
    PutPicture(DEFAULT_GLORP_SET_PATH, 512, 256, noise);
    PutPart(0, 64, [](int, int) { return Rgba8{9, 9, 9, 255}; });
    Surface sheet = Compose(SetOf({{FEATURE_HEAD, 0}}, {0, 6}).Get());
    for (int y = 0; y < 256; ++y) {
        for (int x = 448; x < 512; ++x) {
            ASSERT_EQ(PixelOf(sheet.get(), x, y), Packed(noise(x, y))) << x << ", " << y;
        }
    }
    // Only column 7 comes from it: empty pieces stay transparent.
    EXPECT_EQ(PixelOf(sheet.get(), 64 * 6, 0), Packed({9, 9, 9, 255}));
    EXPECT_EQ(PixelOf(sheet.get(), 64 * 3, 0), EMPTY);
    EXPECT_EQ(PixelOf(sheet.get(), 64 * 5 + 63, 255), EMPTY);

    // A default picture too small for the column leaves it empty.
    PutPicture(DEFAULT_GLORP_SET_PATH, 2, 2, noise);
    sheet = Compose(SetOf({}).Get());
    EXPECT_EQ(PixelOf(sheet.get(), 448, 0), EMPTY);
}

TEST_F(GBImageLoaderTest, MissingOrBrokenArtAndImpossibleRecordsFailTheLoad)
{
    PutPart(0, 64, Gradient);
    m_members[PartMember(68)] = "not a picture";
    EXPECT_EQ(ComposeError(SetOf({{FEATURE_HEAD, 0}}).Get()), -1);
    EXPECT_EQ(ComposeError(SetOf({{FEATURE_HEAD, 1}}).Get()), LOAD_ERROR_CANNOT_OPEN);
    EXPECT_EQ(ComposeError(SetOf({{FEATURE_NOSE, 68}}).Get()), LOAD_ERROR_CANNOT_DECODE);
    // Sizes and positions no set file may hold, made in memory.
    for (const TestPart& part : {TestPart{FEATURE_HEAD, 0, Size(1e30f, 128)}, TestPart{FEATURE_HEAD, 0, Size(128, -1)},
                                 TestPart{FEATURE_HEAD, 0, Size(128, 128), Vec3(-3e9f, 0, 0)},
                                 TestPart{FEATURE_HEAD, 0, Size(128, 128), Vec3(0, float(INT_MAX), 0)}}) {
        EXPECT_EQ(ComposeError(SetOf({part}).Get()), LOAD_ERROR_CANNOT_DECODE);
    }
    m_members.erase(DEFAULT_GLORP_SET_PATH);
    EXPECT_EQ(ComposeError(SetOf({{FEATURE_HEAD, 0}}).Get()), LOAD_ERROR_CANNOT_OPEN);
}

// Through the decoder's own entry, over the loader's test package, where
// every theme file is the same 2 x 2 picture of (10, 200, 30).
class GBImageLoaderPackageTest : public GBImageLoaderTest {
protected:
    void SetUp() override
    {
        GBImageLoaderTest::SetUp();
        m_app.SetResourceFolder(LOADER_RESOURCES "/");
        m_loader = std::make_unique<AssetLoader>(&m_app);
        m_app.SetAssetLoader(m_loader.get());
        m_decoder = MakeRef<GBImageLoader>();
    }

    void TearDown() override { m_loader.reset(); }

    // The decoder's image, or null with the error it threw.
    RefPtr<PixelImage> Load(const std::string& bytes, int* error)
    {
        RefPtr<MemoryAssetIO> stream = MakeRef<MemoryAssetIO>(bytes);
        RefPtr<Asset> asset;
        *error = -1;
        try {
            asset.Own(m_decoder->LoadAsset(&m_app, stream.Get()));
        } catch (FileLoaderError thrown) {
            *error = thrown;
        }
        EXPECT_TRUE(stream->closed);
        return RefPtr<PixelImage>(static_cast<PixelImage*>(asset.Get()));
    }

    std::unique_ptr<AssetLoader> m_loader;
    RefPtr<GBImageLoader> m_decoder;
};

TEST_F(GBImageLoaderPackageTest, ASetFileBecomesA512By256Sheet)
{
    int error = 0;
    RefPtr<PixelImage> image = Load(SetBytes(fixture::MakeBasicSet().Get()), &error);
    ASSERT_NE(image, nullptr) << error;
    EXPECT_EQ(image->GetWidth(), 512);
    EXPECT_EQ(image->GetHeight(), 256);
    // The hair lies on top: (10, 200, 30) times its colour as the file
    // keeps it, (25, 181, 25) / 256.
    EXPECT_EQ(image->Pixel(64 * 6 + 1, 64 * 3 + 1), 0x008d02ffu);
    EXPECT_EQ(image->Pixel(2, 0), EMPTY);
    // The default sheet of this package is too small to reach column 7.
    EXPECT_EQ(image->Pixel(448, 0), EMPTY);
}

TEST_F(GBImageLoaderPackageTest, AForeignFileFailsAsALoadingError)
{
    PutPicture("picture", 4, 4, Gradient);
    const std::string foreign[] = {"", "BD0", m_members["picture"], std::string("\x03\x00\x00\x00" "BD1", 7),
                                   SetBytes(fixture::MakeBasicSet().Get()).substr(0, 2022)};
    for (const std::string& bytes : foreign) {
        int error = -1;
        EXPECT_EQ(Load(bytes, &error), nullptr);
        EXPECT_EQ(error, LOAD_ERROR_CANNOT_DECODE);
    }
}

TEST_F(GBImageLoaderPackageTest, HostileSizesAndPositionsFailCleanlyOrComposeWithinTheCell)
{
    const std::string valid = SetBytes(fixture::MakeBasicSet().Get());
    const int fields[] = {40, 44, 16, 20};  // width, height, x, y of a part record
    const int values[] = {INT_MAX, INT_MIN, 0, -1};
    for (int field : fields) {
        for (int value : values) {
            SCOPED_TRACE("field " + std::to_string(field) + ", value " + std::to_string(value));
            std::string bytes = valid;
            for (int position = 0; position < FEATURE_COUNT; ++position) {
                const int at = 7 + 288 * 5 + 48 * position + field;
                for (int i = 0; i < 4; ++i) {
                    bytes[size_t(at + i)] = static_cast<char>((unsigned(value) >> (8 * i)) & 0xFF);
                }
            }
            // Sizes must lie in 0 to 1024; any small position is fine.
            const bool accepted = value == 0 || (value == -1 && field >= 16 && field <= 20);
            int error = -1;
            RefPtr<PixelImage> image = Load(bytes, &error);
            EXPECT_EQ(image != nullptr, accepted);
            EXPECT_EQ(error, accepted ? -1 : int(LOAD_ERROR_CANNOT_DECODE));
        }
    }
}

TEST_F(GBImageLoaderPackageTest, TheLoadingThreadLoadsSetFilesByTheirExtension)
{
    m_loader->RegisterFileLoader("gbd", m_decoder.Get());
    const std::string set = m_folder.File("mine.gbd");
    const std::string foreign = m_folder.File("foreign.gbd");
    ASSERT_TRUE(WriteCustomGlorpSet(fixture::MakeBasicSet().Get(), set.c_str()));
    std::ofstream(foreign, std::ios::binary) << "a text, not a builder set";
    AssetGroup* group = m_loader->CreateGroup();
    int good = group->Add(set.c_str(), AssetGroup::DISK_FILE);
    group->Add(foreign.c_str(), AssetGroup::DISK_FILE);
    RefPtr<RecordingHandler> handler = MakeRef<RecordingHandler>();
    m_loader->LoadGroup(group, handler.Get());
    m_loader->WaitForLoad(group);
    std::vector<std::string> events = handler->events;
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events.back(), "loaded");
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (std::vector<std::string>{"fail " + foreign, "loaded", "progress 1", "progress 2"}));
    Image* image = m_loader->GetImage(good);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetWidth(), 512);
    EXPECT_EQ(image->GetHeight(), 256);
    delete group;
}

}  // namespace
