#pragma once

// The input handler of play: the mouse turns the cannon, a press readies a
// launch and a release launches (the wheel does neither); keys pause and
// ask for a mulligan.

#include "app/InputHandler.h"

class GameModel;
class GameplayScreen;

extern const float MOUSE_SENSITIVITY;  // radians per pixel of x motion

class GameplayControl : public InputHandler {
public:
    // The screen outlives the control; it points the control at each
    // level's model with SetModel before deleting the old one.
    GameplayControl(GameplayScreen* screen, GameModel* model);

    void SetModel(GameModel* model) { m_model = model; }

    bool OnKeyReleased(Application* application, KeyCode key, char character, KeyModifier modifiers) override;
    bool OnMousePressed(Application* application, MouseButton button, KeyModifier modifiers) override;
    bool OnMouseReleased(Application* application, MouseButton button, KeyModifier modifiers) override;
    bool OnMouseMoved(Application* application, int x, int y, int dx, int dy) override;
    void OnInputFocus(Application* application, bool gained) override;

protected:
    ~GameplayControl() override = default;

private:
    GameplayScreen* m_screen;
    GameModel* m_model;
};
