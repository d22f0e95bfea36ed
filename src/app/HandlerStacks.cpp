/*
 * Keeps three lists and sends the application's events through them. Draw and input handlers enter
 * at the front, so a walk from the beginning meets the newest first, while update entries go to
 * the back. Walks run over a copy made of counted references, which lets a callback push or remove
 * handlers freely. Changing the input list also forgets the last pointer position, which
 * DispatchMousePressedAt consults before passing a press on.
 */
#include "app/HandlerStacks.h"

#include <vector>

#include "app/DrawHandler.h"
#include "app/InputHandler.h"
#include "app/UpdateHandler.h"
#include "graphics/Graphics.h"
#include "util/Verify.h"

namespace {

// The first match from the front is the newest entry, so a handler pushed twice stays registered
// once. Returning right after the erase avoids stepping an invalidated iterator.
template <class T>
void RemoveNewest(std::list<RefPtr<T>>& stack, T* handler)
{
    for (auto it = stack.begin(); it != stack.end(); ++it) {
        if (it->Get() == handler) {
            stack.erase(it);
            return;
        }
    }
}

}  // namespace

HandlerStacks::HandlerStacks() = default;

HandlerStacks::~HandlerStacks()
{
    // Destroying the lists alone would drop the references but leave the update handlers
    // activated.
    Clear();
}

void HandlerStacks::PushDrawHandler(DrawHandler* handler)
{
    VERIFY(handler != nullptr);
    m_draw.emplace_front(handler);
}

void HandlerStacks::RemoveDrawHandler(DrawHandler* handler)
{
    RemoveNewest(m_draw, handler);
}

void HandlerStacks::PushInputHandler(InputHandler* handler)
{
    VERIFY(handler != nullptr);
    m_input.emplace_front(handler);
    // The new handler has seen no motion yet, so the next press with a free pointer must send one
    // first.
    m_pointerSeen = false;
}

void HandlerStacks::RemoveInputHandler(InputHandler* handler)
{
    RemoveNewest(m_input, handler);
    // The handler uncovered here may have missed motions that the removed one consumed.
    m_pointerSeen = false;
}

void HandlerStacks::AddUpdateHandler(UpdateHandler* handler, unsigned int now)
{
    VERIFY(handler != nullptr);
    handler->Activate();
    m_update.push_back(UpdateEntry{RefPtr<UpdateHandler>(handler), now});
}

void HandlerStacks::RemoveUpdateHandler(UpdateHandler* handler)
{
    // Entries leave the list before the handler hears of it, and a local
    // reference keeps the handler alive until its last deactivation.
    RefPtr<UpdateHandler> pin(handler);
    int removed = 0;
    for (auto it = m_update.begin(); it != m_update.end();) {
        if (it->handler.Get() == handler) {
            it = m_update.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    // Balances the Activate of each registration: a handler added twice loses two entries and gets
    // two calls, bringing its count from 2 back to 0.
    for (int i = 0; i < removed; ++i) {
        handler->Deactivate();
    }
}

void HandlerStacks::Clear()
{
    // Moved out first: a handler's destructor may call back into the stacks.
    std::list<RefPtr<DrawHandler>> draw;
    std::list<RefPtr<InputHandler>> input;
    std::list<UpdateEntry> update;
    draw.swap(m_draw);
    input.swap(m_input);
    update.swap(m_update);
    m_pointerSeen = false;
    for (UpdateEntry& entry : update) {
        entry.handler->Deactivate();
    }
}

// Stops at the first call that returns true. The copy is not compared with the live list, so a
// handler removed earlier in the same walk still gets an event that nobody has consumed.
template <class Call>
bool HandlerStacks::WalkInput(Call call)
{
    std::vector<RefPtr<InputHandler>> walk(m_input.begin(), m_input.end());
    for (const RefPtr<InputHandler>& handler : walk) {
        if (call(handler.Get())) {
            return true;
        }
    }
    return false;
}

bool HandlerStacks::DispatchKeyPressed(Application* application, KeyCode key, char character,
                                       KeyModifier modifiers)
{
    return WalkInput([&](InputHandler* h) { return h->OnKeyPressed(application, key, character, modifiers); });
}

bool HandlerStacks::DispatchKeyReleased(Application* application, KeyCode key, char character,
                                        KeyModifier modifiers)
{
    return WalkInput([&](InputHandler* h) { return h->OnKeyReleased(application, key, character, modifiers); });
}

bool HandlerStacks::DispatchMousePressed(Application* application, MouseButton button, KeyModifier modifiers)
{
    return WalkInput([&](InputHandler* h) { return h->OnMousePressed(application, button, modifiers); });
}

bool HandlerStacks::DispatchMousePressedAt(Application* application, int x, int y, bool captured,
                                           MouseButton button, KeyModifier modifiers)
{
    // With the last motion at (400, 300), a press there goes straight out; after a push or removal
    // it is preceded by a motion to (400, 300). The motion's result is ignored, so the press
    // follows even if a handler consumed the motion.
    if (!captured && !(m_pointerSeen && m_pointerX == x && m_pointerY == y)) {
        DispatchMouseMoved(application, x, y, 0, 0);
    }
    return DispatchMousePressed(application, button, modifiers);
}

bool HandlerStacks::DispatchMouseReleased(Application* application, MouseButton button, KeyModifier modifiers)
{
    return WalkInput([&](InputHandler* h) { return h->OnMouseReleased(application, button, modifiers); });
}

bool HandlerStacks::DispatchMouseMoved(Application* application, int x, int y, int dx, int dy)
{
    // Recorded first: a handler this motion pushes has not seen it.
    m_pointerSeen = true;
    m_pointerX = x;
    m_pointerY = y;
    return WalkInput([&](InputHandler* h) { return h->OnMouseMoved(application, x, y, dx, dy); });
}

void HandlerStacks::DispatchInputFocus(Application* application, bool gained)
{
    WalkInput([&](InputHandler* h) {
        h->OnInputFocus(application, gained);
        // False keeps the walk going, so no handler can hide a focus change from older ones.
        return false;
    });
}

void HandlerStacks::DispatchUpdates(Application* application, unsigned int now)
{
    std::vector<UpdateEntry> walk(m_update.begin(), m_update.end());
    for (const UpdateEntry& entry : walk) {
        // A handler removed earlier in this walk was deactivated then.
        if (entry.handler->IsActive()) {
            // A handler added at 4200 hears 800 when now is 5000; the unsigned difference stays
            // right even if the clock wraps between the two.
            entry.handler->OnUpdate(application, now - entry.added);
        }
    }
}

void HandlerStacks::DispatchRepaint(Application* application, Graphics* graphics)
{
    // Walked on a copy: a handler that takes itself off the stack while
    // drawing must not break the walk.
    std::vector<RefPtr<DrawHandler>> walk(m_draw.begin(), m_draw.end());
    float count = static_cast<float>(walk.size());
    graphics->PushTransform();
    for (size_t i = 0; i < walk.size(); ++i) {
        // Starts afresh for each handler, otherwise the depth slices would compound. With four
        // handlers, depth z of the second (i = 1) becomes z/4 - 1/4.
        graphics->TransformIdentity();
        graphics->Translate(Vec3(0, 0, -static_cast<float>(i) / count));
        graphics->Scale(Vec3(1, 1, 1 / count));
        if (walk[i]->OnDraw(application, graphics)) {
            break;
        }
    }
    graphics->PopTransform();
}
