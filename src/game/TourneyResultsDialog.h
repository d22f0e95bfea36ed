#pragma once

// The tournament's results table over the board: a row per player with the
// score of each played round and the total. Its one button announces the
// next player and starts their turn ("Next Round"), or, when no turn
// follows, goes back to the menu ("Back To Menu"). The screen that shows a
// table owns it; the button hides it before acting.
//
//   auto table = std::make_unique<TourneyResultsDialog>(app, screen, totals, rounds, nextPlayer);
//   table->Show();   // the mouse is released while it is shown

#include <vector>

#include "gw/DialogPresence.h"
#include "util/RefPtr.h"

class Application;
class GameplayScreen;
class GWButton;
class GWPanel;

// Where the table's columns start, from the left edge at 70, given each
// column's natural width: the 630 units of the table are shared out, a
// table too wide narrowing every column by the same amount.
std::vector<float> TourneyColumnStarts(const std::vector<int>& naturalWidths);

class TourneyResultsDialog {
public:
    // `totals` per player; `roundScores[player][round]`, -1 for a round not
    // played yet; `nextPlayer` 1-based, or -1 when the tournament is over.
    TourneyResultsDialog(Application* application, GameplayScreen* screen, const std::vector<int>& totals,
                         const std::vector<std::vector<int>>& roundScores, int nextPlayer);
    ~TourneyResultsDialog();
    TourneyResultsDialog(const TourneyResultsDialog&) = delete;
    TourneyResultsDialog& operator=(const TourneyResultsDialog&) = delete;

    void Show();
    void Hide();
    bool IsShown() const { return m_presence.IsShown(); }

    GWPanel* GetPanel() const { return m_panel.Get(); }
    GWButton* GetButton() const { return m_button.Get(); }

private:
    DialogPresence m_presence;
    RefPtr<GWPanel> m_panel;
    RefPtr<GWButton> m_button;
};
