/*
 * Stores and compares flat part records by value, so a fetched copy must be set back for a change
 * to count.
 */
#include "builder/CustomSavingGlorp.h"

#include "util/Verify.h"

// Floats are compared exactly, so a record with a not-a-number colour differs even from itself.
bool operator==(const CustomSavingGlorpPart& a, const CustomSavingGlorpPart& b)
{
    return a.smallName == b.smallName && a.largeName == b.largeName && a.red == b.red && a.green == b.green &&
           a.blue == b.blue && a.height == b.height && a.width == b.width && a.x == b.x && a.y == b.y &&
           a.z == b.z && a.variant == b.variant && a.feature == b.feature;
}

CustomSavingGlorpPart CustomSavingGlorp::GetCustomSavingGlorpPart(Builder::FeatureIndex feature) const
{
    VERIFY(Builder::IsFeature(feature));
    return m_parts[feature];
}

void CustomSavingGlorp::SetCustomSavingGlorpPart(Builder::FeatureIndex feature, const CustomSavingGlorpPart& record)
{
    VERIFY(Builder::IsFeature(feature));
    m_parts[feature] = record;
}
