#pragma once

// "Game Number": a text box for the number of the next game and a "Use
// This Game" button (also Return). Digits only: any other character leaves
// the choice as it was; an empty box chooses 0 and a number past
// 2147483647 becomes 2147483647. The main menu makes one for the whole run
// and passes the chosen number on to its model.

#include <functional>

#include "graphics/Font.h"
#include "gw/DialogPresence.h"
#include "gw/GWDialog.h"
#include "gw/GWTextBox.h"
#include "util/RefPtr.h"
#include "util/SString.h"

class Application;

class GameNumDialog {
public:
    // `choose` receives the number the player settles on.
    GameNumDialog(Application* application, std::function<void(int)> choose);
    ~GameNumDialog();
    GameNumDialog(const GameNumDialog&) = delete;
    GameNumDialog& operator=(const GameNumDialog&) = delete;

    // Pushes the dialog and puts the keyboard focus in the box, which
    // still holds the text of last time and keeps the focus until the
    // dialog hides; nothing when already shown.
    void Show();
    // Takes the dialog and the box's focus off the screen; nothing when
    // hidden.
    void Hide();
    bool IsShown() const { return m_presence.IsShown(); }

    // What "Use This Game" does: choose the typed number when it is all
    // digits, then hide and repaint.
    void UseTypedNumber();

    GWDialog* GetDialog() const { return m_dialog.Get(); }
    GWTextBox* GetTextBox() const { return m_textBox.Get(); }

    // The number a text of digits stands for, capped at 2147483647; false
    // for any other character. The empty text is 0.
    static bool ParseGameNumber(const SString& text, int* number);

private:
    Application* m_application;
    std::function<void(int)> m_choose;
    RefPtr<GWDialog> m_dialog;
    RefPtr<GWTextBox> m_textBox;
    DialogPresence m_presence;
};
