#pragma once

// The Help menu that both menu bars end with: "About..." and "Game
// Help...", each over a screen of its own. The screens live as long as
// their items; the menu hides them when it goes, since they belong to the
// screen whose bar it is.

#include "util/RefPtr.h"

class AboutDialog;
class AppMenuBar;
class Application;
class HelpDialog;

class HelpMenu {
public:
    explicit HelpMenu(Application* application);
    ~HelpMenu();
    HelpMenu(const HelpMenu&) = delete;
    HelpMenu& operator=(const HelpMenu&) = delete;

    // Appends the menu to the bar.
    void AddTo(AppMenuBar* bar);

private:
    RefPtr<HelpDialog> m_helpDialog;
    RefPtr<AboutDialog> m_aboutDialog;
};
