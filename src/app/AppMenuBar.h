#pragma once

// A menu bar: submenus in the order added. Made by the platform
// (Application::CreateMenuBar) and shown with Application::SetMenuBar.

#include "util/RefCounter.h"

class AppMenuItem;
class AppSubMenu;

class AppMenuBar : public virtual RefCounter {
public:
    // Appends the submenu (counted); the bar shows it once installed.
    virtual void AddSubMenu(AppSubMenu* subMenu) = 0;
    // New item and submenu for this bar's platform (count 1, owned by the caller).
    virtual AppMenuItem* CreateMenuItem() = 0;
    virtual AppSubMenu* CreateSubMenu() = 0;

protected:
    AppMenuBar() = default;
    ~AppMenuBar() override = default;
};
