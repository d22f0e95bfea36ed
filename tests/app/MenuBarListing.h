#pragma once

// Reads a menu bar made by the window's own menu strip back as text, and
// chooses its items as a player would.

#include <string>
#include <vector>

class AppMenuBar;
class AppMenuItem;
class Application;

// One line per menu: "Title: first | second | - | third", "-" standing for
// a separator and "Title >" for a nested menu.
std::vector<std::string> ListMenuBar(AppMenuBar* bar);
// Null when the bar has no such menu or item.
AppMenuItem* FindMenuItem(AppMenuBar* bar, const std::string& menu, const std::string& item);
// Runs the item's handler; false when there is no such item or it has none.
bool ChooseMenuItem(Application* application, const std::string& menu, const std::string& item);
