#pragma once

// The two ray tests of the board and the shot (x and y only for the rectangle).

#include "util/Rect.h"
#include "util/Vec3.h"

// The ray parameter where the ray enters the rectangle: FLT_MIN when the
// origin is inside, FLT_MAX when the ray misses. Never 0 or negative.
float VecRectIntersect(const Vec3& origin, const Vec3& direction, const Rect& rect);

// The parameter t at which p1 + t * d1 crosses the line p2 + s * d2.
// Parallel lines give +infinity (distinct) or not-a-number (the same line).
float VecIntersect(const Vec3& p1, const Vec3& d1, const Vec3& p2, const Vec3& d2);
