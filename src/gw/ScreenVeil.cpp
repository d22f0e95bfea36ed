/*
 * Paints one opaque rectangle at the display size read on each draw, then returns true.
 */
#include "gw/ScreenVeil.h"

#include "graphics/Graphics.h"

bool ScreenVeil::OnDraw(Application*, Graphics* graphics)
{
    graphics->DrawRect(COLOR, Vec3::Origin,
                       Size(static_cast<float>(graphics->GetDisplayWidth()),
                            static_cast<float>(graphics->GetDisplayHeight())));
    return true;
}
