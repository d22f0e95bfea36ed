#pragma once

// The menu bar of a game: Game (mulligan, last game, abort, exit),
// Preferences (one item per tab of the preferences window), Timer, Window
// and Help. The gameplay state makes one when it activates, installs its
// bar and deletes it when it deactivates; the application keeps its own
// reference to the installed bar until the next screen installs another.

#include "mmenu/HelpMenu.h"
#include "util/RefPtr.h"

class AppMenuBar;
class Application;
class GameplayState;

class GameAppMenu {
public:
    GameAppMenu(Application* application, GameplayState* state);
    ~GameAppMenu();
    GameAppMenu(const GameAppMenu&) = delete;
    GameAppMenu& operator=(const GameAppMenu&) = delete;

    AppMenuBar* GetAppMenuBar() const { return m_menuBar.Get(); }

private:
    void BuildAppMenu(Application* application);

    GameplayState* m_state;
    RefPtr<AppMenuBar> m_menuBar;
    HelpMenu m_helpMenu;
};
