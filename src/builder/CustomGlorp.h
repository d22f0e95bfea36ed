#pragma once

// One custom piece: six part slots indexed by feature, and the saved form
// that mirrors them. Every change of a part goes through AddGlorpPart, which
// refreshes the feature's saved record.

#include "builder/BuilderMappings.h"
#include "util/RefCounter.h"
#include "util/RefPtr.h"

class Color;
class CustomGlorpPart;
class CustomSavingGlorp;
class Image;
class Size;
class Vec3;

class CustomGlorp : public virtual RefCounter {
public:
    // Six empty slots and a fresh saved form.
    CustomGlorp();

    // The part in the slot, null while it is empty or for a number that is
    // no feature.
    CustomGlorpPart* GetCustomGlorpPart(int feature) const;
    CustomSavingGlorp* GetCustomSavingGlorp() const;

    // Stores the part in the slot (adding the same part again keeps it) and
    // converts it into the slot's saved record.
    void AddGlorpPart(Builder::FeatureIndex feature, CustomGlorpPart* part);
    // Sets every field of the slot's part, creating the part when the slot
    // is empty, then converts it as above.
    void AddGlorpPart(Builder::FeatureIndex feature, Image* large, Image* small, BuilderAssetName smallName,
                      BuilderAssetName largeName, int variant, Color colour, Size size, Vec3 position);

protected:
    ~CustomGlorp() override;

private:
    RefPtr<CustomGlorpPart> m_parts[Builder::FEATURE_COUNT];
    RefPtr<CustomSavingGlorp> m_saving;
};
