/*
 * Expands a table of twelve image groups into the catalogue of one row per part image, all at
 * compile time. The paths are put together by small constexpr helpers that share a text buffer and
 * a running length. A row's index is its group's first name plus the position in the group, so the
 * groups must cover 0 to 127 without gaps or overlaps.
 */
#include "builder/BuilderMappings.h"

#include <cstddef>

namespace {

using namespace Builder;

// One group of the catalogue: `count` files numbered from 1, named
// prefix + number + suffix.
struct Group {
    BuilderAssetName first;
    int count;
    FeatureIndex feature;
    const char* prefix;
    const char* suffix;
};

// The counts add up to 128 (two groups of 14, ten of 10). A gap would leave a zeroed row with an
// empty path. The large mouths and noses use plural prefixes, unlike their small images.
constexpr Group GROUPS[] = {
    {BUILDER_FACE_SMALL, 14, FEATURE_HEAD, "face_", "_64.png"},
    {BUILDER_FACE_LARGE, 14, FEATURE_HEAD, "body", ".png"},
    {BUILDER_HAIR_SMALL, 10, FEATURE_HAIR, "hair_", "_64.png"},
    {BUILDER_EYEBROWS_SMALL, 10, FEATURE_EYEBROWS, "eyebrows_", "_64.png"},
    {BUILDER_EYES_SMALL, 10, FEATURE_EYES, "eyes_", "_64.png"},
    {BUILDER_MOUTH_SMALL, 10, FEATURE_MOUTH, "mouth_", "_64.png"},
    {BUILDER_NOSE_SMALL, 10, FEATURE_NOSE, "nose_", "_64.png"},
    {BUILDER_HAIR_LARGE, 10, FEATURE_HAIR, "hair_", "_128.png"},
    {BUILDER_EYEBROWS_LARGE, 10, FEATURE_EYEBROWS, "eyebrows_", "_128.png"},
    {BUILDER_EYES_LARGE, 10, FEATURE_EYES, "eyes_", "_128.png"},
    {BUILDER_MOUTH_LARGE, 10, FEATURE_MOUTH, "mouths_", "_128.png"},
    {BUILDER_NOSE_LARGE, 10, FEATURE_NOSE, "noses_", "_128.png"},
};

// Writes no terminator: the zero-initialised path supplies it, so the text must stay shorter than
// the buffer.
constexpr void Append(char* text, int& length, const char* part)
{
    while (*part != '\0') {
        text[length++] = *part++;
    }
}

// Writes the higher digits first by recursion: 14 appends '1', then '4'.
constexpr void AppendNumber(char* text, int& length, int number)
{
    if (number >= 10) {
        AppendNumber(text, length, number / 10);
    }
    text[length++] = static_cast<char>('0' + number % 10);
}

constexpr std::array<BuilderMapping, BUILDER_ASSET_COUNT> MakeMappings()
{
    std::array<BuilderMapping, BUILDER_ASSET_COUNT> rows{};
    for (const Group& group : GROUPS) {
        for (int k = 0; k < group.count; ++k) {
            // The fourth large hair (k = 3) becomes name 81, theme image 179 and
            // "/Images/glorpbuilder/hair_4_128.png". The longest path, large eyebrows number 10,
            // takes 40 of the 48 characters.
            BuilderMapping& row = rows[static_cast<size_t>(group.first + k)];
            row.name = group.first + k;
            row.themeImage = BUILDER_THEME_IMAGE_BASE + row.name;
            row.feature = group.feature;
            int length = 0;
            Append(row.path, length, "/Images/glorpbuilder/");
            Append(row.path, length, group.prefix);
            AppendNumber(row.path, length, k + 1);
            Append(row.path, length, group.suffix);
        }
    }
    return rows;
}

}  // namespace

// The header's extern declaration gives this constant external linkage; without it a constexpr
// variable would be private to this source file.
constexpr std::array<BuilderMapping, BUILDER_ASSET_COUNT> BuilderMappings = MakeMappings();

int Builder::GetExpressionRows(FeatureIndex feature)
{
    return feature == FEATURE_EYES || feature == FEATURE_EYEBROWS || feature == FEATURE_MOUTH ? 4 : 1;
}
