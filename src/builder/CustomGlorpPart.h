#pragma once

// One face part of a custom piece: a choice from the part catalogue, with a
// tint, a size and a position in the 128-pixel preview space (at 128 by 128,
// the offset of the part's centre from the piece's centre). Sizes and
// positions hold whole numbers. The images belong to the theme; a part read
// from a file has none until the builder looks them up by name.
// After changing a part in place, re-add it to its piece (AddGlorpPart) so
// that the piece's saved form follows.

#include "builder/BuilderMappings.h"
#include "util/Color.h"
#include "util/RefCounter.h"
#include "util/Size.h"
#include "util/Vec3.h"

class Image;

class CustomGlorpPart : public virtual RefCounter {
public:
    CustomGlorpPart() = default;

    Image* GetLargeImage() const { return m_largeImage; }
    void SetLargeImage(Image* image) { m_largeImage = image; }
    Image* GetSmallImage() const { return m_smallImage; }
    void SetSmallImage(Image* image) { m_smallImage = image; }
    BuilderAssetName GetSmallName() const { return m_smallName; }
    void SetSmallName(BuilderAssetName name) { m_smallName = name; }
    BuilderAssetName GetLargeName() const { return m_largeName; }
    void SetLargeName(BuilderAssetName name) { m_largeName = name; }
    // The choice's index within its feature modulo 5: the column of the
    // large image's frame in the builder's preview.
    int GetVariant() const { return m_variant; }
    void SetVariant(int variant) { m_variant = variant; }
    Builder::FeatureIndex GetFeature() const { return m_feature; }
    void SetFeature(Builder::FeatureIndex feature) { m_feature = feature; }
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    const Size& GetSize() const { return m_size; }
    void SetSize(const Size& size) { m_size = size; }
    const Vec3& GetPosition() const { return m_position; }
    void SetPosition(const Vec3& position) { m_position = position; }

protected:
    ~CustomGlorpPart() override = default;

private:
    // Not counted: the theme owns them while the builder's group is loaded.
    Image* m_largeImage = nullptr;
    Image* m_smallImage = nullptr;
    BuilderAssetName m_smallName = 0;
    BuilderAssetName m_largeName = 0;
    int m_variant = 0;
    Builder::FeatureIndex m_feature = Builder::FEATURE_HEAD;
    Color m_color{1.0f, 1.0f, 1.0f, 1.0f};
    Size m_size;
    Vec3 m_position;  // z is always 0
};
