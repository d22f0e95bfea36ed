#pragma once

// The game's way to tell the player something or ask a yes-or-no question:
// a dialog with the message, wrapped to lines of at most 360 pixels, and a
// row of one or two buttons under it, both centred, and the title in its
// frame. Return clicks the first button and Escape the second. While
// shown it frees the mouse (one capture level), so that a box raised during
// play has a cursor, and holds the menu bar, so that no command changes
// what the box is asking about.
//
// Most callers use the static Show, which builds a box, wires their handlers
// to its buttons and lets the box hide and delete itself on either button:
// the caller's handler runs after the box is hidden, so it may show another
// box or change screens.

#include "util/RefPtr.h"
#include "util/SString.h"

class Application;
class GWButton;
class GWDialog;
class GWEventHandler;

class GWMessageBox {
public:
    // The flags: which buttons the box has, and what they read.
    static const unsigned int OK_BUTTON = 1;      // "Ok", or "Yes"
    static const unsigned int CANCEL_BUTTON = 2;  // "Cancel", or "No"
    static const unsigned int YES_NO = 4;         // the buttons read "Yes" and "No"

    // Builds the box hidden. Flags that name no button give one "Ok" button,
    // so the box can always be closed.
    GWMessageBox(Application* application, SString title, SString message, unsigned int flags);
    // Hides the box first when it is shown.
    ~GWMessageBox();
    GWMessageBox(const GWMessageBox&) = delete;
    GWMessageBox& operator=(const GWMessageBox&) = delete;

    // Each does nothing when the box already is shown or hidden, and asks
    // for a repaint when it changes what is on the screen.
    void Show();
    void Hide();
    bool IsShown() const { return m_shown; }

    // Counted by the button; ignored when the box has no such button.
    void AddOkHandler(GWEventHandler* handler);
    void AddCancelHandler(GWEventHandler* handler);

    // A box that lives until one of its buttons is clicked; either handler
    // may be null.
    static void Show(Application* application, SString title, SString message, unsigned int flags,
                     GWEventHandler* okHandler, GWEventHandler* cancelHandler);

private:
    // Holds a box of the static Show from its buttons, so the box goes with
    // its dialog: answered, or dropped with the screen or the program.
    class Owner;

    Application* m_application;
    // A box of the static Show gives up these references once shown, so
    // that the application's stacks alone keep its dialog.
    RefPtr<GWDialog> m_dialog;
    RefPtr<GWButton> m_okButton;
    RefPtr<GWButton> m_cancelButton;
    GWDialog* m_frame;  // the dialog, also once its reference is given up
    bool m_shown = false;
};
