// A package written directly: its directory is in no order, its members lie
// with gaps in another order, and one name is given twice.
#include <string>

#include <gtest/gtest.h>

#include "asset/AssetIO.h"
#include "asset/PackageFile.h"
#include "asset/PackageFixtures.h"
#include "util/RefPtr.h"

namespace {

std::string ReadAll(PackageFile* package, const char* name)
{
    RefPtr<AssetIO> stream;
    stream.Own(package->GetAssetIO(name));
    if (!stream) {
        return "<missing>";
    }
    std::string bytes;
    char c;
    while (stream->Read(&c, 1, 1) == 1) {
        bytes.push_back(c);
    }
    return bytes;
}

TEST(PackageLayoutTest, DirectoryPointsWhereverItLikes)
{
    using namespace fixture;
    RefPtr<PackageFile> package;
    package.Own(new PackageFile(LAYOUT_PACKAGE));
    EXPECT_EQ(ReadAll(package.Get(), LAYOUT_DUP_NAME), LAYOUT_DUP_NEW);
    EXPECT_EQ(ReadAll(package.Get(), LAYOUT_ZETA_NAME), LAYOUT_ZETA_DATA);
    EXPECT_EQ(ReadAll(package.Get(), LAYOUT_ALPHA_NAME), LAYOUT_ALPHA_DATA);
    // An empty member at the very end of the file is inside it.
    EXPECT_EQ(ReadAll(package.Get(), LAYOUT_EDGE_NAME), "");
}

}  // namespace
