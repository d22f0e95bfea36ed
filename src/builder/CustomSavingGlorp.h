#pragma once

// The flat saved form of a custom piece: one record per feature, which the
// piece keeps in step with its parts. The set file writes it and the
// piece-sheet composer reads it; neither needs the live parts.

#include "builder/BuilderMappings.h"
#include "util/RefCounter.h"

class CustomGlorp;

// One part as twelve 32-bit words, in this order (height before width).
// Alpha and the images are not kept.
struct CustomSavingGlorpPart {
    BuilderAssetName smallName = 0;
    BuilderAssetName largeName = 0;
    float red = 0;
    float green = 0;
    float blue = 0;
    int height = 0;
    int width = 0;
    int x = 0;
    int y = 0;
    int z = 0;
    int variant = 0;
    int feature = 0;  // a Builder::FeatureIndex
};
static_assert(sizeof(CustomSavingGlorpPart) == 48, "a saved part is twelve 32-bit words");

// Every field alike.
bool operator==(const CustomSavingGlorpPart& a, const CustomSavingGlorpPart& b);
inline bool operator!=(const CustomSavingGlorpPart& a, const CustomSavingGlorpPart& b)
{
    return !(a == b);
}

class CustomSavingGlorp : public virtual RefCounter {
public:
    // `owner` is the piece that holds this form.
    explicit CustomSavingGlorp(CustomGlorp* owner) : m_owner(owner) {}

    CustomGlorp* GetOwner() const { return m_owner; }
    // A copy of the record of the feature. A record whose part was never
    // added holds zeros.
    CustomSavingGlorpPart GetCustomSavingGlorpPart(Builder::FeatureIndex feature) const;
    void SetCustomSavingGlorpPart(Builder::FeatureIndex feature, const CustomSavingGlorpPart& record);

protected:
    ~CustomSavingGlorp() override = default;

private:
    CustomGlorp* m_owner;  // plain: the piece owns this form and outlives it
    CustomSavingGlorpPart m_parts[Builder::FEATURE_COUNT];
};
