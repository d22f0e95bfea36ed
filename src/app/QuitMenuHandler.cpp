/*
 * Forwards the menu choice to the application's RequestQuit and keeps no state of its own.
 */
#include "app/QuitMenuHandler.h"

#include "app/Application.h"

void QuitMenuHandler::OnMenuSelect(Application* application)
{
    application->RequestQuit();
}
