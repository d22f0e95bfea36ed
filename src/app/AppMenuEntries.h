#pragma once

// Fills a menu bar from a list of entries: the game's screens build their
// menus this way, each item with the handler that runs its command.

#include <vector>

#include "app/MenuHandler.h"
#include "util/RefPtr.h"

class AppMenuBar;

struct AppMenuEntry {
    const char* text;              // null: a separator line
    RefPtr<MenuHandler> handler;  // null: the item is shown disabled

    static AppMenuEntry Separator() { return {nullptr, nullptr}; }
};

// Appends a submenu titled `title` with the entries in order; the items
// hold their handlers, the bar its submenu.
void AddAppSubMenu(AppMenuBar* bar, const char* title, const std::vector<AppMenuEntry>& entries);
