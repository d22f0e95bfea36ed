#pragma once

// The commands of the Timer and Window menus that the main menu and the game
// share: start a countdown of some minutes, cancel the limit, and put the
// window back to its first size.

#include "app/MenuHandler.h"

class AppMenuBar;

class SetTimerMenuHandler : public MenuHandler {
public:
    explicit SetTimerMenuHandler(int minutes) : m_minutes(minutes) {}
    // Replaces any countdown under way.
    void OnMenuSelect(Application* application) override;

protected:
    ~SetTimerMenuHandler() override = default;

private:
    int m_minutes;
};

class ClearTimerMenuHandler : public MenuHandler {
public:
    ClearTimerMenuHandler() = default;
    void OnMenuSelect(Application* application) override;

protected:
    ~ClearTimerMenuHandler() override = default;
};

class ResetWindowSizeMenuHandler : public MenuHandler {
public:
    ResetWindowSizeMenuHandler() = default;
    void OnMenuSelect(Application* application) override;

protected:
    ~ResetWindowSizeMenuHandler() override = default;
};

// Appends the Timer menu (the six countdowns, then "Cancel Time Limit",
// set apart by a separator when asked) and the Window menu to the bar.
void AddTimerAndWindowMenus(AppMenuBar* bar, bool separateCancel);
