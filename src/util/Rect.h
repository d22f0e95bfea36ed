#pragma once

// A rectangle by its four edges (not a corner and a size).

#include "util/Size.h"

class Rect {
public:
    constexpr Rect() : left(0), top(0), right(0), bottom(0) {}
    constexpr Rect(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

    Size GetSize() const { return Size(right - left, bottom - top); }

    bool operator==(const Rect& other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
    bool operator!=(const Rect& other) const { return !(*this == other); }

    float left;
    float top;
    float right;
    float bottom;
};
