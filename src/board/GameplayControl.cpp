/*
 * Turns mouse and keyboard events into calls on the current game model and on the screen. A press
 * and its release drive the two halves of one launch in the model, while pausing and taking a shot
 * back go to the screen.
 */
#include "board/GameplayControl.h"

#include "app/Application.h"
#include "board/GameModel.h"
#include "board/GameplayScreen.h"
#include "util/MathConstants.h"

// 700 pixels of motion make half a turn, so 70 pixels turn the cannon by 18 degrees.
const float MOUSE_SENSITIVITY = PI / 700;

namespace {

// A mask of both keys, so a nonzero AND means that either one is held.
const KeyModifier KEYMOD_CTRL = KEYMOD_LCTRL | KEYMOD_RCTRL;

}  // namespace

GameplayControl::GameplayControl(GameplayScreen* screen, GameModel* model) : m_screen(screen), m_model(model)
{
}

bool GameplayControl::OnKeyReleased(Application*, KeyCode key, char, KeyModifier modifiers)
{
    if (key == KEY_M && (modifiers & KEYMOD_CTRL) != 0) {
        m_screen->Mulligan();
    } else if (key == KEY_P || key == KEY_ESCAPE) {
        m_screen->PauseGame();
    }
    return false;
}

// Any button fires but the wheel, whose ticks are no clicks.
bool GameplayControl::OnMousePressed(Application*, MouseButton button, KeyModifier)
{
    if (!IsWheelButton(button)) {
        m_model->PrepareFireGlorp();
    }
    return false;
}

bool GameplayControl::OnMouseReleased(Application*, MouseButton button, KeyModifier)
{
    if (!IsWheelButton(button)) {
        m_model->FireGlorp();
    }
    return false;
}

bool GameplayControl::OnMouseMoved(Application* application, int, int, int dx, int)
{
    m_model->AddCannonAngle(float(dx) * MOUSE_SENSITIVITY);
    application->Repaint();
    return true;
}

void GameplayControl::OnInputFocus(Application*, bool gained)
{
    // Losing the focus pauses the game; gaining it back does not resume it.
    if (!gained) {
        m_screen->PauseGame();
    }
}
