#include "gw/GWControl.h"

#include "gw/GWEventHandler.h"
#include "util/Verify.h"

GWControl::GWControl() = default;

GWControl::~GWControl() = default;

// The walk goes over a copy of counted references, so a handler may clear
// the list (or drop the last other reference to the control) while it
// runs: the control and the running handler stay alive, and no handler
// that was cleared away is called afterwards.
template <class Call>
void GWControl::Notify(Call call)
{
    RefPtr<GWControl> self(this);
    std::vector<RefPtr<GWEventHandler>> handlers = m_handlers;
    unsigned clears = m_clears;
    for (const RefPtr<GWEventHandler>& handler : handlers) {
        if (m_clears != clears) {
            break;
        }
        call(handler.Get());
    }
}

void GWControl::SetSize(const Size& size)
{
    m_size = size;
}

void GWControl::MouseOver(Application* application)
{
    Notify([application](GWEventHandler* handler) { handler->OnMouseOver(application); });
}

void GWControl::MouseOut(Application* application)
{
    Notify([application](GWEventHandler* handler) { handler->OnMouseOut(application); });
}

void GWControl::Click(Application* application, MouseButton button)
{
    Notify([application, button](GWEventHandler* handler) { handler->OnClick(application, button); });
}

void GWControl::MousePressed(Application* application, MouseButton button)
{
    Notify([application, button](GWEventHandler* handler) { handler->OnMousePressed(application, button); });
}

void GWControl::MouseReleased(Application* application, MouseButton button)
{
    Notify([application, button](GWEventHandler* handler) { handler->OnMouseReleased(application, button); });
}

void GWControl::MouseMoved(Application*, int, int) {}

void GWControl::Changed()
{
    Notify([](GWEventHandler* handler) { handler->OnChanged(); });
}

bool GWControl::Contains(float x, float y) const
{
    float left = m_position.x - m_boundOffset.x;
    float top = m_position.y - m_boundOffset.y;
    return left <= x && x < left + m_size.width && top <= y && y < top + m_size.height;
}

void GWControl::AddEventHandler(GWEventHandler* handler)
{
    VERIFY(handler != nullptr);
    m_handlers.emplace_back(handler);
}

void GWControl::ClearEventHandlers()
{
    m_handlers.clear();
    ++m_clears;
}

void GWControl::CenterRelativeTo(GWControl* other)
{
    m_position.x = other->m_position.x + other->m_size.width / 2.0f - m_size.width / 2.0f;
}
