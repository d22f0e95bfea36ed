#include "graphics/Graphics.h"

Vec3 Graphics::WindowToLogical(int x, int y)
{
    float scale = GetDisplayScale();
    const Vec3& offset = GetUpperLeftOffset();
    return Vec3(static_cast<float>(static_cast<int>(scale * (static_cast<float>(x) - offset.x))),
                static_cast<float>(static_cast<int>(scale * (static_cast<float>(y) - offset.y))), 0.0f);
}
