#include "app/AppMenuEntries.h"

#include "app/AppMenuBar.h"
#include "app/AppMenuItem.h"
#include "app/AppSubMenu.h"

void AddAppSubMenu(AppMenuBar* bar, const char* title, const std::vector<AppMenuEntry>& entries)
{
    RefPtr<AppSubMenu> menu;
    menu.Own(bar->CreateSubMenu());
    menu->SetText(title);
    for (const AppMenuEntry& entry : entries) {
        if (entry.text == nullptr) {
            menu->AddSeparator();
            continue;
        }
        RefPtr<AppMenuItem> item;
        item.Own(bar->CreateMenuItem());
        item->SetText(entry.text);
        item->SetMenuHandler(entry.handler.Get());
        // A command with nothing behind it is shown greyed rather than left
        // to do nothing when chosen.
        item->SetEnabled(entry.handler != nullptr);
        menu->AddMenuItem(item.Get());
    }
    bar->AddSubMenu(menu.Get());
}
