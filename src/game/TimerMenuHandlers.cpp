/*
 * Builds the Timer and Window menus and carries out their commands by passing each one to the
 * shared play timer or the application. The play timer must exist by the time a Timer item is
 * chosen.
 */
#include "game/TimerMenuHandlers.h"

#include <vector>

#include "app/AppMenuEntries.h"
#include "app/Application.h"
#include "app/PlayTimer.h"

void SetTimerMenuHandler::OnMenuSelect(Application*)
{
    // No frame is asked for here: a TimerDisplay on the update list sees its text change and
    // repaints.
    PlayTimer::GetInstance()->SetCountdown(m_minutes);
}

void ClearTimerMenuHandler::OnMenuSelect(Application*)
{
    PlayTimer::GetInstance()->Reset();
}

void ResetWindowSizeMenuHandler::OnMenuSelect(Application* application)
{
    application->ResetWindowSize();
}

void AddTimerAndWindowMenus(AppMenuBar* bar, bool separateCancel)
{
    // Each entry gets a handler of its own that carries its minutes, so text and number must be
    // changed together.
    std::vector<AppMenuEntry> timer = {{"Play for 5 Minutes", MakeRef<SetTimerMenuHandler>(5)},
                                       {"Play for 10 Minutes", MakeRef<SetTimerMenuHandler>(10)},
                                       {"Play for 15 Minutes", MakeRef<SetTimerMenuHandler>(15)},
                                       {"Play for 20 Minutes", MakeRef<SetTimerMenuHandler>(20)},
                                       {"Play for 30 Minutes", MakeRef<SetTimerMenuHandler>(30)},
                                       {"Play for 60 Minutes", MakeRef<SetTimerMenuHandler>(60)}};
    // Entries are listed in the order added, so the separator has to go in before the cancel item.
    if (separateCancel) {
        timer.push_back(AppMenuEntry::Separator());
    }
    timer.push_back({"Cancel Time Limit", MakeRef<ClearTimerMenuHandler>()});
    AddAppSubMenu(bar, "Timer", timer);
    AddAppSubMenu(bar, "Window", {{"Reset Window Size", MakeRef<ResetWindowSizeMenuHandler>()}});
}
