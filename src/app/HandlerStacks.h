#pragma once

// The input and draw stacks and the update list of an application, with
// their dispatch rules. The stacks hold counted references, newest first;
// the update list runs oldest first. Every walk pins the handlers it calls,
// so a handler that removes itself (or another) during a call stays alive
// until the walk ends.

#include <list>

#include "app/InputValues.h"
#include "util/RefPtr.h"

class Application;
class DrawHandler;
class Graphics;
class InputHandler;
class UpdateHandler;

class HandlerStacks {
public:
    struct UpdateEntry {
        RefPtr<UpdateHandler> handler;
        unsigned int added;  // application time of the registration
    };

    HandlerStacks();
    ~HandlerStacks();
    HandlerStacks(const HandlerStacks&) = delete;
    HandlerStacks& operator=(const HandlerStacks&) = delete;

    // Pushing null is fatal. Removing erases the newest entry holding the
    // pointer and does nothing when there is none.
    void PushDrawHandler(DrawHandler* handler);
    void RemoveDrawHandler(DrawHandler* handler);
    void PushInputHandler(InputHandler* handler);
    void RemoveInputHandler(InputHandler* handler);
    // Activates the handler and appends an entry stamped `now`.
    void AddUpdateHandler(UpdateHandler* handler, unsigned int now);
    // Erases every entry of the handler, deactivating it once per entry.
    void RemoveUpdateHandler(UpdateHandler* handler);
    // Releases every handler (update handlers are deactivated).
    void Clear();

    // Key and mouse events walk a copy of the input stack, newest first,
    // until a handler consumes the event; they return whether one did.
    bool DispatchKeyPressed(Application* application, KeyCode key, char character, KeyModifier modifiers);
    bool DispatchKeyReleased(Application* application, KeyCode key, char character, KeyModifier modifiers);
    bool DispatchMousePressed(Application* application, MouseButton button, KeyModifier modifiers);
    // A press with the pointer at (x, y). Handlers find what lies under a
    // press from the last motion they saw, so a free pointer that they have
    // not seen at (x, y) since the input stack last changed first gets a
    // motion there with no delta: a pointer resting where a new panel has
    // put a button clicks it. A captured pointer steers by its deltas and
    // gets none.
    bool DispatchMousePressedAt(Application* application, int x, int y, bool captured, MouseButton button,
                                KeyModifier modifiers);
    bool DispatchMouseReleased(Application* application, MouseButton button, KeyModifier modifiers);
    bool DispatchMouseMoved(Application* application, int x, int y, int dx, int dy);
    // Every input handler hears a focus change.
    void DispatchInputFocus(Application* application, bool gained);
    // Active handlers of a copy of the list, oldest first, with now minus
    // their registration time; handlers added meanwhile wait a frame.
    void DispatchUpdates(Application* application, unsigned int now);
    // Draws newest first: handler i of n with its depths scaled by 1/n and
    // moved back by i/n, so newer handlers cover older ones although they
    // draw first. A handler returning true hides every older one.
    void DispatchRepaint(Application* application, Graphics* graphics);

    const std::list<RefPtr<DrawHandler>>& GetDrawHandlers() const { return m_draw; }
    const std::list<RefPtr<InputHandler>>& GetInputHandlers() const { return m_input; }
    const std::list<UpdateEntry>& GetUpdateHandlers() const { return m_update; }

private:
    template <class Call>
    bool WalkInput(Call call);

    std::list<RefPtr<DrawHandler>> m_draw;
    std::list<RefPtr<InputHandler>> m_input;
    std::list<UpdateEntry> m_update;
    // Where the last motion went, while the input stack is as it was then.
    bool m_pointerSeen = false;
    int m_pointerX = 0;
    int m_pointerY = 0;
};
