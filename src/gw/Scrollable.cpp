#include "gw/Scrollable.h"

#include "app/Application.h"
#include "app/InputHandler.h"
#include "gw/GWScrollArrow.h"
#include "gw/GWScrollbar.h"

// On the input stack while the content's wheel is enabled: a wheel tick
// with the pointer over the content's area steps it twice, as two arrow
// steps. It lets every event through, so the panel below still sees it.
class ScrollWheelHandler final : public InputHandler {
public:
    ScrollWheelHandler(GWScrollbar* bar, Scrollable* content) : m_scrollBar(bar), m_scrollable(content) {}

    // The content calls this as it takes the handler off the stack, so a
    // dispatch that still holds the handler reaches nothing.
    void Detach()
    {
        m_scrollBar = nullptr;
        m_scrollable = nullptr;
    }

    bool OnMouseMoved(Application*, int x, int y, int, int) override
    {
        m_pointer = Vec3(static_cast<float>(x), static_cast<float>(y), 1);
        return false;
    }

    bool OnMousePressed(Application* application, MouseButton button, KeyModifier) override
    {
        if (m_scrollBar == nullptr || !IsOverContent()) {
            return false;
        }
        if (button == MOUSE_WHEEL_UP) {
            m_scrollBar->GetGWScrollArrowUp()->ShiftScrollable(application, 2);
        } else if (button == MOUSE_WHEEL_DOWN) {
            m_scrollBar->GetGWScrollArrowDown()->ShiftScrollable(application, 2);
        }
        return false;
    }

private:
    ~ScrollWheelHandler() override = default;

    bool IsOverContent() const
    {
        const Vec3& position = m_scrollable->GetScrollablePosition();
        const Size& size = m_scrollable->GetScrollableSize();
        return position.x <= m_pointer.x && m_pointer.x < position.x + size.width && position.y <= m_pointer.y &&
               m_pointer.y < position.y + size.height;
    }

    GWScrollbar* m_scrollBar;   // both detached before the content or the bar goes
    Vec3 m_pointer;             // logical screen coordinates
    Scrollable* m_scrollable;
};

Scrollable::Scrollable(Application* application, const Vec3& position, const Size& size)
    : m_clipHeight(size.height), m_size(size), m_position(position), m_application(application)
{
}

Scrollable::~Scrollable()
{
    DisableScrollWheel();
    if (m_scrollBar != nullptr) {
        m_scrollBar->SetScrollable(nullptr);
    }
}

void Scrollable::EnableScrollWheel()
{
    // A second enable must not leave the first handler on the stack.
    DisableScrollWheel();
    m_wheelHandler = MakeRef<ScrollWheelHandler>(m_scrollBar, this);
    m_application->PushInputHandler(m_wheelHandler.Get());
}

void Scrollable::DisableScrollWheel()
{
    if (!m_wheelHandler) {
        return;
    }
    m_wheelHandler->Detach();
    m_application->RemoveInputHandler(m_wheelHandler.Get());
    m_wheelHandler = nullptr;
}
