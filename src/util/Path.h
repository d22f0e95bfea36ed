#pragma once

// A counted motion path: position (an offset from the mover's start), scale
// and rotation at a progress t, usually elapsed / duration from 0 to 1.

#include "util/RefCounter.h"
#include "util/Vec3.h"

class Path : public RefCounter {
public:
    virtual Vec3 GetPosition(float t) = 0;
    virtual Vec3 GetScale(float t) = 0;
    // Radians.
    virtual float GetRotation(float t) = 0;

protected:
    Path() = default;
    ~Path() override = default;
};
