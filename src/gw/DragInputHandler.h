#pragma once

// On top of the input stack while a scroll ball or a slider knob is
// dragged: hands on the pointer's motion, also outside the control, until
// any button is released anywhere, and then takes itself off. It lets
// every event through, so the panel below still tells the control where
// the pointer really is while it is over it.

#include "app/InputHandler.h"

class DragInputHandler : public InputHandler {
public:
    bool OnMouseMoved(Application* application, int x, int y, int dx, int dy) final;
    bool OnMouseReleased(Application* application, MouseButton button, KeyModifier modifiers) final;

protected:
    DragInputHandler() = default;
    ~DragInputHandler() override = default;

    // The motion in logical units: the window reports it in its own pixels,
    // which differ from logical ones in a window that is not 800 by 600.
    virtual void OnDrag(Application* application, float dx, float dy) = 0;
};
