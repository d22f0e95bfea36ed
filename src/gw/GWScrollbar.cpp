/*
 * Ties a ball and two arrows to one Scrollable. Pointer moves over the bar record a place in the
 * bar's own coordinates; a left press pushes an input handler that goes on adding the drag's
 * movements to that place. The press, the drag and the arrows all reach MoveBallTo, which sets the
 * content and the ball together. The arrows are separate controls beside the bar, so it should be
 * placed through ChangeScrollbarLengthAndPosition, which moves them along with it.
 */
#include "gw/GWScrollbar.h"

#include "app/Application.h"
#include "asset/Theme.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "gw/DragInputHandler.h"
#include "gw/GWScrollArrow.h"
#include "gw/Scrollable.h"
#include "util/Color.h"

namespace {

float EndImageHeight(Application* application)
{
    Image* image = application->GetTheme()->GetThemeImage(SCROLL_END_IMAGE);
    return image != nullptr ? static_cast<float>(image->GetHeight()) : 0.0f;
}

}  // namespace

// Moves the ball with the pointer while it is dragged.
class ScrollInputHandler final : public DragInputHandler {
public:
    explicit ScrollInputHandler(GWScrollbar* bar) : m_scrollBar(bar) {}

protected:
    void OnDrag(Application* application, float dx, float dy) override
    {
        // Tracking comes first, because MoveScrollBall reads the place that it updates.
        m_scrollBar->TrackMouseBy(dx, dy);
        m_scrollBar->MoveScrollBall(application);
    }

private:
    ~ScrollInputHandler() override = default;

    // Counted: the screen may drop the bar in the middle of a drag.
    RefPtr<GWScrollbar> m_scrollBar;
};

void GWScrollBall::OnDraw(Application* application, Graphics* graphics)
{
    Image* image = application->GetTheme()->GetThemeImage(SCROLL_BALL_IMAGE);
    if (image == nullptr) {
        return;
    }
    graphics->PushTransform();
    graphics->Translate(m_position);
    // Cancels the ball's x, so only its y shows: a ball at (-2, 40) has its image drawn at (0,
    // 45).
    graphics->DrawImage(image, Vec3(-m_position.x, 5, 0), Graphics::FLIP_NONE, Color::White);
    graphics->PopTransform();
}

GWScrollbar::GWScrollbar(Application* application) : m_application(application)
{
    // Made before the arrows, which are given a plain pointer to it.
    m_ball = MakeRef<GWScrollBall>();
    m_upArrow.Own(new GWScrollArrow(application, -1, this, m_ball.Get()));
    m_downArrow.Own(new GWScrollArrow(application, +1, this, m_ball.Get()));
    m_upArrow->SetPosition(Vec3(0, -1, 0));
    m_downArrow->SetPosition(Vec3(0, 1, 0));
    m_ball->SetPosition(Vec3(-2, EndImageHeight(application) + static_cast<float>(m_offset), 1));
}

GWScrollbar::~GWScrollbar()
{
    // Unlinks the content, so that it keeps neither a wheel nor a pointer aimed at this bar.
    SetScrollable(nullptr);
    // A panel may hold the arrows longer than the bar lives, so they must let go of the bar and
    // the ball.
    m_upArrow->Detach();
    m_downArrow->Detach();
}

void GWScrollbar::SetScrollable(Scrollable* content)
{
    // Setting the same content again skips the unlinking and leaves its wheel as it was.
    if (m_scrollable != nullptr && m_scrollable != content) {
        // The old content's wheel points at this bar.
        m_scrollable->DisableScrollWheel();
        m_scrollable->SetScrollBar(nullptr);
    }
    m_scrollable = content;
    if (content != nullptr) {
        content->SetScrollBar(this);
    }
}

void GWScrollbar::ChangeScrollbarLengthAndPosition(const Vec3& position, const Size& size)
{
    SetSize(size);
    SetPosition(position);
    m_upArrow->SetPosition(position);
    // The down arrow ends where the bar does: a bar at y 100, 200 high, with an end image 13 high
    // puts it at 287.
    m_downArrow->SetPosition(
        Vec3(position.x, position.y + size.height - EndImageHeight(m_application), position.z));
}

void GWScrollbar::SetIncrementAmount(float increment)
{
    m_upArrow->SetIncrementAmount(increment);
    m_downArrow->SetIncrementAmount(increment);
}

void GWScrollbar::ResetScrollBar()
{
    // Moves the ball alone; the content keeps its scroll position.
    m_ball->SetPosition(Vec3(-2, GetBallTop(), 1));
}

float GWScrollbar::GetBallTop() const
{
    return static_cast<float>(m_offset) + m_upArrow->GetSize().height;
}

float GWScrollbar::GetBallBottom() const
{
    // Like the top, this is a y within the bar: with a height of 200, arrows 13 high and an offset
    // of 0, the ball ranges from 13 to 174.
    return GetSize().height - 2 * m_upArrow->GetSize().height - static_cast<float>(m_offset);
}

bool GWScrollbar::HasMoreThanItShows() const
{
    return m_scrollable != nullptr &&
           m_scrollable->GetScrollableCurrentHeightLevel() > m_scrollable->GetScrollableClipHeight();
}

void GWScrollbar::MoveBallTo(float y)
{
    float top = GetBallTop();
    float bottom = GetBallBottom();
    // A bar too short for its arrows has no range to divide by.
    if (m_scrollable == nullptr || bottom <= 0) {
        return;
    }
    if (y < top) {
        y = top;
    } else if (y > bottom) {
        y = bottom;
    }
    float fraction = (y - top) / bottom;
    // Happens on a short bar whose bottom lies above its top: with top 13 and bottom 9, a y of 20
    // is clamped to 9 and gives -4 / 9, which becomes 0.
    if (fraction < 0) {
        fraction = 0;
    } else if (fraction > 1) {
        fraction = 1;
    }
    m_scrollable->ViewNewScrollLocation(fraction);
    m_ball->SetPosition(Vec3(-2, y, 1));
}

void GWScrollbar::MoveScrollBall(Application* application)
{
    if (HasMoreThanItShows()) {
        // Only the ball is clamped, not the tracked place, so after a drag past the end the
        // pointer has to come back before the ball moves again.
        MoveBallTo(m_currentMouse.y);
    }
    application->Repaint();
}

void GWScrollbar::TrackMouseBy(float dx, float dy)
{
    m_previousMouse = m_currentMouse;
    m_currentMouse = Vec3(m_currentMouse.x + dx, m_currentMouse.y + dy, 1);
}

// Left empty so that a drag goes on when the pointer strays off the bar.
void GWScrollbar::MouseOut(Application*) {}

void GWScrollbar::MousePressed(Application* application, MouseButton button)
{
    if (button != MOUSE_LEFT) {
        return;
    }
    // The temporary reference ends with this statement; from then on the application's input stack
    // keeps the handler, and the handler keeps the bar.
    application->PushInputHandler(MakeRef<ScrollInputHandler>(this).Get());
    // Brings the ball to the pointer at once, without waiting for the first drag movement.
    MoveScrollBall(application);
}

void GWScrollbar::MouseReleased(Application*, MouseButton) {}

void GWScrollbar::MouseMoved(Application*, int x, int y)
{
    m_previousMouse = m_currentMouse;
    m_currentMouse = Vec3(static_cast<float>(x), static_cast<float>(y), 1);
}

void GWScrollbar::Draw(Application* application, Graphics* graphics)
{
    Image* track = application->GetTheme()->GetThemeImage(SCROLL_MIDDLE_IMAGE);
    // Leaves 13 for the arrow at each end: a bar 200 high draws the track 174 times, at y 13 to
    // 186, and one of 26 or less draws none.
    int rows = static_cast<int>(GetSize().height - 26);
    for (int i = 0; track != nullptr && i < rows; ++i) {
        graphics->PushTransform();
        graphics->Translate(Vec3(0, static_cast<float>(13 + i), 0));
        graphics->DrawImage(track, Vec3::Origin, Graphics::FLIP_NONE, Color::White);
        graphics->PopTransform();
    }
    // Drawn after the track so that it lies on top. The arrows are not drawn here, being controls
    // of their own.
    m_ball->OnDraw(application, graphics);
}
