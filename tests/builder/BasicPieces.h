#pragma once

// Pieces as the builder makes them, for the set-file and piece-sheet tests:
// the basic piece (head, mouth, eyes, nose, eyebrows and hair of the first
// choice, 128 x 128 at the centre, in the default colours) and a set of
// seven of them.

#include "builder/BuilderMappings.h"
#include "builder/CustomGlorp.h"
#include "builder/CustomGlorpSet.h"
#include "util/Color.h"
#include "util/RefPtr.h"
#include "util/Size.h"
#include "util/Vec3.h"

namespace fixture {

struct BasicPart {
    Builder::FeatureIndex feature;
    BuilderAssetName smallName;
    BuilderAssetName largeName;
    Color color;
};

// In the part order.
inline const BasicPart BASIC_PARTS[Builder::FEATURE_COUNT] = {
    {Builder::FEATURE_HEAD, 0, 14, Color(241, 179, 4, 255)},
    {Builder::FEATURE_MOUTH, 58, 108, Color(215, 19, 24, 255)},
    {Builder::FEATURE_EYES, 48, 98, Color(255, 255, 255, 255)},
    {Builder::FEATURE_NOSE, 68, 118, Color(162, 26, 207, 255)},
    {Builder::FEATURE_EYEBROWS, 38, 88, Color(194, 194, 194, 255)},
    {Builder::FEATURE_HAIR, 28, 78, Color(25, 181, 25, 255)},
};

inline RefPtr<CustomGlorp> MakeBasicPiece()
{
    RefPtr<CustomGlorp> piece = MakeRef<CustomGlorp>();
    for (const BasicPart& part : BASIC_PARTS) {
        piece->AddGlorpPart(part.feature, nullptr, nullptr, part.smallName, part.largeName, 0, part.color,
                            Size(128, 128), Vec3(0, 0, 0));
    }
    return piece;
}

inline RefPtr<CustomGlorpSet> MakeBasicSet()
{
    RefPtr<CustomGlorpSet> set = MakeRef<CustomGlorpSet>();
    for (int i = 0; i < CUSTOM_GLORP_COUNT; ++i) {
        set->AddCustomGlorp(i, MakeBasicPiece().Get());
    }
    return set;
}

}  // namespace fixture
