#pragma once

// Shown while a file panel is open: darkens the screen and takes every key
// and mouse event, so nothing below reacts until the panel closes.

#include "app/DrawHandler.h"
#include "app/InputHandler.h"

class DialogOverlayHandler final : public DrawHandler, public InputHandler {
public:
    DialogOverlayHandler() = default;

    bool OnDraw(Application* application, Graphics* graphics) override;
    bool OnKeyPressed(Application* application, KeyCode key, char character, KeyModifier modifiers) override;
    bool OnKeyReleased(Application* application, KeyCode key, char character, KeyModifier modifiers) override;
    bool OnMousePressed(Application* application, MouseButton button, KeyModifier modifiers) override;
    bool OnMouseReleased(Application* application, MouseButton button, KeyModifier modifiers) override;
    bool OnMouseMoved(Application* application, int x, int y, int dx, int dy) override;

private:
    ~DialogOverlayHandler() override = default;
};
