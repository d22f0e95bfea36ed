#pragma once

// The base of every widget: a counted object with a position, a hit box
// (position minus bound offset, of the control's size), a visibility flag
// and the handlers that hear about it. A panel translates to the position
// before Draw, so a control draws relative to its own origin.

#include <vector>

#include "app/InputValues.h"
#include "util/RefCounter.h"
#include "util/RefPtr.h"
#include "util/Size.h"
#include "util/Vec3.h"

class Application;
class GWEventHandler;
class Graphics;

class GWControl : public virtual RefCounter {
public:
    virtual void SetSize(const Size& size);
    // The mouse notifications a panel sends, and Changed. By default each
    // tells the handlers, in the order they were added; overrides call the
    // base first, so handlers run before the control changes its look.
    virtual void MouseOver(Application* application);
    virtual void MouseOut(Application* application);
    virtual void Click(Application* application, MouseButton button);
    virtual void MousePressed(Application* application, MouseButton button);
    virtual void MouseReleased(Application* application, MouseButton button);
    // x and y from the hit box's top-left corner; no handler hears moves.
    virtual void MouseMoved(Application* application, int x, int y);
    virtual void Changed();
    virtual void Draw(Application* application, Graphics* graphics) = 0;

    const Vec3& GetPosition() const { return m_position; }
    void SetPosition(const Vec3& position) { m_position = position; }
    const Vec3& GetBoundOffset() const { return m_boundOffset; }
    void SetBoundOffset(const Vec3& offset) { m_boundOffset = offset; }
    const Size& GetSize() const { return m_size; }
    // Neither requests a repaint.
    void SetVisible(bool visible) { m_visible = visible; }
    bool IsVisible() const { return m_visible; }
    // Whether the point is in the hit box: left <= x < left + width, and
    // the same for y, so a control of size (0, 0) is never hit.
    bool Contains(float x, float y) const;

    // Not null; a handler added twice hears every notification twice.
    void AddEventHandler(GWEventHandler* handler);
    // Safe from inside a handler of this control: the walk in progress
    // stops after the handler that is running.
    void ClearEventHandlers();

    // Moves the control along x so that its box is centred on the other's
    // box; y and z stay.
    void CenterRelativeTo(GWControl* other);

protected:
    GWControl();
    ~GWControl() override;

private:
    template <class Call>
    void Notify(Call call);

    std::vector<RefPtr<GWEventHandler>> m_handlers;
    // Counts the clears, so a walk over a copy of the list sees one.
    unsigned m_clears = 0;
    Vec3 m_position;
    Vec3 m_boundOffset;
    Size m_size;
    bool m_visible = true;
};
