#pragma once

// The in-window menu bar's model: its menus in the order added. The strip
// above the game area shows the installed bar (MenuStrip).

#include <vector>

#include "app/AppMenuBar.h"
#include "platform/WindowSubMenu.h"
#include "util/RefPtr.h"

class WindowMenuBar final : public AppMenuBar {
public:
    WindowMenuBar() = default;

    void AddSubMenu(AppSubMenu* subMenu) override;
    AppMenuItem* CreateMenuItem() override;
    AppSubMenu* CreateSubMenu() override;

    const std::vector<RefPtr<WindowSubMenu>>& GetMenus() const { return m_menus; }

private:
    ~WindowMenuBar() override = default;

    std::vector<RefPtr<WindowSubMenu>> m_menus;
};
