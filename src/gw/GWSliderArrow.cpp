/*
 * Steps a slider's knob on a press and keeps stepping it for as long as a repeat handler stays on
 * the application's update list. Each step runs from the handler through ContinuePressing to the
 * slider's ChangeKnobLocation. The handler points to the arrow and the arrow to the slider without
 * counting, so each link is set to null before its target goes.
 */
#include "gw/GWSliderArrow.h"

#include "app/Application.h"
#include "asset/Theme.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "gw/ArrowRepeatHandler.h"
#include "gw/GWScrollbar.h"
#include "gw/GWSlider.h"
#include "util/Color.h"
#include "util/MathConstants.h"

// Moves the knob while its arrow is held.
class ArrowPressedEvent final : public ArrowRepeatHandler {
public:
    explicit ArrowPressedEvent(GWSliderArrow* arrow) : m_arrow(arrow) {}

    // After this, Step does nothing, even if something still holds the handler.
    void Detach() { m_arrow = nullptr; }

protected:
    void Step(Application*) override
    {
        if (m_arrow != nullptr) {
            m_arrow->ContinuePressing(Vec3());
        }
    }

private:
    ~ArrowPressedEvent() override = default;

    GWSliderArrow* m_arrow;  // detached by the arrow before it goes
};

GWSliderArrow::GWSliderArrow(Application* application, GWSlider* slider, int direction)
    : m_slider(slider), m_direction(direction), m_application(application)
{
    Image* image = application->GetTheme()->GetThemeImage(SCROLL_END_IMAGE);
    if (image != nullptr) {
        SetSize(Size(static_cast<float>(image->GetWidth()), static_cast<float>(image->GetHeight())));
    }
    m_pressedEvent = MakeRef<ArrowPressedEvent>(this);
}

GWSliderArrow::~GWSliderArrow()
{
    // Cut off first, so the handler cannot reach a half-destroyed arrow; the application must
    // still be alive here.
    m_pressedEvent->Detach();
    StopRepeating(m_application);
}

bool GWSliderArrow::IsRepeating() const
{
    return m_pressedEvent->IsActive();
}

void GWSliderArrow::Detach()
{
    // A later press may start the repeat again, but with no slider its steps move nothing.
    StopRepeating(m_application);
    m_slider = nullptr;
}

void GWSliderArrow::StopRepeating(Application* application)
{
    // Also reached when no repeat is running, as when the pointer merely passes over the arrow.
    application->RemoveUpdateHandler(m_pressedEvent.Get());
}

void GWSliderArrow::ContinuePressing(const Vec3&)
{
    if (m_slider != nullptr) {
        m_slider->ChangeKnobLocation(Vec3(static_cast<float>(m_direction), 0, 0));
    }
}

void GWSliderArrow::MousePressed(Application* application, MouseButton button)
{
    // The first step does not wait for a frame, so even the shortest click moves the knob, and it
    // comes before the base class handles the press.
    ContinuePressing(Vec3());
    GWControl::MousePressed(application, button);
    // A second button on a held arrow steps once more but does not double
    // the repeat.
    if (!m_pressedEvent->IsActive()) {
        application->AddUpdateHandler(m_pressedEvent.Get());
    }
    application->Repaint();
}

void GWSliderArrow::MouseReleased(Application* application, MouseButton button)
{
    GWControl::MouseReleased(application, button);
    StopRepeating(application);
    application->Repaint();
}

void GWSliderArrow::MouseOut(Application* application)
{
    // Coming back with the button still down does not resume the repeat; only a press adds the
    // handler.
    StopRepeating(application);
    application->Repaint();
}

void GWSliderArrow::Draw(Application* application, Graphics* graphics)
{
    Image* image = application->GetTheme()->GetThemeImage(SCROLL_END_IMAGE);
    if (image == nullptr) {
        return;
    }
    // One upward image serves both arrows: the flip picks the direction, the quarter turn lays it
    // sideways, and the offset by the image's width makes up for turning about the origin.
    Graphics::FlipType flip = m_direction > 0 ? Graphics::FLIP_NONE : Graphics::FLIP_VERTICAL;
    graphics->PushTransform();
    graphics->Rotate(PI / 2);
    graphics->DrawImage(image, Vec3(0, static_cast<float>(image->GetWidth()), 0), flip, Color::White);
    graphics->PopTransform();
}
