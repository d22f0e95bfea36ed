#pragma once

// One arrow of a GWSlider: a press moves the knob one pixel at once, and
// one more on every frame while the arrow is held (ArrowPressedEvent).
// Only the slider makes arrows.

#include "gw/GWControl.h"
#include "util/RefPtr.h"
#include "util/Vec3.h"

class Application;
class ArrowPressedEvent;
class GWSlider;

class GWSliderArrow : public GWControl {
public:
    // `direction` +1 right, -1 left; sized as theme image 69.
    GWSliderArrow(Application* application, GWSlider* slider, int direction);

    int GetDirection() const { return m_direction; }
    bool IsRepeating() const;
    // One step of the knob in the arrow's direction.
    void ContinuePressing(const Vec3& ignored);
    // The slider calls this as it goes: the arrow stops and moves nothing more.
    void Detach();

    // GWControl
    void MouseOut(Application* application) override;
    void MousePressed(Application* application, MouseButton button) override;
    void MouseReleased(Application* application, MouseButton button) override;
    void Draw(Application* application, Graphics* graphics) override;

protected:
    ~GWSliderArrow() override;

private:
    void StopRepeating(Application* application);

    GWSlider* m_slider;  // the slider owns the arrow and detaches it when it goes
    // Added on every press and removed on the release; taken off the
    // update list before the arrow goes.
    RefPtr<ArrowPressedEvent> m_pressedEvent;
    int m_direction;
    Application* m_application;
};
