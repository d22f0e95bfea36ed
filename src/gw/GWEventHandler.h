#pragma once

// What a screen attaches to a control to hear about it: each action is a
// small subclass that overrides the callbacks it needs and keeps a plain
// pointer to what it acts on (its owner outlives the control's handlers).

#include "app/InputValues.h"
#include "util/RefCounter.h"

class Application;

class GWEventHandler : public virtual RefCounter {
public:
    // Each is called by the control's notification of the same name; all
    // do nothing unless overridden.
    virtual void OnMouseOver(Application* application);
    virtual void OnMouseOut(Application* application);
    virtual void OnMousePressed(Application* application, MouseButton button);
    virtual void OnMouseReleased(Application* application, MouseButton button);
    // A press and a release of `button` over the control.
    virtual void OnClick(Application* application, MouseButton button);
    // The control's value was set (also to the value it had).
    virtual void OnChanged();

protected:
    GWEventHandler() = default;
    ~GWEventHandler() override = default;
};
