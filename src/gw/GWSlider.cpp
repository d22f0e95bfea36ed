/*
 * Turns a press, a drag or an arrow step into a knob place and a value from 0 to 1, and paints the
 * track and the knob. MouseMoved records the pointer, MousePressed puts the knob there and pushes
 * a drag handler, and each drag step then goes through MoveKnob and SetPercentage. The value is
 * tied to the knob's x through GetTrackSpan, which is worked out afresh from the right arrow's
 * position, so the arrows must be placed before a value is set.
 */
#include "gw/GWSlider.h"

#include "app/Application.h"
#include "asset/Theme.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "gw/DragInputHandler.h"
#include "gw/GWScrollbar.h"
#include "gw/GWSliderArrow.h"
#include "util/Color.h"
#include "util/MathConstants.h"

namespace {

int ImageWidth(Application* application, ThemeAssetName name)
{
    Image* image = application->GetTheme()->GetThemeImage(name);
    return image != nullptr ? image->GetWidth() : 0;
}

}  // namespace

// Moves the knob with the pointer while it is dragged.
class SliderInputHandler final : public DragInputHandler {
public:
    explicit SliderInputHandler(GWSlider* slider) : m_slider(slider) {}

protected:
    void OnDrag(Application* application, float dx, float dy) override
    {
        const Vec3& tracked = m_slider->GetTrackedPosition();
        m_slider->MoveKnob(application, static_cast<int>(tracked.x + dx), static_cast<int>(tracked.y + dy));
    }

private:
    ~SliderInputHandler() override = default;

    // Counted: the screen may drop the slider in the middle of a drag.
    RefPtr<GWSlider> m_slider;
};

void SliderKnob::OnDraw(Application* application, Graphics* graphics)
{
    Image* image = application->GetTheme()->GetThemeImage(SCROLL_BALL_IMAGE);
    if (image == nullptr) {
        return;
    }
    graphics->PushTransform();
    // Drawing offsets are negated places: a knob at x 40 is drawn with offset -40.
    graphics->DrawImage(image, Vec3(-m_position.x, 5, 0), Graphics::FLIP_NONE, Color::White);
    graphics->PopTransform();
}

GWSlider::GWSlider(Application* application, const Vec3& position, const Size& size)
    : m_application(application)
{
    SetPosition(position);
    SetSize(size);
    m_rightArrow.Own(new GWSliderArrow(application, this, +1));
    m_leftArrow.Own(new GWSliderArrow(application, this, -1));
    m_knob = MakeRef<SliderKnob>();
    m_knob->SetPosition(Vec3(0, -5, 0));
    // With position x 50, width 100 and arrows 16 wide, the left arrow lands at 34 and the right
    // one at 50 + 8 + 100 - 3 = 155.
    int arrowWidth = ImageWidth(application, SCROLL_END_IMAGE);
    m_leftArrow->SetPosition(Vec3(position.x - static_cast<float>(arrowWidth), position.y, position.z));
    m_rightArrow->SetPosition(
        Vec3(position.x + static_cast<float>(arrowWidth / 2) + size.width - 3, position.y, 0));
}

GWSlider::~GWSlider()
{
    // Each arrow holds a plain pointer to the slider, which would dangle if the arrow lived
    // longer.
    m_leftArrow->Detach();
    m_rightArrow->Detach();
}

// A right arrow at 155, a slider at 50 and a ball 16 wide give 155 - 50 - 16 = 89. Moving the
// slider without its right arrow changes the result.
float GWSlider::GetTrackSpan()
{
    return m_rightArrow->GetPosition().x - static_cast<float>(static_cast<int>(GetPosition().x)) -
           static_cast<float>(ImageWidth(m_application, SCROLL_BALL_IMAGE));
}

void GWSlider::SetPercentage(float percentage)
{
    m_percentage = percentage < 0 ? 0 : (percentage > 1 ? 1 : percentage);
    m_knob->SetPosition(Vec3(GetTrackSpan() * m_percentage, -5, 0));
}

void GWSlider::ChangeKnobLocation(const Vec3& step)
{
    float span = GetTrackSpan();
    if (span <= 0) {
        return;
    }
    Vec3 knob = m_knob->GetPosition();
    float before = knob.x / span;
    // Only a step of exactly one pixel is accepted. On a span of 89, a knob at 89 gives 1, so a
    // step right is refused and a step left is taken.
    bool taken = (step.x == -1 && before >= 0) || (step.x == 1 && before < 1);
    if (!taken) {
        return;
    }
    // The value is the place before the step, so the knob may pass either
    // end by one pixel while the value stays within 0..1.
    m_knob->SetPosition(Vec3(knob.x + step.x, GetPosition().y, GetPosition().z));
    m_percentage = before;
    Changed();
}

void GWSlider::MoveKnob(Application* application, int x, int y)
{
    // The pointer's x is kept even beyond the track: on a span of 89, a drag to 120 gives the
    // value 1, and coming back by 20 to 100 still does.
    m_trackedPosition = Vec3(static_cast<float>(x), static_cast<float>(y - 5), 0);
    float span = GetTrackSpan();
    if (span > 0) {
        SetPercentage(static_cast<float>(x) / span);
        Changed();
    }
    application->Repaint();
}

void GWSlider::MousePressed(Application* application, MouseButton button)
{
    GWControl::MousePressed(application, button);
    application->PushInputHandler(MakeRef<SliderInputHandler>(this).Get());
    float span = GetTrackSpan();
    if (span > 0) {
        // A press carries no place, so the last MouseMoved supplies it. On a span of 100, x 25
        // gives 0.25, and x 130 gives 1 with the knob held at 100.
        float x = m_trackedPosition.x;
        if (x <= span) {
            m_knob->SetPosition(m_trackedPosition);
            m_percentage = x / span < 0 ? 0 : x / span;
        } else {
            m_knob->SetPosition(Vec3(span, m_trackedPosition.y, m_trackedPosition.z));
            m_percentage = 1;
        }
        Changed();
    }
    application->Repaint();
}

void GWSlider::MouseMoved(Application*, int x, int y)
{
    m_trackedPosition = Vec3(static_cast<float>(x), static_cast<float>(y - 5), 0);
}

void GWSlider::Draw(Application* application, Graphics* graphics)
{
    Theme* theme = application->GetTheme();
    Image* track = theme->GetThemeImage(SCROLL_MIDDLE_IMAGE);
    float arrowWidth = static_cast<float>(ImageWidth(application, SCROLL_END_IMAGE));
    float knobWidth = static_cast<float>(ImageWidth(application, SCROLL_BALL_IMAGE));
    // Each turned track image covers one pixel column. With arrow and ball 16 wide and a width of
    // 100 this is 124 - 16 = 108, and the loop draws 107 columns.
    int columns = static_cast<int>(arrowWidth * 1.5f + GetSize().width - arrowWidth + knobWidth) -
                  static_cast<int>(arrowWidth);
    for (int x = 0; track != nullptr && x < columns - 1; ++x) {
        graphics->PushTransform();
        graphics->Rotate(-PI / 2);
        graphics->Translate(Vec3(-arrowWidth, static_cast<float>(x), 0));
        graphics->DrawImage(track, Vec3::Origin, Graphics::FLIP_NONE, Color::White);
        graphics->PopTransform();
    }
    m_knob->OnDraw(application, graphics);
}
