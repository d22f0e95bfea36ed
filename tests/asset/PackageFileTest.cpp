// The package that glorp-pack made from the test members, opened in-process
// with the key it was signed with.
#include <string>

#include <gtest/gtest.h>

#include "asset/AssetIO.h"
#include "asset/PackageFile.h"
#include "asset/PackageFixtures.h"
#include "util/RefPtr.h"

namespace {

// All tests share one package, opened before the first of them and released after the last. They
// only read from it, each through streams of its own, so their order does not matter.
class PackageFileTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_package.Own(new PackageFile(PACKED_PACKAGE)); }
    static void TearDownTestSuite() { s_package = nullptr; }

    // Own takes over the stream that GetAssetIO returns. A name not in the package gives an empty
    // RefPtr, which callers must test before use.
    static RefPtr<AssetIO> Open(const char* name)
    {
        RefPtr<AssetIO> stream;
        stream.Own(s_package->GetAssetIO(name));
        return stream;
    }

    // The member's bytes, read the way the image decoder reads: one item of
    // the member's whole length.
    static std::string ReadWhole(const char* name)
    {
        RefPtr<AssetIO> stream = Open(name);
        if (!stream) {
            return "<missing>";
        }
        // The position at the end is the member's length. The stream must then go back to the
        // start, or the read would find nothing left.
        stream->Seek(0, AssetIO::FROM_END);
        int length = stream->Tell();
        std::string bytes(static_cast<size_t>(length), '\0');
        stream->Seek(0, AssetIO::FROM_START);
        // Read returns the number of whole items, so a complete read of one item gives 1. An empty
        // member has no item to read and is skipped.
        if (length > 0 && stream->Read(&bytes[0], length, 1) != 1) {
            return "<short read>";
        }
        return bytes;
    }

    static RefPtr<PackageFile> s_package;
};

RefPtr<PackageFile> PackageFileTest::s_package;

TEST_F(PackageFileTest, EveryListedMemberReadsBackExactly)
{
    using namespace fixture;
    EXPECT_EQ(ReadWhole(TEN_NAME), TEN_DATA);
    EXPECT_EQ(ReadWhole(SPACED_NAME), SPACED_DATA);
    EXPECT_EQ(ReadWhole(CASE_NAME), CASE_DATA);
    EXPECT_EQ(ReadWhole(EMPTY_NAME), "");
    EXPECT_EQ(ReadWhole(BIG_NAME), BigData());
}

TEST_F(PackageFileTest, NamesMatchByteForByte)
{
    // Each name differs from a real one in a single respect, such as case, a trailing space, a
    // leading slash or lost apostrophes, or is empty.
    const char* absent[] = {"case/name.txt", "CASE/NAME.TXT", "Case/Name.txt ", "/Case/Name.txt", "Case/Name",
                            "", "BGM/Cant Stop, Wont Stop.ogg"};
    for (const char* name : absent) {
        EXPECT_FALSE(Open(name)) << '"' << name << '"';
    }
    EXPECT_TRUE(Open(fixture::CASE_NAME));
}

TEST_F(PackageFileTest, StreamsOverOneMemberAreIndependent)
{
    RefPtr<AssetIO> first = Open(fixture::TEN_NAME);
    RefPtr<AssetIO> second = Open(fixture::TEN_NAME);
    char a[4] = {}, b[4] = {};
    // Moves the first stream to position 7 of ten. The second is then read before it, so a shared
    // position would show up in both results.
    first->Seek(-3, AssetIO::FROM_END);
    EXPECT_EQ(second->Read(b, 1, 3), 3);
    EXPECT_EQ(first->Read(a, 1, 3), 3);
    EXPECT_STREQ(a, "789");
    EXPECT_STREQ(b, "012");
}

}  // namespace
