/*
 * Draws one tinted picture over the area above the dead zone, choosing on each draw the part of
 * the image that fills it without distortion.
 */
#include "game/ImageBackgroundLayer.h"

#include "game/BoardMetrics.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"

ImageBackgroundLayer::ImageBackgroundLayer(Image* image, const Color& color) : m_image(image), m_color(color) {}

ImageBackgroundLayer::~ImageBackgroundLayer() = default;

void ImageBackgroundLayer::SetImage(Image* image)
{
    m_image = image;
}

// Scales the image until it covers the area and cuts off the excess. A square image on an area of
// 400 by 200 gives k = 400 and cut = 0.5, so the rows from 0.25 to 0.75 remain.
Rect ImageBackgroundLayer::GetCropRect(float w, float h, float iw, float ih)
{
    float areaAspect = w / h;
    float imageAspect = iw / ih;
    if (areaAspect > imageAspect) {
        // Wider than the image: equal strips off the top and bottom.
        float k = w / imageAspect;
        float cut = (k - h) / k;
        return Rect(0, cut / 2, 1, 1 - cut / 2);
    }
    // Equal aspects also end here, with a cut of 0.
    float k = h * imageAspect;
    float cut = (k - w) / k;
    return Rect(cut / 2, 0, 1 - cut / 2, 1);
}

void ImageBackgroundLayer::DrawLayer(Application*, Graphics* graphics, GlorpBoard*, const BoardMetrics* metrics)
{
    // An image without width or height would lead to a division by zero in GetCropRect.
    if (!m_image || m_image->GetWidth() <= 0 || m_image->GetHeight() <= 0) {
        return;
    }
    float w = metrics->boardSize.width;
    float h = metrics->deadzoneOrigin.y;
    Rect source = GetCropRect(w, h, static_cast<float>(m_image->GetWidth()), static_cast<float>(m_image->GetHeight()));
    graphics->DrawPartialImage(m_image.Get(), Vec3(), Size(w, h), source, Graphics::FLIP_NONE, m_color);
}
