#pragma once

// What covers the screen while a game is paused: the game-paused picture
// and a column of four buttons (resume, preferences, end the game, quit),
// with keys for each. The panel is exclusive: nothing reaches the game below.

#include "util/RefPtr.h"

class Application;
class DrawHandler;
class Font;
class GWPanel;
class GameplayState;
class InputHandler;

inline constexpr const char* PAUSEBUTTON_FONT = "VeraBd.ttf";

class PauseMenu {
public:
    static const int BUTTON_FONT_SIZE = 12;
    static const int BUTTON_SPACING = 10;

    // Builds the panel; nothing is shown yet.
    PauseMenu(Application* application, GameplayState* state);
    // Hides the menu first when it is shown.
    ~PauseMenu();
    PauseMenu(const PauseMenu&) = delete;
    PauseMenu& operator=(const PauseMenu&) = delete;

    // Each does nothing when the menu is already so.
    void Show();
    void Hide();
    bool IsShown() const { return m_shown; }
    GWPanel* GetPanel() const { return m_panel.Get(); }

private:
    void GeneratePausePanel();

    Application* m_app;
    GameplayState* m_state;
    RefPtr<DrawHandler> m_display;
    RefPtr<InputHandler> m_hotkeys;
    RefPtr<GWPanel> m_panel;
    RefPtr<Font> m_buttonFont;
    bool m_shown = false;
};
