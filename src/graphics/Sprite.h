#pragma once

// An image cut into a grid of equal frames, numbered row by row from the
// top-left, drawn one at a time with Graphics::DrawSprite. Holds one
// reference to its image for its whole life.

#include "util/Rect.h"
#include "util/RefCounter.h"
#include "util/RefPtr.h"
#include "util/Size.h"
#include "util/Vec3.h"

class Image;

class Sprite : public RefCounter {
public:
    // `rows` and `columns` at least 1.
    Sprite(Image* image, int frames, int rows, int columns);

    Image* GetImage() const { return m_image.Get(); }
    int GetFrameCount() const { return m_frameCount; }
    // The frame's source rectangle in fractions of the image; the frame
    // must lie in [0, frame count[.
    Rect GetFrameRect(int frame) const;
    // One frame in pixels (the image's size over the grid, whole pixels).
    Size GetFrameSize() const;
    // Half the frame size: the anchor that centres a frame on the origin.
    Vec3 GetFrameCenter() const;

protected:
    ~Sprite() override;

private:
    RefPtr<Image> m_image;
    float m_frameWidth;   // 1 / columns
    float m_frameHeight;  // 1 / rows
    int m_frameCount;
    int m_rows;
    int m_columns;
};
