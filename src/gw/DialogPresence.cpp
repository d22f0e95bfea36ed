/*
 * Pushes a dialog's panel, with an optional veil beneath it, and undoes the same steps on hiding.
 * m_panel is both the shown flag and the record of what to remove. The options stay as constructed
 * and are read on both ways, so the mouse and menu bar calls pair up.
 */
#include "gw/DialogPresence.h"

#include "app/Application.h"
#include "gw/GWPanel.h"
#include "gw/ScreenVeil.h"

DialogPresence::DialogPresence(Application* application, int options)
    : m_application(application), m_options(options)
{
    if (m_options & VEIL) {
        m_veil = MakeRef<ScreenVeil>();
    }
}

DialogPresence::~DialogPresence() = default;

bool DialogPresence::Show(GWPanel* panel)
{
    if (m_panel != nullptr) {
        return false;
    }
    // The veil goes on before the panel, so that it covers the screen but not the panel.
    if (m_veil) {
        m_application->PushDrawHandler(m_veil.Get());
    }
    m_application->PushDrawHandler(panel);
    m_application->PushInputHandler(panel);
    if (m_options & FREE_MOUSE) {
        m_application->CaptureMouse(false);
    }
    if (m_options & HOLD_MENU_BAR) {
        m_application->HoldMenuBar(true);
    }
    if (m_options & REPAINT) {
        m_application->Repaint();
    }
    m_panel = panel;
    return true;
}

bool DialogPresence::Hide()
{
    if (m_panel == nullptr) {
        return false;
    }
    // The input stack still holds the panel after this removal, which keeps the pointer good for
    // the next one.
    m_application->RemoveDrawHandler(m_panel);
    m_application->RemoveInputHandler(m_panel);
    if (m_veil) {
        m_application->RemoveDrawHandler(m_veil.Get());
    }
    if (m_options & FREE_MOUSE) {
        m_application->CaptureMouse(true);
    }
    if (m_options & HOLD_MENU_BAR) {
        m_application->HoldMenuBar(false);
    }
    if (m_options & REPAINT) {
        m_application->Repaint();
    }
    m_panel = nullptr;
    return true;
}
