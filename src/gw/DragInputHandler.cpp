/*
 * Turns pointer motion into logical units for OnDrag and ends the drag at the first release.
 */
#include "gw/DragInputHandler.h"

#include "app/Application.h"
#include "graphics/Graphics.h"

bool DragInputHandler::OnMouseMoved(Application* application, int, int, int dx, int dy)
{
    float scale = application->GetGraphics()->GetDisplayScale();
    // With a scale of 0.5, a move of 10 window pixels is a drag of 5 units.
    OnDrag(application, static_cast<float>(dx) * scale, static_cast<float>(dy) * scale);
    return false;
}

bool DragInputHandler::OnMouseReleased(Application* application, MouseButton, KeyModifier)
{
    application->RemoveInputHandler(this);
    return false;
}
