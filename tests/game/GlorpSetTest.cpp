// Piece image sets: which cell of the image each kind and expression
// draws, how the game's composite hands kinds to its sets, and where the
// magic and spider columns land once the renderer wraps the texture.
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/FakeApplication.h"
#include "app/FakeImage.h"
#include "app/RecordingGraphics.h"
#include "asset/AssetGroup.h"
#include "asset/AssetLoader.h"
#include "game/CompositeGlorpSet.h"
#include "game/GameViewsFixture.h"
#include "game/SingleImageGlorpSet.h"
#include "graphics/GLImage.h"

namespace {

// A set over a fake image, which stays alive with the test's images (the
// set does not hold its image: the loader owns it).
RefPtr<SingleImageGlorpSet> SetOver(const char* name, int width, int height, int columns)
{
    static std::vector<RefPtr<FakeImage>> images;
    images.push_back(MakeRef<FakeImage>(name, width, height));
    return MakeRef<SingleImageGlorpSet>(images.back().Get(), columns);
}

TEST(SingleImageGlorpSetTest, KindPicksTheColumnAndExpressionTheRow)
{
    struct Case {
        int width, height, columns;
        signed char kind;
        GlorpState state;
        Rect source;
    };
    const Case cases[] = {
        {512, 256, 8, 3, GLORP_STATE_2, Rect(0.25f, 0.5f, 0.375f, 0.75f)},
        {512, 256, 8, 1, GLORP_STATE_PLAIN, Rect(0, 0, 0.125f, 0.25f)},
        {512, 256, 8, 8, GLORP_STATE_3, Rect(0.875f, 0.75f, 1, 1)},
        // Four columns give two rows: states 2 and 3 show rows 0 and 1.
        {512, 256, 4, 2, GLORP_STATE_2, Rect(0.25f, 0, 0.5f, 0.5f)},
        {512, 256, 4, 2, GLORP_STATE_3, Rect(0.25f, 0.5f, 0.5f, 1)},
        // One row shows every expression alike.
        {64, 64, 1, 1, GLORP_STATE_3, Rect(0, 0, 1, 1)},
        // An image flatter than one cell still draws from its whole height.
        {512, 32, 8, 2, GLORP_STATE_3, Rect(0.125f, 0, 0.25f, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " / " << c.columns << ", kind "
                                        << int(c.kind) << " state " << c.state);
        RefPtr<SingleImageGlorpSet> set = SetOver("pieces", c.width, c.height, c.columns);
        RecordingGraphics graphics;
        set->DrawGlorp(&graphics, GLORP_CENTER_HOTSPOT, c.kind, c.state, 1.0f);
        ASSERT_EQ(graphics.draws.size(), 1u);
        const DrawRecord& draw = graphics.draws[0];
        EXPECT_EQ(draw.kind, DrawRecord::PARTIAL_IMAGE);
        EXPECT_TRUE(NearRect(draw.source, c.source, 1e-6f));
        // Stretched to 64 x 64 and centred on the origin.
        EXPECT_TRUE(NearRect(draw.screen, Rect(-32, -32, 32, 32)));
    }
}

TEST(SingleImageGlorpSetTest, EmptyKindDrawsNothingAndAlphaIsTheOnlyTint)
{
    RefPtr<SingleImageGlorpSet> set = SetOver("pieces", 512, 256, 8);
    RecordingGraphics graphics;
    set->DrawGlorp(&graphics, Vec3(), GLORP_NONE, GLORP_STATE_1, 1.0f);
    EXPECT_TRUE(graphics.draws.empty());

    set->DrawGlorp(&graphics, Vec3(), 5, GLORP_STATE_1, 0.5f);
    ASSERT_EQ(graphics.draws.size(), 1u);
    const Color& color = graphics.draws[0].color;
    EXPECT_EQ(color, Color::White);
    EXPECT_FLOAT_EQ(color.a, 0.5f);
    EXPECT_TRUE(NearRect(graphics.draws[0].screen, Rect(0, 0, 64, 64)));
}

class CompositeGlorpSetTest : public ::testing::Test {
protected:
    CompositeGlorpSetTest()
        : chosen(SetOver("chosen", 512, 256, 8)), magic(SetOver("magic", 192, 256, 3)),
          spider(SetOver("spider", 64, 64, 1)), composite(MakeRef<CompositeGlorpSet>())
    {
        composite->AddSet(chosen.Get(), 1, 8);
        composite->AddSet(magic.Get(), 9, 11);
        composite->AddSet(spider.Get(), 12);
    }

    // The image the kind is drawn from, "" for none.
    std::string Draw(signed char kind)
    {
        graphics.Clear();
        composite->DrawGlorp(&graphics, Vec3(), kind, GLORP_STATE_PLAIN, 1.0f);
        return graphics.draws.empty() ? "" : graphics.draws[0].ImageName();
    }

    RefPtr<SingleImageGlorpSet> chosen;
    RefPtr<SingleImageGlorpSet> magic;
    RefPtr<SingleImageGlorpSet> spider;
    RefPtr<CompositeGlorpSet> composite;
    RecordingGraphics graphics;
};

TEST_F(CompositeGlorpSetTest, EachKindComesFromItsSet)
{
    EXPECT_EQ(Draw(1), "chosen");
    EXPECT_EQ(Draw(GLORP_SKULL), "chosen");
    EXPECT_EQ(Draw(GLORP_ROWBUILDER), "magic");
    EXPECT_EQ(Draw(GLORP_WILDCARD), "magic");
    EXPECT_EQ(Draw(GLORP_SPIDER), "spider");
    // The skull is the chosen set's eighth column.
    Draw(GLORP_SKULL);
    EXPECT_FLOAT_EQ(graphics.draws[0].source.left, 0.875f);
}

TEST_F(CompositeGlorpSetTest, NoPieceAndKindsOutsideTheSetDrawNothing)
{
    // Kinds beyond 12 can come from a damaged saved board or puzzle file.
    for (int kind : {0, -1, 13, 127}) {
        EXPECT_EQ(Draw(static_cast<signed char>(kind)), "") << "kind " << kind;
    }
    RefPtr<CompositeGlorpSet> empty = MakeRef<CompositeGlorpSet>();
    empty->DrawGlorp(&graphics, Vec3(), 4, GLORP_STATE_PLAIN, 1.0f);
    EXPECT_TRUE(graphics.draws.empty());
}

TEST_F(CompositeGlorpSetTest, LaterSetReplacesOnlyItsKinds)
{
    RefPtr<SingleImageGlorpSet> other = SetOver("other", 64, 64, 1);
    composite->AddSet(other.Get(), GLORP_STONE);
    EXPECT_EQ(Draw(GLORP_ROWBUILDER), "magic");
    EXPECT_EQ(Draw(GLORP_STONE), "other");
    EXPECT_EQ(Draw(GLORP_WILDCARD), "magic");
    // A range that ends before it starts fills nothing.
    composite->AddSet(other.Get(), 5, 4);
    EXPECT_EQ(Draw(4), "chosen");
    EXPECT_EQ(Draw(5), "chosen");
}

TEST_F(CompositeGlorpSetTest, PreloadAsksEveryFilledSlotForOneHandlePerPath)
{
    RefPtr<CompositeGlorpSet> game = MakeRef<CompositeGlorpSet>();
    RefPtr<SingleImageGlorpSet> pieces =
        MakeRef<SingleImageGlorpSet>(nullptr, "Themes/default/Images/glorps_default.png", 8, true);
    RefPtr<SingleImageGlorpSet> custom = MakeRef<SingleImageGlorpSet>(nullptr, "/home/me/faces.png", 3, false);
    game->AddSet(pieces.Get(), 1, 8);
    game->AddSet(custom.Get(), 9, 11);
    FakeApplication app;
    app.SetResourceFolder(GAME_RESOURCES "/");
    AssetLoader loader(&app);
    std::unique_ptr<AssetGroup> group(loader.CreateGroup());
    game->PreloadAssets(group.get());
    std::vector<std::pair<std::string, AssetGroup::PathType>> entries;
    std::set<int> handles;
    for (auto it = group->GetBegin(); it != group->GetEnd(); ++it) {
        entries.emplace_back(it->path.GetText(), it->type);
        handles.insert(it->handle);
    }
    // Eight and three slots ask eight and three times, each entry added at
    // the front; one path keeps one handle.
    std::vector<std::pair<std::string, AssetGroup::PathType>> expected(3, {"/home/me/faces.png", AssetGroup::DISK_FILE});
    expected.resize(11, {"Themes/default/Images/glorps_default.png", AssetGroup::PACKAGE_MEMBER});
    EXPECT_EQ(entries, expected);
    EXPECT_EQ(handles.size(), 2u);
}

// The magic image is three 64-pixel columns in a 256-pixel texture and the
// spider one 64-pixel column in a 64-pixel one; the renderer repeats the
// texture, so the columns past the image land back on it.
TEST(GlorpSetTextureTest, MagicAndSpiderColumnsWrapOntoTheirImages)
{
    auto texture = [](int width, int height) {
        int w = GLImage::TextureSize(width), h = GLImage::TextureSize(height);
        return MakeRef<GLImage>(nullptr, std::vector<unsigned char>(static_cast<size_t>(w) * h * 4), width, height);
    };
    RefPtr<GLImage> magicImage = texture(192, 256);
    RefPtr<GLImage> spiderImage = texture(64, 64);
    RefPtr<CompositeGlorpSet> composite = MakeRef<CompositeGlorpSet>();
    RefPtr<SingleImageGlorpSet> magic = MakeRef<SingleImageGlorpSet>(magicImage.Get(), 3);
    RefPtr<SingleImageGlorpSet> spider = MakeRef<SingleImageGlorpSet>(spiderImage.Get(), 1);
    composite->AddSet(magic.Get(), 9, 11);
    composite->AddSet(spider.Get(), 12);

    struct Case {
        signed char kind;
        float left, right;  // texture coordinates as the renderer computes them
        int pixelColumn;    // the image's first pixel column they wrap onto
        int pixelWidth;
    };
    const Case cases[] = {
        {GLORP_ROWBUILDER, 2.0f, 2.25f, 0, 64},
        {GLORP_STONE, 2.25f, 2.5f, 64, 64},
        {GLORP_WILDCARD, 2.5f, 2.75f, 128, 64},
        {GLORP_SPIDER, 11.0f, 12.0f, 0, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind));
        RecordingGraphics graphics;
        composite->DrawGlorp(&graphics, Vec3(), c.kind, GLORP_STATE_PLAIN, 1.0f);
        ASSERT_EQ(graphics.draws.size(), 1u);
        GLImage* image = static_cast<GLImage*>(graphics.draws[0].image);
        Rect tex = image->GetTexBounds(graphics.draws[0].source);
        float texel = 1.0f / static_cast<float>(image->GetTextureWidth());
        EXPECT_NEAR(tex.left, c.left + texel / 2, 1e-4f);
        EXPECT_NEAR(tex.right, c.right - texel / 2, 1e-4f);
        // After the repeat: whole pixel columns of the image, none beyond it.
        float first = (tex.left - std::floor(tex.left)) * static_cast<float>(image->GetTextureWidth());
        float last = (tex.right - std::floor(tex.left)) * static_cast<float>(image->GetTextureWidth());
        EXPECT_NEAR(first, static_cast<float>(c.pixelColumn) + 0.5f, 1e-2f);
        EXPECT_NEAR(last, static_cast<float>(c.pixelColumn + c.pixelWidth) - 0.5f, 1e-2f);
        EXPECT_LE(last, static_cast<float>(image->GetWidth()));
    }
}

}  // namespace
