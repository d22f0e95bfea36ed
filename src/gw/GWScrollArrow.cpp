/*
 * Scrolls a bar's content while one of its arrows is held. A press creates a handler and puts it
 * on the application's update list; its Step calls back into ShiftScrollable, which scrolls the
 * content and then moves the ball. A release, the pointer leaving, Detach and the destructor all
 * go through StopRepeating. The handler points at the arrow without owning it, so that link must
 * be cut before the arrow goes.
 */
#include "gw/GWScrollArrow.h"

#include "app/Application.h"
#include "asset/Theme.h"
#include "graphics/Graphics.h"
#include "gw/ArrowRepeatHandler.h"
#include "gw/GWScrollbar.h"
#include "gw/Scrollable.h"
#include "util/Color.h"

// Steps the content while its arrow is held.
class ScrollArrowPressedHandler final : public ArrowRepeatHandler {
public:
    explicit ScrollArrowPressedHandler(GWScrollArrow* arrow) : m_arrow(arrow) {}

    void Detach() { m_arrow = nullptr; }

protected:
    void Step(Application* application) override
    {
        if (m_arrow != nullptr) {
            m_arrow->ShiftScrollable(application, 1);
        }
    }

private:
    ~ScrollArrowPressedHandler() override = default;

    GWScrollArrow* m_arrow;  // detached by the arrow before it goes
};

GWScrollArrow::GWScrollArrow(Application* application, int direction, GWScrollbar* bar, GWScrollBall* ball)
    : m_scrollBar(bar), m_ball(ball), m_direction(direction), m_application(application)
{
    SetSize(Size(13, 13));
}

GWScrollArrow::~GWScrollArrow()
{
    StopRepeating();
}

void GWScrollArrow::Detach()
{
    StopRepeating();
    // Cleared together, because ShiftScrollable tests only the bar before it uses the ball.
    m_scrollBar = nullptr;
    m_ball = nullptr;
}

void GWScrollArrow::StopRepeating()
{
    if (!m_pressedHandler) {
        return;
    }
    // Detached before removal, so that a handler still referenced elsewhere finds null in Step and
    // does nothing.
    m_pressedHandler->Detach();
    m_application->RemoveUpdateHandler(m_pressedHandler.Get());
    m_pressedHandler = nullptr;
}

void GWScrollArrow::MouseOut(Application*)
{
    StopRepeating();
}

void GWScrollArrow::MousePressed(Application* application, MouseButton)
{
    // A second button on a held arrow would start a second repeat that no
    // release could stop.
    if (m_pressedHandler) {
        return;
    }
    m_pressedHandler = MakeRef<ScrollArrowPressedHandler>(this);
    application->AddUpdateHandler(m_pressedHandler.Get());
}

void GWScrollArrow::MouseReleased(Application*, MouseButton)
{
    StopRepeating();
}

void GWScrollArrow::ShiftScrollable(Application* application, int steps)
{
    Scrollable* content = m_scrollBar != nullptr ? m_scrollBar->GetScrollable() : nullptr;
    // Content exactly as tall as its clip height counts as having nothing to scroll.
    if (content == nullptr || content->GetScrollableCurrentHeightLevel() <= content->GetScrollableClipHeight()) {
        return;
    }
    float y = content->GetScrollPosition().y;
    // The up arrow needs a position past the beginning, the down arrow one short of the end.
    bool canStep = m_direction < 0 ? y > content->GetScrollableBegin().y : y < content->GetScrollableEnd().y;
    if (canStep) {
        content->ScrollScrollable(-m_direction);
        // The delta is read after the content has scrolled, and the ball moves against its sign:
        // from y 50, a delta of -2 with 3 steps asks for 56, which MoveBallTo may still clamp.
        m_scrollBar->MoveBallTo(m_ball->GetPosition().y - static_cast<float>(content->GetScrollDeltaAmount() * steps));
    }
    application->Repaint();
}

void GWScrollArrow::Draw(Application* application, Graphics* graphics)
{
    Image* image = application->GetTheme()->GetThemeImage(SCROLL_END_IMAGE);
    if (image == nullptr) {
        return;
    }
    Graphics::FlipType flip = m_direction < 0 ? Graphics::FLIP_NONE : Graphics::FLIP_VERTICAL;
    graphics->DrawImage(image, Vec3::Origin, flip, Color::White);
}
