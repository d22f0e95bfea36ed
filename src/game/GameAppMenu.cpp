#include "game/GameAppMenu.h"

#include <initializer_list>

#include "app/AppMenuBar.h"
#include "app/AppMenuItem.h"
#include "app/AppSubMenu.h"
#include "app/Application.h"
#include "app/MenuHandler.h"
#include "app/PlayTimer.h"
#include "app/QuitMenuHandler.h"
#include "game/GameplayState.h"
#include "game/TimerMenuHandlers.h"
#include "mmenu/AboutDialog.h"
#include "mmenu/DefaultHelpTopics.h"
#include "mmenu/HelpData.h"
#include "mmenu/HelpDialog.h"
#include "mmenu/ShowAboutDialogMenuHandler.h"
#include "mmenu/ShowHelpDialogMenuHandler.h"
#include "records/Preference.h"

namespace {

class MulliganHandler : public MenuHandler {
public:
    explicit MulliganHandler(GameplayState* state) : m_state(state) {}
    void OnMenuSelect(Application* application) override
    {
        m_state->Mulligan();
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

class GenericGamePrefMenuHandler : public MenuHandler {
public:
    explicit GenericGamePrefMenuHandler(const char* tab) : m_tab(tab) {}
    void OnMenuSelect(Application* application) override { application->GetPreference()->Show(m_tab); }

private:
    SString m_tab;
};

struct MenuEntry {
    const char* text;
    RefPtr<MenuHandler> handler;  // null: the item does nothing
};

void AddSubMenu(AppMenuBar* bar, const char* title, std::initializer_list<MenuEntry> entries)
{
    RefPtr<AppSubMenu> menu;
    menu.Own(bar->CreateSubMenu());
    menu->SetText(title);
    for (const MenuEntry& entry : entries) {
        RefPtr<AppMenuItem> item;
        item.Own(bar->CreateMenuItem());
        item->SetText(entry.text);
        item->SetMenuHandler(entry.handler.Get());
        menu->AddMenuItem(item.Get());
    }
    bar->AddSubMenu(menu.Get());
}

}  // namespace

GameAppMenu::GameAppMenu(Application* application, GameplayState* state) : m_state(state)
{
    BuildAppMenu(application);
}

// The help and about screens belong to the game's screen: they do not stay
// over the next one.
GameAppMenu::~GameAppMenu()
{
    m_helpDialog->Hide();
    m_aboutDialog->Hide();
}

void GameAppMenu::BuildAppMenu(Application* application)
{
    m_menuBar.Own(application->CreateMenuBar());
    AppMenuBar* bar = m_menuBar.Get();
    // Saving a game in progress is not offered anywhere: the item stays inert.
    AddSubMenu(bar, "Game",
               {{"Mulligan", MakeRef<MulliganHandler>(m_state)},
                {"Last Game", MakeRef<LastGameHandler>()},
                {"Save Game...", nullptr},
                {"Abort Game", MakeRef<AbortGameHandler>(m_state)},
                {"Exit Glorp", MakeRef<QuitMenuHandler>()}});
    AddSubMenu(bar, "Preferences",
               {{"General...", MakeRef<GenericGamePrefMenuHandler>(PREFERENCE_TAB_GENERAL)},
                {"Game...", MakeRef<GenericGamePrefMenuHandler>(PREFERENCE_TAB_APPEARANCE)},
                {"Sound...", MakeRef<GenericGamePrefMenuHandler>(PREFERENCE_TAB_SOUND)},
                {"Backgrounds...", MakeRef<GenericGamePrefMenuHandler>(PREFERENCE_TAB_BACKGROUND)},
                {"Puzzle...", MakeRef<GenericGamePrefMenuHandler>(PREFERENCE_TAB_PUZZLE)}});
    AddSubMenu(bar, "Timer",
               {{"Play for 5 Minutes", MakeRef<SetTimerMenuHandler>(5)},
                {"Play for 10 Minutes", MakeRef<SetTimerMenuHandler>(10)},
                {"Play for 15 Minutes", MakeRef<SetTimerMenuHandler>(15)},
                {"Play for 20 Minutes", MakeRef<SetTimerMenuHandler>(20)},
                {"Play for 30 Minutes", MakeRef<SetTimerMenuHandler>(30)},
                {"Play for 60 Minutes", MakeRef<SetTimerMenuHandler>(60)},
                {"Cancel Time Limit", MakeRef<ClearTimerMenuHandler>()}});
    AddSubMenu(bar, "Window", {{"Reset Window Size", MakeRef<ResetWindowSizeMenuHandler>()}});
    // The help and about screens live as long as their items, that is as
    // long as the bar.
    RefPtr<HelpData> help = MakeRef<HelpData>(DEFAULT_HELP_TOPIC_COUNT, DEFAULT_HELP_TOPICS);
    m_helpDialog = MakeRef<HelpDialog>(application, help.Get());
    m_aboutDialog = MakeRef<AboutDialog>(application);
    AddSubMenu(bar, "Help",
               {{"About...", MakeRef<ShowAboutDialogMenuHandler>(m_aboutDialog.Get())},
                {"Game Help...", MakeRef<ShowHelpDialogMenuHandler>(m_helpDialog.Get())}});
}
