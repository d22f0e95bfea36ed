/*
 * Empty bodies for the callbacks, so that a subclass overrides just the ones it wants to hear.
 */
#include "gw/GWEventHandler.h"

void GWEventHandler::OnMouseOver(Application*) {}

void GWEventHandler::OnMouseOut(Application*) {}

void GWEventHandler::OnMousePressed(Application*, MouseButton) {}

void GWEventHandler::OnMouseReleased(Application*, MouseButton) {}

void GWEventHandler::OnClick(Application*, MouseButton) {}

void GWEventHandler::OnChanged() {}
