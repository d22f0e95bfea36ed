/*
 * Sizes a control to its background picture and paints that picture unscaled, so the control's
 * area and the art agree.
 */
#include "gw/GWWindow.h"

#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "util/Color.h"

GWWindow::GWWindow(Vec3 position, Size size)
{
    SetPosition(position);
    GWControl::SetSize(size);
}

GWWindow::GWWindow(Vec3 position) : GWWindow(position, Size()) {}

GWWindow::~GWWindow() = default;

void GWWindow::SetBackground(Image* image)
{
    m_background = image;
    if (image != nullptr) {
        // SetSize is virtual, so a subclass that overrides it also hears of each new background.
        SetSize(Size(static_cast<float>(image->GetWidth()), static_cast<float>(image->GetHeight())));
    } else {
        SetSize(Size());
    }
}

void GWWindow::Draw(Application*, Graphics* graphics)
{
    if (m_background != nullptr) {
        graphics->DrawImage(m_background, Vec3::Origin, Graphics::FLIP_NONE, Color::White);
    }
}
