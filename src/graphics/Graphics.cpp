/*
 * Measures multi-line text and turns window pixels into whole logical units, using the renderer's
 * own scale and offset.
 */
#include "graphics/Graphics.h"

#include <algorithm>
#include <list>

#include "graphics/Font.h"

Size Graphics::MeasureString(Font* font, const SString& text)
{
    std::list<SString> lines;
    text.Split(lines, '\n');
    int width = 0;
    int height = -LINE_GAP;
    for (const SString& line : lines) {
        width = std::max(width, font->GetStringWidth(line));
        height += font->GetStringHeight(line) + LINE_GAP;
    }
    return Size(static_cast<float>(width), static_cast<float>(std::max(height, 0)));
}

Vec3 Graphics::WindowToLogical(int x, int y)
{
    float scale = GetDisplayScale();
    const Vec3& offset = GetUpperLeftOffset();
    return Vec3(static_cast<float>(static_cast<int>(scale * (static_cast<float>(x) - offset.x))),
                static_cast<float>(static_cast<int>(scale * (static_cast<float>(y) - offset.y))), 0.0f);
}
