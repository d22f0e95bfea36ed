#pragma once

// A player profile's statistics on a blue panel over the main menu: the
// name, the games played and won, the win percentage, and "Close". The
// numbers are read once, when the display is built. The panel is not
// exclusive: moves and clicks outside it reach the menu below.
//
// Close hides the display and hands it to its owner's close handler,
// which deletes it; the owner deletes the displays still open when the
// main menu is left, so none stays over a game.

#include <functional>

#include "gw/DialogPresence.h"
#include "util/RefPtr.h"
#include "util/SString.h"

class Application;
class GWPanel;
class GlorpProfile;

class ProfileStatDisplay {
public:
    using CloseHandler = std::function<void(ProfileStatDisplay*)>;

    // Built hidden; `onClose` runs after Close has hidden it.
    ProfileStatDisplay(Application* application, const GlorpProfile& profile, CloseHandler onClose);
    ~ProfileStatDisplay();
    ProfileStatDisplay(const ProfileStatDisplay&) = delete;
    ProfileStatDisplay& operator=(const ProfileStatDisplay&) = delete;

    // Each does nothing when the display already is so.
    void Show();
    void Hide();
    bool IsShown() const { return m_presence.IsShown(); }
    // What the Close button does.
    void Close();

    // "Win Percentage: 33%": the profile's fraction times 100, truncated.
    static SString FormatWinPercentage(float fraction);

private:
    DialogPresence m_presence;
    RefPtr<GWPanel> m_panel;
    CloseHandler m_onClose;
};
