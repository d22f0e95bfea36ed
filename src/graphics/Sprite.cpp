/*
 * Treats an image as a grid of equal frames, giving each frame's place in fractions of the image
 * and its size in whole pixels.
 */
#include "graphics/Sprite.h"

#include "graphics/Image.h"
#include "util/Verify.h"

Sprite::Sprite(Image* image, int frames, int rows, int columns)
    : m_image(image), m_frameWidth(0), m_frameHeight(0), m_frameCount(frames), m_rows(rows), m_columns(columns)
{
    VERIFY(rows >= 1 && columns >= 1);
    m_frameWidth = 1.0f / static_cast<float>(columns);
    m_frameHeight = 1.0f / static_cast<float>(rows);
}

Sprite::~Sprite() = default;

Rect Sprite::GetFrameRect(int frame) const
{
    VERIFY(frame >= 0 && frame < m_frameCount);
    // Frames run left to right, then down: with 4 columns and 2 rows, frame 5 starts at (0.25,
    // 0.5).
    float left = static_cast<float>(frame % m_columns) * m_frameWidth;
    float top = static_cast<float>(frame / m_columns) * m_frameHeight;
    return Rect(left, top, left + m_frameWidth, top + m_frameHeight);
}

Size Sprite::GetFrameSize() const
{
    if (!m_image) {
        return Size();
    }
    // Integer division drops leftover pixels: 100 across 3 columns gives 33.
    return Size(static_cast<float>(m_image->GetWidth() / m_columns),
                static_cast<float>(m_image->GetHeight() / m_rows));
}

Vec3 Sprite::GetFrameCenter() const
{
    Size size = GetFrameSize();
    return Vec3(size.width * 0.5f, size.height * 0.5f, 0.0f);
}
