/*
 * Stores one absolute deadline in milliseconds and compares it with the application's current time
 * on each query, so nothing has to tick. Having no limit is the largest unsigned value, which lies
 * ahead of any ordinary clock reading.
 */
#include "app/PlayTimer.h"

#include <cstdio>

#include "app/Application.h"

PlayTimer* PlayTimer::s_instance = nullptr;

void PlayTimer::Init(Application* application)
{
    delete s_instance;
    s_instance = new PlayTimer(application);
}

unsigned int PlayTimer::Now() const
{
    return m_application->GetCurrentTime();
}

void PlayTimer::SetCountdown(int minutes)
{
    m_deadline = Now() + static_cast<unsigned int>(minutes) * 60000u;
}

void PlayTimer::Expire()
{
    m_deadline = Now();
}

void PlayTimer::Reset()
{
    m_deadline = NO_DEADLINE;
}

bool PlayTimer::IsExpired() const
{
    return IsSet() && Now() >= m_deadline;
}

unsigned int PlayTimer::GetTimeLeft() const
{
    unsigned int now = Now();
    // Compared before subtracting, since an unsigned difference would wrap to a huge value after
    // the deadline.
    return now < m_deadline ? m_deadline - now : 0;
}

SString PlayTimer::GetTimeLeftFormatted() const
{
    unsigned int now = Now();
    if (now >= m_deadline) {
        return m_expiredText;
    }
    unsigned int left = m_deadline - now;
    char text[32];
    // 3725999 ms left gives "1:02:05"; the started second is dropped.
    std::snprintf(text, sizeof(text), "%u:%02u:%02u", left / 3600000u, (left / 60000u) % 60u, (left / 1000u) % 60u);
    return SString(text);
}
