#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include "graphics/GLFont.h"
#include "util/RefPtr.h"

// Measuring needs no window: a font without a renderer measures like any
// other and draws nothing.

namespace {

const char* const FONT_PATH = GLORP_RESOURCES_DIR "VeraBd.ttf";

RefPtr<GLFont> MakeFont(int size)
{
    RefPtr<GLFont> font;
    font.Own(new GLFont(nullptr, FONT_PATH, size));
    return font;
}

// FreeType's own view of a line of text at a pixel size.
struct Metrics {
    int width = 0;
    int height = 0;
    int baseline = 0;
};

Metrics FreeTypeMetrics(const std::string& text, int pixels)
{
    FT_Library library;
    FT_Face face;
    EXPECT_EQ(FT_Init_FreeType(&library), 0);
    EXPECT_EQ(FT_New_Face(library, FONT_PATH, 0, &face), 0);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
    Metrics metrics;
    int below = 0;
    for (char c : text) {
        EXPECT_EQ(FT_Load_Char(face, static_cast<unsigned char>(c), FT_LOAD_RENDER), 0);
        int top = static_cast<int>(face->glyph->metrics.horiBearingY >> 6);
        metrics.width += static_cast<int>(face->glyph->metrics.horiAdvance >> 6);
        metrics.baseline = std::max(metrics.baseline, top);
        below = std::max(below, static_cast<int>(face->glyph->bitmap.rows) - top);
    }
    metrics.height = metrics.baseline + below;
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return metrics;
}

TEST(GLFontTest, MeasuresLikeFreeType)
{
    const char* const texts[] = {"G", "Glorp Brixel", "Ag", "jy_", "Score: 12345", "...", "W W"};
    for (int size : {12, 16, 24}) {
        RefPtr<GLFont> font = MakeFont(size);
        for (const char* text : texts) {
            SCOPED_TRACE(testing::Message() << '"' << text << "\" at " << size);
            Metrics expected = FreeTypeMetrics(text, size);
            EXPECT_EQ(font->GetStringWidth(text), expected.width);
            EXPECT_EQ(font->GetStringHeight(text), expected.height);
            EXPECT_EQ(font->GetStringBaseline(text), expected.baseline);
        }
    }
    // A fixed point: VeraBd's "G" advances 13 pixels at 16.
    EXPECT_EQ(MakeFont(16)->GetStringWidth("G"), 13);
}

// At display scale k a font of size n rasterises at n / k pixels and
// reports raw measures times k, truncated; the baseline stays raw.
TEST(GLFontTest, ScaledFontsRasteriseAtWindowPixels)
{
    RefPtr<GLFont> font = MakeFont(16);
    font->Resize(0.5f);
    Metrics big = FreeTypeMetrics("Glorp Brixel", 32);
    EXPECT_EQ(font->GetRawStringWidth("Glorp Brixel"), big.width);
    EXPECT_EQ(font->GetStringWidth("Glorp Brixel"), static_cast<int>(big.width * 0.5f));
    EXPECT_EQ(font->GetStringHeight("Glorp Brixel"), static_cast<int>(big.height * 0.5f));
    EXPECT_EQ(font->GetStringBaseline("Glorp Brixel"), big.baseline);

    font->Resize(0.8f);
    Metrics larger = FreeTypeMetrics("Glorp Brixel", 20);
    EXPECT_EQ(font->GetRawStringWidth("Glorp Brixel"), larger.width);
    EXPECT_EQ(font->GetStringWidth("Glorp Brixel"), static_cast<int>(larger.width * 0.8f));
}

TEST(GLFontTest, EmptyAndBlankStringsHaveNoInk)
{
    RefPtr<GLFont> font = MakeFont(16);
    EXPECT_EQ(font->GetStringWidth(""), 0);
    EXPECT_EQ(font->GetStringHeight(""), 0);
    EXPECT_EQ(font->GetStringBaseline(""), 0);
    EXPECT_GT(font->GetStringWidth("  "), 0);
    EXPECT_EQ(font->GetStringHeight("  "), 0);
}

TEST(GLFontTest, MeasuringCachesGlyphsButNotTheString)
{
    RefPtr<GLFont> font = MakeFont(16);
    EXPECT_FALSE(font->IsGlyphCached('a'));
    font->GetStringWidth("ab");
    EXPECT_TRUE(font->IsGlyphCached('a'));
    EXPECT_TRUE(font->IsGlyphCached('b'));
    EXPECT_FALSE(font->IsStringCached("ab"));
    font->Resize(1.0f);
    EXPECT_FALSE(font->IsGlyphCached('a'));
}

// Bytes above 0x7F are codes the font lacks; they still measure (as the
// missing-glyph shape) and each is its own cache entry.
TEST(GLFontTest, HighBytesMeasureAsTheMissingGlyph)
{
    RefPtr<GLFont> font = MakeFont(16);
    EXPECT_EQ(GLFont::CharCode('\xE9'), static_cast<unsigned long>(-23L));
    EXPECT_GT(font->GetStringWidth("\xE9"), 0);
    EXPECT_EQ(font->GetStringWidth("\xE9"), font->GetStringWidth("\xFC"));
    EXPECT_TRUE(font->IsGlyphCached(GLFont::CharCode('\xE9')));
}

// 128 glyphs at most; the one least recently made or drawn goes first, and
// measuring does not refresh a glyph already cached.
TEST(GLFontTest, GlyphCacheDropsTheLeastRecentlyMade)
{
    RefPtr<GLFont> font = MakeFont(16);
    for (int byte = 1; byte <= 128; ++byte) {
        char text[2] = {static_cast<char>(byte), 0};
        font->GetStringWidth(text);
    }
    for (int byte = 1; byte <= 128; ++byte) {
        EXPECT_TRUE(font->IsGlyphCached(GLFont::CharCode(static_cast<char>(byte)))) << byte;
    }
    font->GetStringWidth("\x01");  // measured again: stays the oldest
    font->GetStringWidth("\x81");
    EXPECT_FALSE(font->IsGlyphCached(1));
    EXPECT_TRUE(font->IsGlyphCached(2));
    EXPECT_TRUE(font->IsGlyphCached(GLFont::CharCode('\x81')));
    font->GetStringWidth("\x82");
    EXPECT_FALSE(font->IsGlyphCached(2));
    EXPECT_TRUE(font->IsGlyphCached(3));
}

// Without a renderer there is no texture to draw with.
TEST(GLFontTest, RendersNothingWithoutARenderer)
{
    RefPtr<GLFont> font = MakeFont(16);
    SceneElement element;
    EXPECT_FALSE(font->RenderString("Glorp", Color(1.0f, 1.0f, 1.0f, 1.0f), Vec3(), &element));
    EXPECT_EQ(element.texture, 0u);
}

// The font is required: a missing or damaged file is reported like any
// missing asset, and the program ends with status 1.
TEST(GLFontDeathTest, AFontThatCannotBeOpenedEndsTheProgram)
{
    char folder[] = "/tmp/glorp-font-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    std::string damaged = std::string(folder) + "/VeraBd.ttf";
    FILE* file = std::fopen(damaged.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("not a font at all", file);
    std::fclose(file);
    std::string missing = std::string(folder) + "/Missing.ttf";

    for (const std::string& path : {missing, damaged}) {
        EXPECT_EXIT(
            {
                unsetenv("DISPLAY");  // the alert is then its standard-error line alone
                RefPtr<GLFont> font;
                font.Own(new GLFont(nullptr, path.c_str(), 16));
            },
            testing::ExitedWithCode(1),
            "Asset Load Error: Glorp Brixel could not load the required asset '" + path + "'");
    }
    std::remove(damaged.c_str());
    rmdir(folder);
}

}  // namespace
