#pragma once

// An input handler that swallows every key and mouse event, so no older
// handler receives them while it is on the stack; focus changes still pass.

#include "app/InputHandler.h"

class InputNullifier : public InputHandler {
public:
    InputNullifier() = default;

    bool OnKeyPressed(Application* application, KeyCode key, char character, KeyModifier modifiers) override;
    bool OnKeyReleased(Application* application, KeyCode key, char character, KeyModifier modifiers) override;
    bool OnMousePressed(Application* application, MouseButton button, KeyModifier modifiers) override;
    bool OnMouseReleased(Application* application, MouseButton button, KeyModifier modifiers) override;
    bool OnMouseMoved(Application* application, int x, int y, int dx, int dy) override;

protected:
    ~InputNullifier() override = default;
};
