/*
 * Keeps a piece's live parts and their flat saved records in step. Both ways of adding a part end
 * in the same conversion, which copies the part's values into the record of its slot. A part
 * changed in place therefore reaches the saved form only when it is added again.
 */
#include "builder/CustomGlorp.h"

#include <cmath>

#include "builder/CustomGlorpPart.h"
#include "builder/CustomSavingGlorp.h"
#include "util/Color.h"
#include "util/Size.h"
#include "util/Vec3.h"
#include "util/Verify.h"

namespace {

// Truncation toward zero, kept inside the 32-bit range so that no float
// can make the conversion undefined; not-a-number gives 0.
int TruncateToInt(float value)
{
    if (std::isnan(value)) {
        return 0;
    }
    // 2147483648 is exactly representable as a float, while 2147483647 would round up to it, so
    // the upper test below must be >=. The lowest int is written as a difference because the
    // literal 2147483648 does not fit an int.
    if (value <= -2147483648.0f) {
        return -2147483647 - 1;
    }
    if (value >= 2147483648.0f) {
        return 2147483647;
    }
    return static_cast<int>(value);
}

// Fractions are cut off, not rounded: a width of 31.9 is saved as 31 and an x of -3.7 as -3. The
// feature is the part's own and may differ from the slot it is added to.
CustomSavingGlorpPart ToSavingRecord(const CustomGlorpPart& part)
{
    CustomSavingGlorpPart record;
    record.smallName = part.GetSmallName();
    record.largeName = part.GetLargeName();
    record.red = part.GetColor().r;
    record.green = part.GetColor().g;
    record.blue = part.GetColor().b;
    record.height = TruncateToInt(part.GetSize().height);
    record.width = TruncateToInt(part.GetSize().width);
    record.x = TruncateToInt(part.GetPosition().x);
    record.y = TruncateToInt(part.GetPosition().y);
    record.z = TruncateToInt(part.GetPosition().z);
    record.variant = part.GetVariant();
    record.feature = part.GetFeature();
    return record;
}

}  // namespace

CustomGlorp::CustomGlorp()
{
    // The saved form gets a plain pointer back to this piece; a counted one would form a cycle and
    // keep both alive.
    m_saving.Own(new CustomSavingGlorp(this));
}

// Defined here, where the types behind the member pointers are complete.
CustomGlorp::~CustomGlorp() = default;

CustomGlorpPart* CustomGlorp::GetCustomGlorpPart(int feature) const
{
    return Builder::IsFeature(feature) ? m_parts[feature].Get() : nullptr;
}

CustomSavingGlorp* CustomGlorp::GetCustomSavingGlorp() const
{
    return m_saving.Get();
}

void CustomGlorp::AddGlorpPart(Builder::FeatureIndex feature, CustomGlorpPart* part)
{
    VERIFY(Builder::IsFeature(feature) && part != nullptr);
    m_parts[feature] = part;
    m_saving->SetCustomSavingGlorpPart(feature, ToSavingRecord(*part));
}

void CustomGlorp::AddGlorpPart(Builder::FeatureIndex feature, Image* large, Image* small, BuilderAssetName smallName,
                               BuilderAssetName largeName, int variant, Color colour, Size size, Vec3 position)
{
    VERIFY(Builder::IsFeature(feature));
    // A part already in the slot is changed in place, so other holders of it see the new values
    // too.
    if (!m_parts[feature]) {
        m_parts[feature] = MakeRef<CustomGlorpPart>();
    }
    CustomGlorpPart* part = m_parts[feature].Get();
    part->SetLargeImage(large);
    part->SetSmallImage(small);
    part->SetSmallName(smallName);
    part->SetLargeName(largeName);
    part->SetVariant(variant);
    part->SetFeature(feature);
    part->SetColor(colour);
    part->SetSize(size);
    part->SetPosition(position);
    // The slot already holds this part; the call is for refreshing the saved record, and must
    // follow the setters.
    AddGlorpPart(feature, part);
}
