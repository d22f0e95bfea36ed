#pragma once

// Puts controls on the screen: a draw handler that draws its visible
// controls and an input handler that turns the mouse into the controls'
// MouseOver, MouseOut, MousePressed, MouseReleased, Click and MouseMoved.
// Its owner shows it by pushing it on the application's draw and input
// stacks and hides it by removing it from both. An exclusive panel
// consumes every input event, so what lies under it is inert.

#include <list>

#include "app/DrawHandler.h"
#include "app/InputHandler.h"
#include "util/RefPtr.h"

class GWControl;

class GWPanel : public DrawHandler, public InputHandler {
public:
    GWPanel();

    // Draws the visible controls, oldest first, each translated to its
    // position. False: handlers pushed before the panel stay visible.
    bool OnDraw(Application* application, Graphics* graphics) override;
    // Keys reach no control through a panel; true when exclusive.
    bool OnKeyPressed(Application* application, KeyCode key, char character, KeyModifier modifiers) override;
    bool OnKeyReleased(Application* application, KeyCode key, char character, KeyModifier modifiers) override;
    // True when a control took the event, or when the panel is exclusive.
    // The wheel's buttons reach no control, though one under the pointer
    // still takes them.
    bool OnMousePressed(Application* application, MouseButton button, KeyModifier modifiers) override;
    bool OnMouseReleased(Application* application, MouseButton button, KeyModifier modifiers) override;
    // True when the panel is exclusive.
    bool OnMouseMoved(Application* application, int x, int y, int dx, int dy) override;

    // In front of every control added earlier: hit first, drawn last. A
    // control added twice is drawn twice.
    virtual void AddControl(GWControl* control);
    // Drops every entry of the control. A control under the pointer or
    // pressed still gets the MouseOut, MouseReleased or Click it is owed:
    // the panel holds it until then.
    virtual void RemoveControl(GWControl* control);

    void SetExclusive(bool exclusive) { m_exclusive = exclusive; }
    bool IsExclusive() const { return m_exclusive; }
    // The newest visible control whose hit box holds the point, or null.
    GWControl* FindControlAt(int x, int y) const;

protected:
    ~GWPanel() override;

private:
    std::list<RefPtr<GWControl>> m_controls;  // newest first
    RefPtr<GWControl> m_hover;    // got MouseOver and no MouseOut since
    RefPtr<GWControl> m_pressed;  // the press began over it; null after a release
    unsigned m_buttonsDown = 0;   // MouseButton bits pressed and not yet released
    bool m_exclusive = false;
};
