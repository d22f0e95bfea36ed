// The part catalogue: every one of its 128 rows against the groups of part
// images, and against the theme, which loads the same files under the same
// numbers for the piece builder.
#include "builder/BuilderMappings.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "asset/ThemeMappings.h"

namespace {

using namespace Builder;

// One run of consecutive names. Name, theme image and file number rise together: choice k from
// zero has name first + k, image firstThemeImage + k and file number k + 1.
struct GroupRow {
    BuilderAssetName first;
    int count;
    ThemeAssetName firstThemeImage;
    FeatureIndex feature;
    const char* firstFile;
    const char* lastFile;
    // The file of choice k (from 1) is prefix + k + suffix.
    const char* prefix;
    const char* suffix;
};

// The runs join without gaps: 2 x 14 + 10 x 10 = 128 names. For example, name 60 lies in the run
// from 58 with k = 2, so it has theme image 158 and file mouth_3_64.png. The large mouth and nose
// files use plural prefixes, unlike the small ones.
const GroupRow GROUPS[] = {
    {0, 14, 98, FEATURE_HEAD, "face_1_64.png", "face_14_64.png", "face_", "_64.png"},
    {14, 14, 112, FEATURE_HEAD, "body1.png", "body14.png", "body", ".png"},
    {28, 10, 126, FEATURE_HAIR, "hair_1_64.png", "hair_10_64.png", "hair_", "_64.png"},
    {38, 10, 136, FEATURE_EYEBROWS, "eyebrows_1_64.png", "eyebrows_10_64.png", "eyebrows_", "_64.png"},
    {48, 10, 146, FEATURE_EYES, "eyes_1_64.png", "eyes_10_64.png", "eyes_", "_64.png"},
    {58, 10, 156, FEATURE_MOUTH, "mouth_1_64.png", "mouth_10_64.png", "mouth_", "_64.png"},
    {68, 10, 166, FEATURE_NOSE, "nose_1_64.png", "nose_10_64.png", "nose_", "_64.png"},
    {78, 10, 176, FEATURE_HAIR, "hair_1_128.png", "hair_10_128.png", "hair_", "_128.png"},
    {88, 10, 186, FEATURE_EYEBROWS, "eyebrows_1_128.png", "eyebrows_10_128.png", "eyebrows_", "_128.png"},
    {98, 10, 196, FEATURE_EYES, "eyes_1_128.png", "eyes_10_128.png", "eyes_", "_128.png"},
    {108, 10, 206, FEATURE_MOUTH, "mouths_1_128.png", "mouths_10_128.png", "mouths_", "_128.png"},
    {118, 10, 216, FEATURE_NOSE, "noses_1_128.png", "noses_10_128.png", "noses_", "_128.png"},
};

const std::string FOLDER = "/Images/glorpbuilder/";

// Matches the state group as well as the name, so a row of another group does not count. A missing
// row gives a phrase that equals no path, and the failed comparison then prints it.
std::string ThemePathOf(ThemeAssetName name)
{
    for (const ThemeMapping* row = ThemeMappings; row->name != THEME_ASSET_END; ++row) {
        if (row->name == name && row->group == STATE_PIECE_BUILDER) {
            return row->path;
        }
    }
    return "(not in the builder's group)";
}

TEST(BuilderMappingsTest, EveryRowHoldsItsGroupsValuesAndTheThemesPath)
{
    std::set<BuilderAssetName> seen;
    for (const GroupRow& group : GROUPS) {
        for (int k = 0; k < group.count; ++k) {
            const BuilderAssetName name = group.first + k;
            SCOPED_TRACE("name " + std::to_string(name));
            // Has to stop the test on failure, because the name is used as an array index next.
            ASSERT_TRUE(IsBuilderAssetName(name));
            const BuilderMapping& row = BuilderMappings[size_t(name)];
            const std::string file = group.prefix + std::to_string(k + 1) + group.suffix;
            // A row is looked up by its index, so the row at index n must hold name n.
            EXPECT_EQ(row.name, name);
            EXPECT_EQ(row.themeImage, group.firstThemeImage + k);
            EXPECT_EQ(row.feature, group.feature);
            EXPECT_EQ(std::string(row.path), FOLDER + file);
            EXPECT_EQ(ThemePathOf(row.themeImage), FOLDER + file);
            if (k == 0) {
                // Compares with a name written out in full, which catches a slip in the prefix or
                // suffix.
                EXPECT_EQ(file, group.firstFile);
            }
            if (k == group.count - 1) {
                EXPECT_EQ(file, group.lastFile);
            }
            seen.insert(name);
        }
    }
    // A set drops duplicates, so overlapping runs or a gap between them would leave fewer names
    // than the catalogue has.
    EXPECT_EQ(seen.size(), size_t(BUILDER_ASSET_COUNT));
    EXPECT_FALSE(IsBuilderAssetName(-1));
    EXPECT_FALSE(IsBuilderAssetName(BUILDER_ASSET_COUNT));
}

// The numbers are spelled out because set files store them in each part's feature field; a
// renumbered enum would change what saved files mean.
TEST(BuilderMappingsTest, PartOrderAndExpressionRows)
{
    // Head, mouth, eyes, nose, eyebrows, hair.
    const int values[] = {0, 5, 2, 4, 3, 1};
    for (int k = 0; k < FEATURE_COUNT; ++k) {
        EXPECT_EQ(int(PART_ORDER[k]), values[k]);
    }
    const struct {
        FeatureIndex feature;
        int rows;
    } rows[] = {{FEATURE_HEAD, 1}, {FEATURE_HAIR, 1}, {FEATURE_EYES, 4},
                {FEATURE_EYEBROWS, 4}, {FEATURE_NOSE, 1}, {FEATURE_MOUTH, 4}};
    for (const auto& row : rows) {
        EXPECT_EQ(GetExpressionRows(row.feature), row.rows) << row.feature;
    }
}

}  // namespace
