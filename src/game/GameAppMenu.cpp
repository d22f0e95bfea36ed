/*
 * Builds the menu bar shown during a game and ties its items to small handlers. Choosing an item
 * runs its handler, which acts on the gameplay state, the play timer or a preferences tab. The
 * handlers keep the state as a plain pointer, and the application can hold the bar longer than
 * this object lives, so the state must last as long as an item can be chosen.
 */
#include "game/GameAppMenu.h"

#include "app/AppMenuBar.h"
#include "app/AppMenuEntries.h"
#include "app/Application.h"
#include "app/MenuHandler.h"
#include "app/PlayTimer.h"
#include "app/QuitMenuHandler.h"
#include "game/GameplayState.h"
#include "game/PreferenceTabMenuHandler.h"
#include "game/TimerMenuHandlers.h"
#include "records/Preference.h"

namespace {

class MulliganHandler : public MenuHandler {
public:
    explicit MulliganHandler(GameplayState* state) : m_state(state) {}
    void OnMenuSelect(Application* application) override
    {
        m_state->Mulligan();
        // The choice comes from the menu, so the screen is asked to redraw once the state has
        // changed.
        application->Repaint();
    }

private:
    GameplayState* m_state;
};

// The game under way is the last: the program ends when it returns to the menu.
class LastGameHandler : public MenuHandler {
public:
    void OnMenuSelect(Application*) override { PlayTimer::GetInstance()->Expire(); }
};

class AbortGameHandler : public MenuHandler {
public:
    explicit AbortGameHandler(GameplayState* state) : m_state(state) {}
    void OnMenuSelect(Application*) override { m_state->AbortGame(); }

private:
    GameplayState* m_state;
};

}  // namespace

GameAppMenu::GameAppMenu(Application* application, GameplayState* state)
    : m_state(state), m_helpMenu(application)
{
    // The help menu is a member, already constructed at this point, so the build can add it to the
    // bar.
    BuildAppMenu(application);
}

GameAppMenu::~GameAppMenu() = default;

void GameAppMenu::BuildAppMenu(Application* application)
{
    m_menuBar.Own(application->CreateMenuBar());
    AppMenuBar* bar = m_menuBar.Get();
    // Saving a game in progress is not offered anywhere: the item is disabled.
    AddAppSubMenu(bar, "Game",
                  {{"Mulligan", MakeRef<MulliganHandler>(m_state)},
                {"Last Game", MakeRef<LastGameHandler>()},
                {"Save Game...", nullptr},
                {"Abort Game", MakeRef<AbortGameHandler>(m_state)},
                {"Exit Glorp", MakeRef<QuitMenuHandler>()}});
    // Each handler carries its own tab constant, so reordering the items does not change which tab
    // they open; "Game..." leads to the appearance tab.
    AddAppSubMenu(bar, "Preferences",
                  {{"General...", MakeRef<PreferenceTabMenuHandler>(PREFERENCE_TAB_GENERAL)},
                {"Game...", MakeRef<PreferenceTabMenuHandler>(PREFERENCE_TAB_APPEARANCE)},
                {"Sound...", MakeRef<PreferenceTabMenuHandler>(PREFERENCE_TAB_SOUND)},
                {"Backgrounds...", MakeRef<PreferenceTabMenuHandler>(PREFERENCE_TAB_BACKGROUND)},
                {"Puzzle...", MakeRef<PreferenceTabMenuHandler>(PREFERENCE_TAB_PUZZLE)}});
    AddTimerAndWindowMenus(bar, false);
    // Help is added after the other menus.
    m_helpMenu.AddTo(bar);
}
