// The builder-set decoder over the art this build ships: every small part
// picture has the frames the sheet takes from it, every choice shows in its
// cell, and the skull column is the default sheet's.
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "asset/AssetIO.h"
#include "asset/PackageFile.h"
#include "asset/Theme.h"
#include "asset/loader/GBImageLoader.h"
#include "builder/BuilderMappings.h"
#include "builder/CustomGlorp.h"
#include "builder/CustomGlorpSet.h"
#include "util/Color.h"
#include "util/RefPtr.h"
#include "util/Size.h"
#include "util/Vec3.h"

namespace {

using namespace Builder;

// Composes a sheet from each small part picture in the game package, one at a time, and checks
// that it shows in all four rows of its cell while the last column matches the default sheet.
// IsSmall selects the names to try, and PixelAt reads the resulting surfaces.
bool IsSmall(BuilderAssetName name)
{
    // Small names lie in two ranges, each ending just before the large names that follow it.
    return name < BUILDER_FACE_LARGE || (name >= BUILDER_HAIR_SMALL && name < BUILDER_HAIR_LARGE);
}

const unsigned char* PixelAt(SDL_Surface* surface, int x, int y)
{
    return static_cast<const unsigned char*>(surface->pixels) + y * surface->pitch + x * 4;
}

TEST(GBImageLoaderGameArtTest, EverySmallChoiceComposesFromTheShippedArt)
{
    RefPtr<PackageFile> package;
    package.Own(new PackageFile(GAME_PACKAGE));
    // Holds the package by reference, so the package must outlive every use of this opener.
    GBImageLoader::MemberOpener open = [&package](const SString& path) { return package->GetAssetIO(path); };
    RefPtr<AssetIO> defaults;
    defaults.Own(open(DEFAULT_GLORP_SET_PATH));
    ASSERT_TRUE(defaults);
    // A white tint leaves the pixels unchanged, which the byte comparison below depends on.
    Surface defaultSheet = LoadSurface(defaults.Get(), Color(1.0f, 1.0f, 1.0f, 1.0f));
    ASSERT_EQ(defaultSheet->w, 512);
    ASSERT_EQ(defaultSheet->h, 256);

    for (BuilderAssetName name = 0; name < BUILDER_ASSET_COUNT; ++name) {
        if (!IsSmall(name)) {
            continue;
        }
        const BuilderMapping& row = BuilderMappings[size_t(name)];
        SCOPED_TRACE(row.path);
        RefPtr<AssetIO> stream;
        stream.Own(open(SString(THEME_PATH_PREFIX) + row.path));
        ASSERT_TRUE(stream);
        Surface picture = LoadSurface(stream.Get(), Color(1.0f, 1.0f, 1.0f, 1.0f));
        EXPECT_EQ(picture->w, 64);
        // Each expression row is 64 pixels high, so four rows make 256.
        EXPECT_EQ(picture->h, 64 * GetExpressionRows(row.feature));

        // The choice alone, as piece 3, at the builder's default size.
        RefPtr<CustomGlorpSet> set = MakeRef<CustomGlorpSet>();
        RefPtr<CustomGlorp> piece = MakeRef<CustomGlorp>();
        // Size 128 is drawn at half, 64 pixels, which fills the cell without scaling or shift.
        piece->AddGlorpPart(row.feature, nullptr, nullptr, name, name, 0, Color(1.0f, 1.0f, 1.0f, 1.0f),
                            Size(128, 128), Vec3());
        set->AddCustomGlorp(3, piece.Get());
        Surface sheet = GBImageLoader::ComposeSheet(set.Get(), open);
        for (int r = 0; r < 4; ++r) {
            int opaque = 0;
            for (int y = 64 * r; y < 64 * r + 64; ++y) {
                // Piece 3 occupies columns 192 to 255.
                for (int x = 64 * 3; x < 64 * 4; ++x) {
                    opaque += PixelAt(sheet.get(), x, y)[3] == 255 ? 1 : 0;
                }
            }
            EXPECT_GT(opaque, 0) << "row " << r;
        }
        for (int y = 0; y < 256; ++y) {
            // Compares 64 pixels of 4 bytes, x 448 to 511; the explicit length keeps zero bytes
            // from ending the string.
            ASSERT_EQ(std::string(reinterpret_cast<const char*>(PixelAt(sheet.get(), 448, y)), 64 * 4),
                      std::string(reinterpret_cast<const char*>(PixelAt(defaultSheet.get(), 448, y)), 64 * 4))
                << "skull column, line " << y;
        }
    }
}

}  // namespace
