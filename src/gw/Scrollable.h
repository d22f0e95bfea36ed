#pragma once

// The content side of scrolling: a view onto something taller than its
// area, stepped by a GWScrollbar's arrows and the mouse wheel and moved to
// the fraction its ball shows. The content class derives from this beside
// GWControl and keeps the heights and the range up to date.

#include "util/RefPtr.h"
#include "util/Size.h"
#include "util/Vec3.h"

class Application;
class GWScrollbar;
class ScrollWheelHandler;

class Scrollable {
public:
    Scrollable(const Scrollable&) = delete;
    Scrollable& operator=(const Scrollable&) = delete;

    // Shows the view at `fraction` of the range: 0 the first view, 1 the last.
    virtual void ViewNewScrollLocation(float fraction) = 0;
    virtual Vec3 GetScrollPosition() = 0;
    // Prepares one step: +1 towards the beginning, -1 towards the end. Only
    // the scroll delta is set; the view follows the next ViewNewScrollLocation.
    virtual void ScrollScrollable(int direction) = 0;
    // Back to the first view.
    virtual void ResetScrollable() = 0;

    // The wheel steps the content while the pointer is over its area. The
    // scroll bar must be attached first; enabling again replaces the handler.
    void EnableScrollWheel();
    void DisableScrollWheel();

    GWScrollbar* GetScrollBar() const { return m_scrollBar; }
    // Set by GWScrollbar::SetScrollable and by a bar that goes away.
    void SetScrollBar(GWScrollbar* bar) { m_scrollBar = bar; }

    void SetScrollableBegin(const Vec3& begin) { m_begin = begin; }
    void SetScrollableEnd(const Vec3& end) { m_end = end; }
    const Vec3& GetScrollableBegin() const { return m_begin; }
    const Vec3& GetScrollableEnd() const { return m_end; }
    int GetScrollDeltaAmount() const { return m_scrollDelta; }
    float GetScrollableCurrentHeightLevel() const { return m_contentHeight; }
    float GetScrollableClipHeight() const { return m_clipHeight; }
    void SetScrollableClipHeight(float height) { m_clipHeight = height; }
    const Size& GetScrollableSize() const { return m_size; }
    const Vec3& GetScrollablePosition() const { return m_position; }

protected:
    // The area in logical screen coordinates, which the wheel compares with
    // the pointer.
    Scrollable(Application* application, const Vec3& position, const Size& size);
    // Takes the wheel off the input stack and unlinks the bar, so neither
    // is left pointing at content that is gone.
    ~Scrollable();

    void SetScrollDeltaAmount(int delta) { m_scrollDelta = delta; }
    void SetScrollableCurrentHeightLevel(float height) { m_contentHeight = height; }

private:
    GWScrollbar* m_scrollBar = nullptr;  // unlinked by whichever of the two goes first
    int m_scrollDelta = 0;
    float m_contentHeight = 0;
    float m_clipHeight;
    Size m_size;
    Vec3 m_position;
    Vec3 m_begin;
    Vec3 m_end;
    RefPtr<ScrollWheelHandler> m_wheelHandler;
    Application* m_application;  // outlives every screen's controls
};
