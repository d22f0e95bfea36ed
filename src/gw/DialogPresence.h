#pragma once

// Whether a dialog's panel is on the application's stacks, and the one way
// to put it there and take it off: the draw stack first, then the input
// stack, both ways. Dialogs hold one, so that showing twice pushes once and
// hiding leaves nothing behind. Whatever a dialog does besides (focusing a
// field, loading pictures) it does around these calls.

#include "util/RefPtr.h"

class Application;
class GWPanel;
class ScreenVeil;

class DialogPresence {
public:
    // What a change of presence also does.
    enum Option {
        PLAIN = 0,
        REPAINT = 1,    // requests a repaint after each change
        FREE_MOUSE = 2,  // gives up one level of mouse capture while shown
        HOLD_MENU_BAR = 4,  // the menu bar rests while shown
        VEIL = 8,           // hides the screen beneath behind a ScreenVeil while shown
    };

    // `options` combines Option values.
    DialogPresence(Application* application, int options);
    ~DialogPresence();
    DialogPresence(const DialogPresence&) = delete;
    DialogPresence& operator=(const DialogPresence&) = delete;

    // Pushes `panel`; false, and nothing done, when a panel is already shown.
    bool Show(GWPanel* panel);
    // Removes the panel Show pushed; false, and nothing done, when hidden.
    bool Hide();
    bool IsShown() const { return m_panel != nullptr; }

private:
    Application* m_application;  // outlives every dialog of the program
    int m_options;
    RefPtr<ScreenVeil> m_veil;  // with VEIL
    // While shown the stacks hold it, so the plain pointer stays good.
    GWPanel* m_panel = nullptr;
};
