#pragma once

// Receives keys, mouse and focus from the application's input stack. The
// stack walks from the newest handler down; an event operation that returns
// true consumes the event, so no older handler sees it.

#include "app/InputValues.h"
#include "util/RefCounter.h"

class Application;

class InputHandler : public virtual RefCounter {
public:
    // `character` is the key's Unicode translation when that is ASCII, 0
    // when it has none or another one (always 0 on release).
    virtual bool OnKeyPressed(Application* application, KeyCode key, char character, KeyModifier modifiers);
    virtual bool OnKeyReleased(Application* application, KeyCode key, char character, KeyModifier modifiers);
    // Button events carry no position: keep the last one from OnMouseMoved.
    virtual bool OnMousePressed(Application* application, MouseButton button, KeyModifier modifiers);
    virtual bool OnMouseReleased(Application* application, MouseButton button, KeyModifier modifiers);
    // x and y in logical 800 x 600 pixels (outside that range beside or above
    // the game area); dx and dy the pointer's raw motion in window pixels.
    virtual bool OnMouseMoved(Application* application, int x, int y, int dx, int dy);
    // Reaches every handler while the mouse is captured.
    virtual void OnInputFocus(Application* application, bool gained);

protected:
    InputHandler() = default;
    ~InputHandler() override = default;
};
