/*
 * Lays a half-transparent black sheet over the whole display and answers true to key and mouse
 * events; SDLApplication puts it on both handler stacks in OpenFileDialog and takes it off in
 * DialogCallback.
 */
#include "app/sdl/DialogOverlayHandler.h"

#include "graphics/Graphics.h"
#include "util/Color.h"

bool DialogOverlayHandler::OnDraw(Application*, Graphics* graphics)
{
    Size screen(static_cast<float>(graphics->GetDisplayWidth()), static_cast<float>(graphics->GetDisplayHeight()));
    graphics->DrawRect(Color(0.0f, 0.0f, 0.0f, 0.5f), Vec3::Origin, screen);
    return false;
}

bool DialogOverlayHandler::OnKeyPressed(Application*, KeyCode, char, KeyModifier)
{
    // True whatever the key, as the arguments go unread.
    return true;
}

bool DialogOverlayHandler::OnKeyReleased(Application*, KeyCode, char, KeyModifier)
{
    return true;
}

bool DialogOverlayHandler::OnMousePressed(Application*, MouseButton, KeyModifier)
{
    return true;
}

bool DialogOverlayHandler::OnMouseReleased(Application*, MouseButton, KeyModifier)
{
    return true;
}

bool DialogOverlayHandler::OnMouseMoved(Application*, int, int, int, int)
{
    return true;
}
