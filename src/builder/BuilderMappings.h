#pragma once

// The catalogue of the 128 face-part images that custom pieces are made of,
// and the six features they belong to. Each choice of a feature has a small
// image (64-pixel frames) and a large one (128-pixel frames) at the same
// position within their groups: head choice k is small 0 + k, large 14 + k.

#include <array>

#include "asset/ThemeMappings.h"

namespace Builder {

// The features of a custom piece; the number indexes a piece's part slots
// and is stored in the set file.
enum FeatureIndex {
    FEATURE_HEAD = 0,
    FEATURE_HAIR = 1,
    FEATURE_EYES = 2,
    FEATURE_EYEBROWS = 3,
    FEATURE_NOSE = 4,
    FEATURE_MOUTH = 5,
};

inline constexpr int FEATURE_COUNT = 6;

// The order in which parts are saved, composed into the piece sheet and
// drawn: later parts lie over earlier ones, so the hair covers everything
// and the head lies underneath.
inline constexpr FeatureIndex PART_ORDER[FEATURE_COUNT] = {
    FEATURE_HEAD, FEATURE_MOUTH, FEATURE_EYES, FEATURE_NOSE, FEATURE_EYEBROWS, FEATURE_HAIR};

inline bool IsFeature(int value)
{
    return value >= 0 && value < FEATURE_COUNT;
}

// Frame rows in the feature's part images: eyes, eyebrows and mouths have
// one row per expression (4), the others one row for every expression.
int GetExpressionRows(FeatureIndex feature);

}  // namespace Builder

// The number of a part image, 0 to 127.
using BuilderAssetName = int;

inline constexpr BuilderAssetName BUILDER_ASSET_COUNT = 128;
// The first name of each group; the groups of heads hold 14 names, the others 10.
inline constexpr BuilderAssetName BUILDER_FACE_SMALL = 0;
inline constexpr BuilderAssetName BUILDER_FACE_LARGE = 14;
inline constexpr BuilderAssetName BUILDER_HAIR_SMALL = 28;
inline constexpr BuilderAssetName BUILDER_EYEBROWS_SMALL = 38;
inline constexpr BuilderAssetName BUILDER_EYES_SMALL = 48;
inline constexpr BuilderAssetName BUILDER_MOUTH_SMALL = 58;
inline constexpr BuilderAssetName BUILDER_NOSE_SMALL = 68;
inline constexpr BuilderAssetName BUILDER_HAIR_LARGE = 78;
inline constexpr BuilderAssetName BUILDER_EYEBROWS_LARGE = 88;
inline constexpr BuilderAssetName BUILDER_EYES_LARGE = 98;
inline constexpr BuilderAssetName BUILDER_MOUTH_LARGE = 108;
inline constexpr BuilderAssetName BUILDER_NOSE_LARGE = 118;
// The theme registers part image n under theme image 98 + n (group 5).
inline constexpr ThemeAssetName BUILDER_THEME_IMAGE_BASE = 98;

inline bool IsBuilderAssetName(int value)
{
    return value >= 0 && value < BUILDER_ASSET_COUNT;
}

struct BuilderMapping {
    BuilderAssetName name;     // equals the row index
    ThemeAssetName themeImage;  // BUILDER_THEME_IMAGE_BASE + name
    Builder::FeatureIndex feature;
    // Relative to the theme folder: "/Images/glorpbuilder/" and the file name.
    char path[48];
};

// One row per name, row index = name; constant-initialised.
extern const std::array<BuilderMapping, BUILDER_ASSET_COUNT> BuilderMappings;
