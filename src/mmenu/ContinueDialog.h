#pragma once

// "Saved Game Available": asks whether a game with saved progress starts
// afresh or continues. Each button hides the dialog and then starts the
// game through MainMenuState::StartGame with its continue flag. There is
// no other way out: Return and Escape choose nothing, and the menu bar
// rests while it is up, so the game it asks about stays the chosen one.
// The main menu makes one for every visit.

#include "gw/DialogPresence.h"
#include "util/RefPtr.h"

class Application;
class GWDialog;
class MainMenuState;

class ContinueDialog {
public:
    // Built hidden; the theme's dialog frame must be loaded.
    ContinueDialog(Application* application, MainMenuState* state);
    ~ContinueDialog();
    ContinueDialog(const ContinueDialog&) = delete;
    ContinueDialog& operator=(const ContinueDialog&) = delete;

    // Pushed for drawing, then for input; nothing when already shown. No
    // repaint is requested.
    void Show();
    // Removed in the same order; nothing when hidden.
    void Hide();
    bool IsShown() const { return m_presence.IsShown(); }
    GWDialog* GetDialog() const { return m_dialog.Get(); }

private:
    MainMenuState* m_state;      // owns this dialog
    RefPtr<GWDialog> m_dialog;
    DialogPresence m_presence;
};
