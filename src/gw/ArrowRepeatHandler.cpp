/*
 * Lets the subclass's Step go first and requests the repaint afterwards, whether or not it
 * stepped.
 */
#include "gw/ArrowRepeatHandler.h"

#include "app/Application.h"

void ArrowRepeatHandler::OnUpdate(Application* application, unsigned int elapsed)
{
    if (elapsed % 500 != 0) {
        Step(application);
    }
    application->Repaint();
}
