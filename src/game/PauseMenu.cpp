/*
 * Puts a picture, a panel of buttons and a set of hotkeys on the application's draw and input
 * stacks while the game is paused. Buttons and keys lead to the same four actions on the gameplay
 * state or the application. The constructor builds the parts once; Show and Hide just push and
 * remove them, with m_shown keeping the two paired. The state is held as a plain pointer
 * throughout, so it must live as long as a key or click can reach it.
 */
#include "game/PauseMenu.h"

#include "app/Application.h"
#include "app/DrawHandler.h"
#include "app/InputHandler.h"
#include "app/InputValues.h"
#include "asset/Theme.h"
#include "game/GameImages.h"
#include "game/GameplayState.h"
#include "graphics/Font.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "gw/GWButton.h"
#include "gw/GWEventHandler.h"
#include "gw/GWPanel.h"
#include "records/Preference.h"
#include "util/Color.h"

namespace {

// The game-paused picture, centred on the screen.
class PauseMenuDisplay : public DrawHandler {
public:
    bool OnDraw(Application* application, Graphics* graphics) override
    {
        // Fetched on each draw, so it comes from the application's current theme; without the
        // picture nothing is drawn.
        Image* image = application->GetTheme()->GetThemeImage(IMAGE_GAME_PAUSED);
        if (image != nullptr) {
            int x = (graphics->GetDisplayWidth() - image->GetWidth()) / 2;
            int y = (graphics->GetDisplayHeight() - image->GetHeight()) / 2;
            // The position is given as a negative hotspot: a picture 200 wide on a display of 640
            // gets x = 220, and the hotspot -220 puts its left edge there.
            graphics->DrawImage(image, Vec3(static_cast<float>(-x), static_cast<float>(-y), 0), Graphics::FLIP_NONE,
                                Color::White);
        }
        return false;
    }

protected:
    ~PauseMenuDisplay() override = default;
};

// Shared by the E key and the End Game button so that both keep the same order: the game is
// resumed first, then aborted.
void EndGame(GameplayState* state)
{
    state->ResumeGame();
    state->AbortGame();
}

// The keys act on release and pass the event on, so that the exclusive
// panel below swallows it and the game never sees it.
class PauseMenuHotkeys : public InputHandler {
public:
    explicit PauseMenuHotkeys(GameplayState* state) : m_state(state) {}

    bool OnKeyReleased(Application* application, KeyCode key, char, KeyModifier) override
    {
        switch (key) {
        case KEY_ESCAPE:
        case KEY_P:
            m_state->ResumeGame();
            break;
        case KEY_R:
            // Nothing here resumes the game or hides the menu, so the pause goes on behind the
            // preferences.
            application->GetPreference()->Show();
            break;
        case KEY_E:
            EndGame(m_state);
            break;
        case KEY_X:
            application->Stop();
            break;
        default:
            break;
        }
        return false;
    }

protected:
    ~PauseMenuHotkeys() override = default;

private:
    GameplayState* m_state;
};

class ResumeHandler : public GWEventHandler {
public:
    explicit ResumeHandler(GameplayState* state) : m_state(state) {}
    void OnClick(Application*, MouseButton) override { m_state->ResumeGame(); }

private:
    GameplayState* m_state;
};

// Needs no state of its own, as the application comes with the click.
class OpenPrefsHandler : public GWEventHandler {
public:
    void OnClick(Application* application, MouseButton) override { application->GetPreference()->Show(); }
};

class EndGameHandler : public GWEventHandler {
public:
    explicit EndGameHandler(GameplayState* state) : m_state(state) {}
    void OnClick(Application*, MouseButton) override { EndGame(m_state); }

private:
    GameplayState* m_state;
};

class ExitProgramHandler : public GWEventHandler {
public:
    void OnClick(Application* application, MouseButton) override { application->Stop(); }
};

}  // namespace

PauseMenu::PauseMenu(Application* application, GameplayState* state) : m_app(application), m_state(state)
{
    // The font has to exist before the panel is generated, because the buttons are built with it.
    m_buttonFont.Own(application->GetGraphics()->CreateFont(PAUSEBUTTON_FONT, BUTTON_FONT_SIZE));
    GeneratePausePanel();
    m_display.Own(new PauseMenuDisplay());
    m_hotkeys.Own(new PauseMenuHotkeys(state));
}

PauseMenu::~PauseMenu()
{
    // Otherwise the stacks would keep the hotkeys, and with them a pointer to the state, after the
    // menu has gone.
    Hide();
}

void PauseMenu::GeneratePausePanel()
{
    m_panel.Own(new GWPanel());
    m_panel->SetExclusive(true);
    RefPtr<GWEventHandler> handlers[] = {
        MakeRef<ResumeHandler>(m_state),
        MakeRef<OpenPrefsHandler>(),
        MakeRef<EndGameHandler>(m_state),
        MakeRef<ExitProgramHandler>(),
    };
    // Paired by index with the handlers above, so both arrays and the loop's bound change
    // together. The keys named in brackets are those of the hotkeys' switch.
    const char* const texts[] = {"Resume Game (Esc)", "Preferences (R)", "End Game (E)", "Exit Program (X)"};

    Graphics* graphics = m_app->GetGraphics();
    float centre = static_cast<float>(graphics->GetDisplayWidth() / 2);
    float y = static_cast<float>(graphics->GetDisplayHeight()) / 2.25f;
    for (int i = 0; i < 4; ++i) {
        RefPtr<GWButton> button;
        button.Own(new GWButton(m_app->GetTheme(), m_buttonFont.Get()));
        button->SetText(texts[i]);
        const Size& size = button->GetSize();
        // The first button is centred on the starting height and the rest follow below: on a
        // display 720 high y is 320, so buttons 30 high have their tops at 305, 345, 385 and 425.
        if (i == 0) {
            y -= 0.5f * size.height;
        }
        button->SetPosition(Vec3(centre - 0.5f * size.width, y, 0));
        y += size.height + BUTTON_SPACING;
        button->AddEventHandler(handlers[i].Get());
        m_panel->AddControl(button.Get());
    }
}

void PauseMenu::Show()
{
    if (m_shown) {
        return;
    }
    m_app->PushDrawHandler(m_display.Get());
    m_app->PushDrawHandler(m_panel.Get());
    m_app->PushInputHandler(m_panel.Get());
    // Pushed after the panel to lie above it; beneath the exclusive panel the hotkeys would
    // receive no keys.
    m_app->PushInputHandler(m_hotkeys.Get());
    m_shown = true;
    m_app->Repaint();
}

void PauseMenu::Hide()
{
    if (!m_shown) {
        return;
    }
    // Undoes Show in reverse order.
    m_app->RemoveInputHandler(m_hotkeys.Get());
    m_app->RemoveInputHandler(m_panel.Get());
    m_app->RemoveDrawHandler(m_panel.Get());
    m_app->RemoveDrawHandler(m_display.Get());
    m_shown = false;
    m_app->Repaint();
}
