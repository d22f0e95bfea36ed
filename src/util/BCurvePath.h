#pragma once

// A quadratic Bezier arc from the start (the origin of the offset) pulled
// towards a control point, ending at the end point; no turning.

#include "util/Path.h"

class BCurvePath final : public Path {
public:
    BCurvePath(const Vec3& control, const Vec3& end);

    Vec3 GetPosition(float t) override;
    Vec3 GetScale(float t) override;
    float GetRotation(float t) override;

private:
    Vec3 m_control;
    Vec3 m_end;
};
