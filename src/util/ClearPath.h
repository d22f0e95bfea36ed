#pragma once

// A cleared piece shrinking to nothing while it turns once; stays in place.

#include "util/Path.h"

class ClearPath final : public Path {
public:
    ClearPath() = default;

    Vec3 GetPosition(float t) override;
    Vec3 GetScale(float t) override;
    float GetRotation(float t) override;
};
