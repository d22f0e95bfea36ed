#pragma once

// Runs the command of a menu item when the player chooses it.

#include "util/RefCounter.h"

class Application;

class MenuHandler : public virtual RefCounter {
public:
    virtual void OnMenuSelect(Application* application) = 0;
    // No command of the game uses it.
    virtual void OnMenuCheck(Application* application, bool checked);

protected:
    MenuHandler() = default;
    ~MenuHandler() override = default;
};
