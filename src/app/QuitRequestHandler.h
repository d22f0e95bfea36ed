#pragma once

// Takes over a quit the player asked for (the window's close button, the
// quit shortcut, the "Exit" command) while a screen holds work that a quit
// would lose: it asks the player and ends the program itself, with
// Application::Stop, once the player agrees.

#include "util/RefCounter.h"

class Application;

class QuitRequestHandler : public virtual RefCounter {
public:
    virtual void OnQuitRequested(Application* application) = 0;

protected:
    QuitRequestHandler() = default;
    ~QuitRequestHandler() override = default;
};
