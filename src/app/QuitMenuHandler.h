#pragma once

// The "Exit" command: stops the application's main loop.

#include "app/MenuHandler.h"

class QuitMenuHandler final : public MenuHandler {
public:
    QuitMenuHandler() = default;

    void OnMenuSelect(Application* application) override;

private:
    ~QuitMenuHandler() override = default;
};
