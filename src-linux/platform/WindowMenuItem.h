#pragma once

// A menu item of the in-window menu bar: its text and enabled state.

#include "app/AppMenuItem.h"

class WindowMenuItem final : public AppMenuItem {
public:
    WindowMenuItem() = default;

    bool IsEnabled() override { return m_enabled; }
    void SetEnabled(bool enabled) override { m_enabled = enabled; }
    // The menus show no key equivalents.
    void SetHotkey(KeyCode, KeyModifier) override {}
    SString GetText() override { return m_text; }
    void SetText(SString text) override { m_text = text; }

private:
    ~WindowMenuItem() override = default;

    SString m_text;
    bool m_enabled = true;
};
