#pragma once

// What the scrolling, list, slider, choice and tab tests share: the widget
// fixture with the scroll bar's images in the theme, a panel on the input
// stack, and input sent through the application's stack as
// the real loop sends it.
//
//   struct MyTest : ::testing::Test, ScrollFixture {};
//   panel->AddControl(bar.Get());
//   MoveTo(305, 110); Press(MOUSE_LEFT); Release(MOUSE_LEFT);

#include "gw/GWPanel.h"
#include "gw/GWScrollbar.h"
#include "gw/GWTestDoubles.h"

struct ScrollFixture : WidgetFixture {
    // The arrow is 13 by 13 as the bar expects; the track image is one row.
    explicit ScrollFixture(int ballWidth = 21)
    {
        theme->SetImage(SCROLL_END_IMAGE, MakeRef<FakeImage>("scroll_end", 13, 13).Get());
        theme->SetImage(SCROLL_MIDDLE_IMAGE, MakeRef<FakeImage>("scroll_middle", 13, 1).Get());
        theme->SetImage(SCROLL_BALL_IMAGE, MakeRef<FakeImage>("scroll_ball", ballWidth, ballWidth).Get());
        app.PushInputHandler(panel.Get());
    }

    // Moves keep the last place, so that moves by a distance can say where
    // they land and how far that was.
    void MoveTo(int x, int y)
    {
        app.GetStacks().DispatchMouseMoved(&app, x, y, x - m_x, y - m_y);
        m_x = x;
        m_y = y;
    }
    // A move whose relative motion (window pixels) differs from the logical
    // distance, as in a window that is not 800 by 600.
    void MoveBy(int logicalX, int logicalY, int windowDx, int windowDy)
    {
        m_x += logicalX;
        m_y += logicalY;
        app.GetStacks().DispatchMouseMoved(&app, m_x, m_y, windowDx, windowDy);
    }
    void Press(MouseButton button) { app.GetStacks().DispatchMousePressed(&app, button, KEYMOD_NONE); }
    void Release(MouseButton button) { app.GetStacks().DispatchMouseReleased(&app, button, KEYMOD_NONE); }
    void Tick(MouseButton wheel)
    {
        Press(wheel);
        Release(wheel);
    }
    size_t InputHandlerCount() { return app.GetStacks().GetInputHandlers().size(); }
    size_t UpdateHandlerCount() { return app.GetStacks().GetUpdateHandlers().size(); }

    RefPtr<GWPanel> panel = MakeRef<GWPanel>();

private:
    int m_x = 0;
    int m_y = 0;
};
