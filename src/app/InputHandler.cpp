/*
 * Gives each event a default that ignores it: key and mouse events return false and so pass on to
 * older handlers, and a subclass overrides just what it needs.
 */
#include "app/InputHandler.h"

bool InputHandler::OnKeyPressed(Application*, KeyCode, char, KeyModifier)
{
    return false;
}

bool InputHandler::OnKeyReleased(Application*, KeyCode, char, KeyModifier)
{
    return false;
}

bool InputHandler::OnMousePressed(Application*, MouseButton, KeyModifier)
{
    return false;
}

bool InputHandler::OnMouseReleased(Application*, MouseButton, KeyModifier)
{
    return false;
}

bool InputHandler::OnMouseMoved(Application*, int, int, int, int)
{
    return false;
}

void InputHandler::OnInputFocus(Application*, bool) {}
