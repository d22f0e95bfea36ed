#include "game/TimerMenuHandlers.h"

#include "app/Application.h"
#include "app/PlayTimer.h"

void SetTimerMenuHandler::OnMenuSelect(Application*)
{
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
