#pragma once

// The menu bar of the main menu: Game (start, one more, replay, game
// number, clearing the score tables), Mode (the modes and difficulties and
// the custom setup), Preferences (one item per tab), Player ("None", one
// item per profile, the statistics), Timer, Window and Help. The main menu
// makes one at each visit, so the Player menu lists the profiles of that
// moment, installs its bar and deletes it when it is left; the application
// keeps its own reference to the installed bar until the next screen
// installs another. The help and about screens go (hidden) with it.

#include "mmenu/HelpMenu.h"
#include "util/RefPtr.h"

class AppMenuBar;
class Application;
class MainMenuState;

class MainMenuAppMenu {
public:
    MainMenuAppMenu(Application* application, MainMenuState* state);
    ~MainMenuAppMenu();
    MainMenuAppMenu(const MainMenuAppMenu&) = delete;
    MainMenuAppMenu& operator=(const MainMenuAppMenu&) = delete;

    AppMenuBar* GetAppMenuBar() const { return m_menuBar.Get(); }

private:
    void BuildAppMenu(Application* application);

    MainMenuState* m_state;  // outlives every bar it builds
    RefPtr<AppMenuBar> m_menuBar;
    HelpMenu m_helpMenu;
};
