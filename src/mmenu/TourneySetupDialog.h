#pragma once

// The "Tournament Setup" dialog: how many players and rounds, then "Play"
// or "Cancel". Play hides the dialog before it starts the game, because
// starting leaves the main menu, which deletes the dialog. The menu bar
// rests while it is up: Play starts the mode chosen, a tournament. The main menu
// makes a new dialog at each visit, so the values start from 2 players and
// 3 rounds again.

#include <functional>

#include "gw/DialogPresence.h"
#include "util/RefPtr.h"

class Application;
class GWButton;
class GWDialog;
class GWSpinner;

class TourneySetupDialog {
public:
    // `play` starts the tournament with the dialog's values.
    TourneySetupDialog(Application* application, std::function<void()> play);
    // Hides the dialog first when it is shown.
    ~TourneySetupDialog();
    TourneySetupDialog(const TourneySetupDialog&) = delete;
    TourneySetupDialog& operator=(const TourneySetupDialog&) = delete;

    // Each does nothing when the dialog already is so.
    void Show();
    void Hide();
    bool IsShown() const { return m_presence.IsShown(); }

    int GetPlayerCount() const { return m_playerCount; }
    int GetRoundCount() const { return m_roundCount; }
    GWDialog* GetDialog() const { return m_dialog.Get(); }
    GWSpinner* GetPlayersSpinner() const { return m_players.Get(); }
    GWSpinner* GetRoundsSpinner() const { return m_rounds.Get(); }
    GWButton* GetPlayButton() const { return m_play.Get(); }
    GWButton* GetCancelButton() const { return m_cancel.Get(); }

private:
    void BuildDialog(std::function<void()> play);

    Application* m_application;
    DialogPresence m_presence;
    RefPtr<GWDialog> m_dialog;
    RefPtr<GWSpinner> m_players;
    RefPtr<GWSpinner> m_rounds;
    RefPtr<GWButton> m_play;
    RefPtr<GWButton> m_cancel;
    int m_playerCount = 2;
    int m_roundCount = 3;
};
