/*
 * Lists a window menu bar as text, and finds or runs an item by its menu title and its own text.
 * Listing and finding read the bar as a WindowMenuBar and treat another kind, or null, as having
 * no menus. Choosing builds on finding and calls the item's handler directly, with no window event
 * involved.
 */
#include "app/MenuBarListing.h"

#include "app/Application.h"
#include "app/MenuHandler.h"
#include "platform/WindowMenuBar.h"
#include "platform/WindowMenuItem.h"

std::vector<std::string> ListMenuBar(AppMenuBar* bar)
{
    std::vector<std::string> lines;
    auto* windowBar = dynamic_cast<WindowMenuBar*>(bar);
    if (windowBar == nullptr) {
        return lines;
    }
    for (const auto& menu : windowBar->GetMenus()) {
        std::string line = std::string(menu->GetText().GetText()) + ":";
        // Only the first entry follows a plain space; a menu without entries yields just "Title:".
        const char* joint = " ";
        for (const WindowSubMenu::Entry& entry : menu->GetEntries()) {
            line += joint;
            joint = " | ";
            if (entry.IsSeparator()) {
                line += "-";
            } else {
                line += entry.GetText().GetText();
                if (entry.subMenu) {
                    line += " >";
                }
            }
        }
        lines.push_back(line);
    }
    return lines;
}

AppMenuItem* FindMenuItem(AppMenuBar* bar, const std::string& menu, const std::string& item)
{
    auto* windowBar = dynamic_cast<WindowMenuBar*>(bar);
    if (windowBar == nullptr) {
        return nullptr;
    }
    for (const auto& subMenu : windowBar->GetMenus()) {
        if (menu != subMenu->GetText().GetText()) {
            continue;
        }
        for (const WindowSubMenu::Entry& entry : subMenu->GetEntries()) {
            // Entries without an item are passed over, nested menus aren't searched, and the first
            // match wins.
            if (entry.item && item == entry.item->GetText().GetText()) {
                return entry.item.Get();
            }
        }
    }
    return nullptr;
}

bool ChooseMenuItem(Application* application, const std::string& menu, const std::string& item)
{
    AppMenuItem* found = FindMenuItem(application->GetMenuBar(), menu, item);
    if (found == nullptr || found->GetMenuHandler() == nullptr) {
        return false;
    }
    found->GetMenuHandler()->OnMenuSelect(application);
    return true;
}
