#include "util/Intersect.h"

#include <cfloat>
#include <utility>

namespace {

// Narrows [enter, leave] by the slab between `low` and `high` on one axis;
// false when the ray misses. A zero direction gives infinite bounds.
bool ClipSlab(float origin, float direction, float low, float high, float& enter, float& leave)
{
    float t1 = (low - origin) / direction;
    float t2 = (high - origin) / direction;
    if (t1 > t2) {
        std::swap(t1, t2);
    }
    if (t1 > enter) {
        enter = t1;
    }
    if (t2 < leave) {
        leave = t2;
    }
    return !(enter > leave || leave < 0);
}

}  // namespace

float VecRectIntersect(const Vec3& origin, const Vec3& direction, const Rect& rect)
{
    float enter = FLT_MIN;
    float leave = FLT_MAX;
    if (!ClipSlab(origin.x, direction.x, rect.left, rect.right, enter, leave) ||
        !ClipSlab(origin.y, direction.y, rect.top, rect.bottom, enter, leave)) {
        return FLT_MAX;
    }
    return enter;
}

float VecIntersect(const Vec3& p1, const Vec3& d1, const Vec3& p2, const Vec3& d2)
{
    Vec3 w = p2 - p1;
    Vec3 c1 = d1.Cross(d2);
    Vec3 c2 = w.Cross(d2);
    float t = c2.Mag() / c1.Mag();
    return c2.Dot(c1) < 0 ? -t : t;
}
