#pragma once

// One arrow button of a GWScrollbar: while any mouse button holds it, the
// content steps once per frame (ScrollArrowPressedHandler). Only the bar
// makes arrows; the owner adds them to its panel beside the bar.

#include "gw/GWControl.h"
#include "util/RefPtr.h"

class Application;
class GWScrollBall;
class GWScrollbar;
class ScrollArrowPressedHandler;

class GWScrollArrow : public GWControl {
public:
    // `direction` -1 for the up arrow, +1 for the down arrow; 13 by 13.
    GWScrollArrow(Application* application, int direction, GWScrollbar* bar, GWScrollBall* ball);

    // One step of the content and the ball, `steps` times the content's
    // scroll delta; repaints unless the bar has nothing to scroll.
    void ShiftScrollable(Application* application, int steps);

    int GetDirection() const { return m_direction; }
    float GetIncrementAmount() const { return m_increment; }
    void SetIncrementAmount(float increment) { m_increment = increment; }
    bool IsRepeating() const { return m_pressedHandler.Get() != nullptr; }
    // The bar calls this as it goes: the arrow stops and scrolls nothing more.
    void Detach();

    // GWControl: these notify no event handler.
    void MouseOut(Application* application) override;
    void MousePressed(Application* application, MouseButton button) override;
    void MouseReleased(Application* application, MouseButton button) override;
    void Draw(Application* application, Graphics* graphics) override;

protected:
    ~GWScrollArrow() override;

private:
    void StopRepeating();

    GWScrollbar* m_scrollBar;  // the bar owns the arrow and detaches it when it goes
    GWScrollBall* m_ball;      // the bar's, likewise
    int m_direction;
    float m_increment = 0.1f;
    // Registered while held; the arrow takes it off the update list before
    // it goes, so the repeat never outlives the arrow.
    RefPtr<ScrollArrowPressedHandler> m_pressedHandler;
    Application* m_application;
};
