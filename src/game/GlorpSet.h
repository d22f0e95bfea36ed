#pragma once

// The images of the pieces: draws one piece of a kind and expression at
// 64 by 64 units. Every screen that shows pieces draws them through a set.

#include "board/Glorp.h"
#include "util/RefCounter.h"
#include "util/Size.h"
#include "util/Vec3.h"

class AssetGroup;
class Graphics;

// The size every piece is drawn at, and the anchor that centres it.
constexpr Size DRAW_GLORP_SIZE(64, 64);
constexpr Vec3 GLORP_CENTER_HOTSPOT(32, 32, 0);

class GlorpSet : public RefCounter {
public:
    // `anchor`: the point of the 64 x 64 piece placed on the current origin.
    // Kind 0 (no piece) draws nothing; alpha is the only tint.
    virtual void DrawGlorp(Graphics* graphics, const Vec3& anchor, signed char kind, GlorpState state,
                           float alpha) = 0;
    // Adds the set's images to the group that its screen loads.
    virtual void PreloadAssets(AssetGroup* group) = 0;

protected:
    GlorpSet() = default;
    ~GlorpSet() override = default;
};
