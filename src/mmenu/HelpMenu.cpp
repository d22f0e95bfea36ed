/*
 * Makes the help and about dialogs up front, hands them to the handlers of the Help menu's entries
 * and hides both on destruction.
 */
#include "mmenu/HelpMenu.h"

#include "app/AppMenuEntries.h"
#include "mmenu/AboutDialog.h"
#include "mmenu/DefaultHelpTopics.h"
#include "mmenu/HelpData.h"
#include "mmenu/HelpDialog.h"
#include "mmenu/ShowAboutDialogMenuHandler.h"
#include "mmenu/ShowHelpDialogMenuHandler.h"

HelpMenu::HelpMenu(Application* application)
{
    // The dialog keeps its own counted reference, so the book lives on after this local goes.
    RefPtr<HelpData> help = MakeRef<HelpData>(DEFAULT_HELP_TOPIC_COUNT, DEFAULT_HELP_TOPICS);
    m_helpDialog = MakeRef<HelpDialog>(application, help.Get());
    m_aboutDialog = MakeRef<AboutDialog>(application);
}

HelpMenu::~HelpMenu()
{
    m_helpDialog->Hide();
    m_aboutDialog->Hide();
}

void HelpMenu::AddTo(AppMenuBar* bar)
{
    AddAppSubMenu(bar, "Help",
                  {{"About...", MakeRef<ShowAboutDialogMenuHandler>(m_aboutDialog.Get())},
                   {"Game Help...", MakeRef<ShowHelpDialogMenuHandler>(m_helpDialog.Get())}});
}
