#include "builder/CustomSavingGlorp.h"

#include "util/Verify.h"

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
