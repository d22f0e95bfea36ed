/*
 * The constructor takes the control's size from the image, and Draw stretches to the current size,
 * so a later SetSize rescales the picture.
 */
#include "gw/GWImage.h"

#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "util/Color.h"

GWImage::GWImage(Image* image) : m_image(image)
{
    if (image != nullptr) {
        SetSize(Size(static_cast<float>(image->GetWidth()), static_cast<float>(image->GetHeight())));
    }
}

GWImage::~GWImage() = default;

void GWImage::Draw(Application*, Graphics* graphics)
{
    if (m_image) {
        graphics->DrawImage(m_image.Get(), Vec3::Origin, GetSize(), Graphics::FLIP_NONE, Color::White);
    }
}
