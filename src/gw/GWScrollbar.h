#pragma once

// A vertical scroll bar: a track with a ball, and two arrow buttons that it
// owns. The ball is dragged or the track pressed to move the content to the
// ball's fraction of its range; the arrows and the content's wheel step the
// ball by the distance the content reports. The bar keeps no model of the
// content.

#include "asset/ThemeMappings.h"
#include "gw/GWControl.h"
#include "util/RefCounter.h"
#include "util/RefPtr.h"
#include "util/Vec3.h"

class Application;
class GWScrollArrow;
class Scrollable;

// Theme images of the bar (the slider shows them turned a quarter turn).
const ThemeAssetName SCROLL_END_IMAGE = 69;     // the arrow, pointing up
const ThemeAssetName SCROLL_MIDDLE_IMAGE = 70;  // one pixel row of the track
const ThemeAssetName SCROLL_BALL_IMAGE = 71;

// The bar's ball: x -2 and z 1 once placed; y is 5 below the top of its image.
class GWScrollBall : public RefCounter {
public:
    GWScrollBall() = default;

    void SetPosition(const Vec3& position) { m_position = position; }
    const Vec3& GetPosition() const { return m_position; }
    // In the bar's frame.
    void OnDraw(Application* application, Graphics* graphics);

private:
    ~GWScrollBall() override = default;

    Vec3 m_position;
};

class GWScrollbar : public GWControl {
public:
    // The arrows and the ball read theme image 69, which must be loaded.
    explicit GWScrollbar(Application* application);

    // Links the bar and the content both ways; null unlinks.
    void SetScrollable(Scrollable* content);
    Scrollable* GetScrollable() const { return m_scrollable; }
    // Sizes and places the bar, with the up arrow at its top and the down
    // arrow at its bottom.
    void ChangeScrollbarLengthAndPosition(const Vec3& position, const Size& size);
    GWScrollArrow* GetGWScrollArrowUp() const { return m_upArrow.Get(); }
    GWScrollArrow* GetGWScrollArrowDown() const { return m_downArrow.Get(); }
    GWScrollBall* GetScrollBall() const { return m_ball.Get(); }
    void SetIncrementAmount(float increment);
    // The ball back at the top; nobody is told.
    void ResetScrollBar();
    // The ball to the last known pointer position (a press or a drag).
    void MoveScrollBall(Application* application);
    // The ball to `y`, kept within its range, and the content to the
    // fraction that place shows.
    void MoveBallTo(float y);

    const Vec3& GetCurrentMousePosition() const { return m_currentMouse; }
    const Vec3& GetPreviousMousePosition() const { return m_previousMouse; }
    // A drag step: the pointer moved by (dx, dy) in logical units.
    void TrackMouseBy(float dx, float dy);

    // GWControl: these notify no event handler.
    void MouseOut(Application* application) override;
    // The left button moves the ball there and starts a drag.
    void MousePressed(Application* application, MouseButton button) override;
    void MouseReleased(Application* application, MouseButton button) override;
    void MouseMoved(Application* application, int x, int y) override;
    void Draw(Application* application, Graphics* graphics) override;

protected:
    // Unlinks the content (and its wheel) and the arrows, which may outlive the bar.
    ~GWScrollbar() override;

private:
    // The ball's range in the bar's frame; the fraction is (y - top) / bottom.
    float GetBallTop() const;
    float GetBallBottom() const;
    bool HasMoreThanItShows() const;

    Scrollable* m_scrollable = nullptr;  // unlinked by whichever of the two goes first
    RefPtr<GWScrollBall> m_ball;
    RefPtr<GWScrollArrow> m_upArrow;
    RefPtr<GWScrollArrow> m_downArrow;
    int m_offset = 5;  // from the end of the up arrow to the ball's highest place
    Vec3 m_currentMouse;
    Vec3 m_previousMouse;
    Application* m_application;
};
