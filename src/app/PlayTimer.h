#pragma once

// The play-time limit: a deadline on the application's clock. The game in
// progress when it passes is the last one; the menus set, cancel or expire
// it and the game screen shows the time left. One instance for the whole run.

#include "util/SString.h"

class Application;

class PlayTimer {
public:
    static const unsigned int NO_DEADLINE = 0xFFFFFFFFu;

    // Makes the instance, with no limit set, on `application`'s clock; a
    // second call replaces the first instance.
    static void Init(Application* application);
    // Null before Init.
    static PlayTimer* GetInstance() { return s_instance; }

    PlayTimer(const PlayTimer&) = delete;
    PlayTimer& operator=(const PlayTimer&) = delete;

    // The limit is `minutes` from now.
    void SetCountdown(int minutes);
    // The limit is reached now.
    void Expire();
    // No limit.
    void Reset();

    bool IsSet() const { return m_deadline != NO_DEADLINE; }
    bool IsExpired() const;
    // Milliseconds until the deadline, 0 once it has passed.
    unsigned int GetTimeLeft() const;
    // "h:mm:ss" while the deadline lies ahead, else the expired text.
    SString GetTimeLeftFormatted() const;
    void SetExpiredText(SString text) { m_expiredText = text; }

private:
    explicit PlayTimer(Application* application) : m_application(application) {}
    ~PlayTimer() = default;

    unsigned int Now() const;

    static PlayTimer* s_instance;

    Application* m_application;  // lives as long as the run
    unsigned int m_deadline = NO_DEADLINE;
    SString m_expiredText;
};
