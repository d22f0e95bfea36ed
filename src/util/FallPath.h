#pragma once

// A dropped piece's arc off the board: the quadratic Bezier arc of
// BCurvePath, turning by `spin` radians over the whole path.

#include "util/Path.h"

class FallPath final : public Path {
public:
    FallPath(const Vec3& control, const Vec3& end, float spin);

    Vec3 GetPosition(float t) override;
    Vec3 GetScale(float t) override;
    float GetRotation(float t) override;

private:
    Vec3 m_control;
    Vec3 m_end;
    float m_spin;
};
