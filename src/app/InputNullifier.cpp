/*
 * Returns true from each key and mouse callback without looking at the event, which ends the input
 * walk there; OnInputFocus keeps its inherited empty body.
 */
#include "app/InputNullifier.h"

bool InputNullifier::OnKeyPressed(Application*, KeyCode, char, KeyModifier)
{
    return true;
}

bool InputNullifier::OnKeyReleased(Application*, KeyCode, char, KeyModifier)
{
    return true;
}

bool InputNullifier::OnMousePressed(Application*, MouseButton, KeyModifier)
{
    return true;
}

bool InputNullifier::OnMouseReleased(Application*, MouseButton, KeyModifier)
{
    return true;
}

bool InputNullifier::OnMouseMoved(Application*, int, int, int, int)
{
    return true;
}
