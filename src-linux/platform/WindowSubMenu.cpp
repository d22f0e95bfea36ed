/*
 * Builds a menu's entry list by appending, and tells an entry's text and whether it can be chosen
 * from which of its two pointers is set.
 */
#include "platform/WindowSubMenu.h"

#include "util/Verify.h"

bool WindowSubMenu::Entry::IsChoosable() const
{
    return subMenu || (item && item->IsEnabled());
}

SString WindowSubMenu::Entry::GetText() const
{
    if (item) {
        return item->GetText();
    }
    if (subMenu) {
        return subMenu->GetText();
    }
    return SString::blank;
}

void WindowSubMenu::AddMenuItem(AppMenuItem* item)
{
    WindowMenuItem* windowItem = dynamic_cast<WindowMenuItem*>(item);
    VERIFY(windowItem != nullptr);
    Entry entry;
    entry.item = windowItem;
    m_entries.push_back(entry);
}

void WindowSubMenu::AddSubMenu(AppSubMenu* subMenu)
{
    WindowSubMenu* windowMenu = dynamic_cast<WindowSubMenu*>(subMenu);
    // A menu holding a counted reference to itself would never reach count zero.
    VERIFY(windowMenu != nullptr && windowMenu != this);
    Entry entry;
    entry.subMenu = windowMenu;
    m_entries.push_back(entry);
}

void WindowSubMenu::AddSeparator()
{
    m_entries.push_back(Entry());
}
