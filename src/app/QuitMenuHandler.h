#pragma once

// The "Exit" command: a quit request (Application::RequestQuit).

#include "app/MenuHandler.h"

class QuitMenuHandler final : public MenuHandler {
public:
    QuitMenuHandler() = default;

    void OnMenuSelect(Application* application) override;

private:
    ~QuitMenuHandler() override = default;
};
