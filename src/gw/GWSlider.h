#pragma once

// A horizontal slider for a value from 0 to 1: a knob that a press puts
// under the pointer and a drag moves along the track, and two arrows that
// move it one pixel per frame while held. Every move is announced through
// Changed. It shows the scroll bar's images turned a quarter turn.

#include "gw/GWControl.h"
#include "util/RefCounter.h"
#include "util/RefPtr.h"
#include "util/Vec3.h"

class Application;
class GWSliderArrow;

// The knob; only the x of its position is drawn.
class SliderKnob : public RefCounter {
public:
    SliderKnob() = default;

    void SetPosition(const Vec3& position) { m_position = position; }
    const Vec3& GetPosition() const { return m_position; }
    // In the slider's frame.
    void OnDraw(Application* application, Graphics* graphics);

private:
    ~SliderKnob() override = default;

    Vec3 m_position;
};

class GWSlider : public GWControl {
public:
    // Places the arrows beside `size` at `position`; theme images 69 to 71
    // must be loaded.
    GWSlider(Application* application, const Vec3& position, const Size& size);

    // Separate controls: the owner adds them to its panel beside the slider.
    GWSliderArrow* GetArrowLeft() const { return m_leftArrow.Get(); }
    GWSliderArrow* GetArrowRight() const { return m_rightArrow.Get(); }
    SliderKnob* GetSliderKnob() const { return m_knob.Get(); }
    const Vec3& GetTrackedPosition() const { return m_trackedPosition; }

    float GetPercentage() const { return m_percentage; }
    // Limited to 0..1, with the knob moved to match; announces nothing.
    void SetPercentage(float percentage);
    // Kept for callers that follow SetPercentage with it; SetPercentage
    // has already moved the knob.
    void ChangePositionFromPercentage(float) {}
    // One arrow step of `step`.x pixels (the arrow's direction).
    void ChangeKnobLocation(const Vec3& step);
    // One drag step to the pointer at (x, y) in the slider's frame.
    void MoveKnob(Application* application, int x, int y);
    // How far the knob's x runs: from 0 (value 0) to this (value 1).
    float GetTrackSpan();

    // GWControl
    // Any button puts the knob under the pointer and starts a drag.
    void MousePressed(Application* application, MouseButton button) override;
    void MouseMoved(Application* application, int x, int y) override;
    void Draw(Application* application, Graphics* graphics) override;

protected:
    // Unlinks the arrows, which may outlive the slider in their panel.
    ~GWSlider() override;

private:
    RefPtr<SliderKnob> m_knob;
    Vec3 m_trackedPosition;  // the pointer, its y moved up by 5
    RefPtr<GWSliderArrow> m_rightArrow;
    RefPtr<GWSliderArrow> m_leftArrow;
    float m_percentage = 0;
    Application* m_application;
};
