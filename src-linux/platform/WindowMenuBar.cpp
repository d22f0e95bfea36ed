/*
 * Makes the in-window items and menus that WindowSubMenu's casts accept, and keeps a counted
 * reference to each menu added.
 */
#include "platform/WindowMenuBar.h"

#include "platform/WindowMenuItem.h"
#include "util/Verify.h"

void WindowMenuBar::AddSubMenu(AppSubMenu* subMenu)
{
    WindowSubMenu* windowMenu = dynamic_cast<WindowSubMenu*>(subMenu);
    VERIFY(windowMenu != nullptr);
    m_menus.emplace_back(windowMenu);
}

AppMenuItem* WindowMenuBar::CreateMenuItem()
{
    return new WindowMenuItem();
}

AppSubMenu* WindowMenuBar::CreateSubMenu()
{
    return new WindowSubMenu();
}
