// The package this build ships, opened with the key this build carries: it
// verifies, and it holds a decodable file for every theme path.
#include <cstring>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "asset/AssetIO.h"
#include "asset/PackageFile.h"
#include "asset/Theme.h"
#include "asset/ThemeMappings.h"
#include "util/RefPtr.h"

namespace {

TEST(GamePackageTest, EveryThemeFileIsAMemberOfItsKind)
{
    RefPtr<PackageFile> package;
    package.Own(new PackageFile(GAME_PACKAGE));
    std::set<std::string> missing;
    for (const ThemeMapping* row = ThemeMappings; row->name != THEME_ASSET_END; ++row) {
        std::string path = std::string(THEME_ROOT) + "default" + row->path;
        RefPtr<AssetIO> stream;
        stream.Own(package->GetAssetIO(path.c_str()));
        if (!stream) {
            missing.insert(path);
            continue;
        }
        // The decoders are chosen by extension: the data must match it.
        bool sound = path.compare(path.size() - 4, 4, ".ogg") == 0;
        char magic[4] = {};
        EXPECT_EQ(stream->Read(magic, 4, 1), 1) << path;
        EXPECT_EQ(memcmp(magic, sound ? "OggS" : "\x89PNG", 4), 0) << path;
    }
    EXPECT_EQ(missing, std::set<std::string>{});
    RefPtr<AssetIO> pieces;
    pieces.Own(package->GetAssetIO(DEFAULT_GLORP_SET_PATH));
    EXPECT_TRUE(pieces);
}

}  // namespace
