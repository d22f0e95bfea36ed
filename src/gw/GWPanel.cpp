/*
 * Keeps a list of controls and routes the mouse to one of them. A move searches the list and
 * settles which control is hovered; presses and releases carry no coordinates, so they go to
 * whatever the last move found. A press remembers the hovered control, and the next release clicks
 * it if it is still the hovered one. Since only a move changes the hover, a control that is hidden
 * or removed stays hovered until the pointer moves again.
 */
#include "gw/GWPanel.h"

#include "graphics/Graphics.h"
#include "gw/GWControl.h"
#include "util/Verify.h"

GWPanel::GWPanel() = default;

GWPanel::~GWPanel() = default;

bool GWPanel::OnDraw(Application* application, Graphics* graphics)
{
    // Keeps the panel and its list alive through the loop, should drawing a control drop the last
    // other reference.
    RefPtr<GWPanel> self(this);
    for (auto control = m_controls.rbegin(); control != m_controls.rend(); ++control) {
        if ((*control)->IsVisible()) {
            graphics->PushTransform();
            graphics->Translate((*control)->GetPosition());
            (*control)->Draw(application, graphics);
            graphics->PopTransform();
        }
    }
    return false;
}

bool GWPanel::OnKeyPressed(Application*, KeyCode, char, KeyModifier)
{
    return m_exclusive;
}

bool GWPanel::OnKeyReleased(Application*, KeyCode, char, KeyModifier)
{
    return m_exclusive;
}

// Each mouse operation pins the panel and the control it calls, since a
// handler may hide and drop the panel, or remove and drop the control.
bool GWPanel::OnMouseMoved(Application* application, int x, int y, int, int)
{
    RefPtr<GWPanel> self(this);
    RefPtr<GWControl> found(FindControlAt(x, y));
    if (found != m_hover) {
        RefPtr<GWControl> old = m_hover;
        if (old) {
            old->MouseOut(application);
        }
        // Stored between the two calls: the old control hears MouseOut while it is still the
        // hovered one, and the new one is already recorded when it hears MouseOver.
        m_hover = found;
        if (found) {
            found->MouseOver(application);
        }
    }
    RefPtr<GWControl> hovered = m_hover;
    if (hovered) {
        const Vec3& position = hovered->GetPosition();
        const Vec3& offset = hovered->GetBoundOffset();
        // Converts to the control's own coordinates: a control at x 200 with a bound offset of 50
        // begins at 150, so a pointer at 170 is passed on as 20.
        hovered->MouseMoved(application, static_cast<int>(static_cast<float>(x) - (position.x - offset.x)),
                            static_cast<int>(static_cast<float>(y) - (position.y - offset.y)));
    }
    return m_exclusive;
}

bool GWPanel::OnMousePressed(Application* application, MouseButton button, KeyModifier)
{
    // A wheel tick scrolls what scrolls (its handler stands above the
    // panel) and presses no control, so it can never click one.
    if (IsWheelButton(button)) {
        return m_exclusive || m_hover;
    }
    RefPtr<GWPanel> self(this);
    bool consumed = m_exclusive;
    m_buttonsDown |= button;
    RefPtr<GWControl> hovered = m_hover;
    if (hovered) {
        hovered->MousePressed(application, button);
        m_pressed = m_hover;
        consumed = true;
    } else {
        m_pressed = nullptr;
    }
    return consumed;
}

bool GWPanel::OnMouseReleased(Application* application, MouseButton button, KeyModifier)
{
    if (IsWheelButton(button)) {
        return m_exclusive || m_hover;
    }
    RefPtr<GWPanel> self(this);
    bool consumed = m_exclusive;
    RefPtr<GWControl> hovered = m_hover;
    if (hovered) {
        hovered->MouseReleased(application, button);
        consumed = true;
    }
    RefPtr<GWControl> pressed = m_pressed;
    // The button must also have gone down on this panel. With left and then right pressed over one
    // control, releasing left clicks it and clears m_pressed, so releasing right clicks nothing.
    if (pressed && pressed == m_hover && (m_buttonsDown & button) != 0) {
        pressed->Click(application, button);
        consumed = true;
    }
    m_buttonsDown &= ~static_cast<unsigned>(button);
    m_pressed = nullptr;
    return consumed;
}

void GWPanel::AddControl(GWControl* control)
{
    VERIFY(control != nullptr);
    m_controls.emplace_front(control);
}

void GWPanel::RemoveControl(GWControl* control)
{
    m_controls.remove_if([control](const RefPtr<GWControl>& entry) { return entry == control; });
}

GWControl* GWPanel::FindControlAt(int x, int y) const
{
    for (const RefPtr<GWControl>& control : m_controls) {
        if (control->IsVisible() && control->Contains(static_cast<float>(x), static_cast<float>(y))) {
            return control.Get();
        }
    }
    return nullptr;
}
