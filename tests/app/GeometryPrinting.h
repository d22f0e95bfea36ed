#pragma once

// How GoogleTest shows the geometry and colour values in a failed
// expectation: "(10, 20, 0)", "40 x 30", "[10, 20 .. 50, 60]", "rgba(1, 0, 0, 1)".

#include <ostream>

#include "util/Color.h"
#include "util/Rect.h"
#include "util/Size.h"
#include "util/Vec3.h"

inline void PrintTo(const Vec3& v, std::ostream* out)
{
    *out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

inline void PrintTo(const Size& s, std::ostream* out)
{
    *out << s.width << " x " << s.height;
}

inline void PrintTo(const Rect& r, std::ostream* out)
{
    *out << "[" << r.left << ", " << r.top << " .. " << r.right << ", " << r.bottom << "]";
}

inline void PrintTo(const Color& c, std::ostream* out)
{
    *out << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
