#pragma once

// The small dialog that asks a player with a high score for a name: a line
// of praise, a prompt, a name field and "Ok" (Return) and "Cancel" (Escape).
// Its handler hears the outcome once. The field keeps the keyboard while
// the dialog is up and "Ok" waits for a name, so that only "Cancel" drops
// the score. The creator holds the first reference and lets the handler
// drop it when it reports.

#include "gw/DialogPresence.h"
#include "util/RefCounter.h"
#include "util/RefPtr.h"
#include "util/SString.h"

class Application;
class GWDialog;
class GWTextBox;
class HighScoreEntryDialog;

class HighScoreEntryHandler : public virtual RefCounter {
public:
    virtual void OnNameEntered(HighScoreEntryDialog* dialog, SString name) = 0;
    virtual void OnNameEntryCancel(HighScoreEntryDialog* dialog) = 0;

protected:
    ~HighScoreEntryHandler() override = default;
};

inline constexpr const char* HIGHSCORE_DIALOG_TEXT = "High Score";
inline constexpr const char* HIGHSCORE_DESC_TEXT = "You got a high score!";
inline constexpr const char* HIGHSCORE_PROMPT_TEXT = "Enter your name:";

class HighScoreEntryDialog : public RefCounter {
public:
    static const int FONT_SIZE = 14;
    static const int FIELD_WIDTH = 200;
    // Fits the name line of the menu's high-score box; the table and the
    // score service get no longer name.
    static const unsigned NAME_MAX_LENGTH = 20;

    explicit HighScoreEntryDialog(Application* application);

    void SetHandler(HighScoreEntryHandler* handler) { m_handler = handler; }
    HighScoreEntryHandler* GetHandler() const { return m_handler.Get(); }

    // Show frees the mouse and focuses the name field; Hide takes both
    // back. Each does nothing when the dialog already is so.
    void Show();
    void Hide();
    bool IsShown() const { return m_presence.IsShown(); }
    GWDialog* GetDialog() const { return m_dialog.Get(); }
    GWTextBox* GetTextBox() const { return m_textBox.Get(); }

    // A name has a character other than a space.
    static bool IsName(const SString& text);

protected:
    ~HighScoreEntryDialog() override;

private:
    void BuildDialog();

    Application* m_application;
    RefPtr<GWDialog> m_dialog;
    RefPtr<GWTextBox> m_textBox;
    RefPtr<HighScoreEntryHandler> m_handler;
    DialogPresence m_presence;
};
