#pragma once

// The Preferences items of the main menu's and the game's menu bars: each
// opens the preferences window on its tab.

#include "app/Application.h"
#include "app/MenuHandler.h"
#include "records/Preference.h"
#include "util/SString.h"

class PreferenceTabMenuHandler final : public MenuHandler {
public:
    explicit PreferenceTabMenuHandler(const char* tab) : m_tab(tab) {}

    void OnMenuSelect(Application* application) override { application->GetPreference()->Show(m_tab); }

private:
    ~PreferenceTabMenuHandler() override = default;

    SString m_tab;
};
