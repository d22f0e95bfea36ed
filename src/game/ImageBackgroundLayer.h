#pragma once

// A picture over the playable rows (not the dead zone), cropped evenly on
// two opposite sides to keep its aspect, and tinted; its alpha fades an
// incoming background in.

#include "game/BoardViewLayer.h"
#include "util/Color.h"
#include "util/Rect.h"
#include "util/RefPtr.h"

class Image;

class ImageBackgroundLayer : public BoardViewLayer {
public:
    // The image may be null: nothing is drawn then.
    ImageBackgroundLayer(Image* image, const Color& color);

    void SetImage(Image* image);
    Image* GetImage() const { return m_image.Get(); }
    void SetColor(const Color& color) { m_color = color; }
    const Color& GetColor() const { return m_color; }

    // The part of an image of iw x ih that covers an area of w x h, in
    // fractions of the image.
    static Rect GetCropRect(float w, float h, float iw, float ih);

    void DrawLayer(Application* application, Graphics* graphics, GlorpBoard* board,
                   const BoardMetrics* metrics) override;

protected:
    ~ImageBackgroundLayer() override;

private:
    RefPtr<Image> m_image;
    Color m_color;
};
