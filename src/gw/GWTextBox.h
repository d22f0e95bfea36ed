#pragma once

// The one-line text field: the player's name in the high-score entry, the
// game number, a puzzle's name. A click (or the owner's Focus) gives it the
// keyboard: its focus handler then sits on top of the input stack, edits
// the text, repeats a held key and pastes the clipboard. The visible text
// scrolls so the caret stays in view.

#include <string>

#include "gw/GWControl.h"
#include "util/SString.h"

class Font;
class Theme;
class TextBoxFocusHandler;

class GWTextBox : public GWControl {
public:
    // Keeps no more bytes than this unless the owner says otherwise: no
    // name or number needs more, and a pasted megabyte would be copied
    // byte by byte into records and replies.
    static constexpr unsigned DEFAULT_MAX_LENGTH = 255;

    // Size (0, 0) until SetSize; empty, caret 0, not focused.
    GWTextBox(Theme* theme, Font* font);

    // Takes the width asked for and the height of the field's middle image.
    void SetSize(const Size& size) override;
    // Focuses the box, then tells the handlers.
    void Click(Application* application, MouseButton button) override;
    void Draw(Application* application, Graphics* graphics) override;

    // Pushes the focus handler; nothing when already focused.
    void Focus(Application* application);
    // Takes the focus handler off the input stack and stops a key repeat;
    // nothing when not focused.
    void LostFocus(Application* application);
    bool IsFocused() const { return m_focusApplication != nullptr; }
    // A box that keeps its focus gives it up only to its owner's LostFocus:
    // not to a press outside it, nor to Return or Escape (whose releases
    // still go on to the dialog). For the one field of a dialog, which a
    // stray click must not leave deaf to the typing.
    void SetKeepsFocus(bool keeps) { m_keepsFocus = keeps; }
    bool KeepsFocus() const { return m_keepsFocus; }

    SString GetText() const { return SString(m_text.data(), static_cast<unsigned>(m_text.size())); }
    // Caret after the last byte; no repaint and no change announced.
    void SetText(SString text);
    unsigned GetCaret() const { return m_caret; }
    void SetMaxLength(unsigned length) { m_maxLength = length; }

    // Each requests a repaint; an edit that changes the text announces it
    // through Changed. Bytes outside 32..126, and bytes past the maximum
    // length, are dropped.
    void AddCharacter(Application* application, char character);
    void DeleteCharacter(Application* application);
    void ForwardDeleteCharacter(Application* application);
    void MoveCursorLeft(Application* application);
    void MoveCursorRight(Application* application);
    // Inserts the text's printable bytes one by one, as if typed.
    void Paste(Application* application, SString text);

    // The hit box in the parent's coordinates, edges included.
    bool HoldsPoint(int x, int y) const;

protected:
    ~GWTextBox() override;

private:
    Theme* m_theme;  // the application's theme, which outlives its screens
    RefPtr<Font> m_font;
    RefPtr<TextBoxFocusHandler> m_focusHandler;
    // Where the focus handler stands while focused, so the box can take it
    // off again when it goes away focused.
    Application* m_focusApplication = nullptr;
    std::string m_text;
    unsigned m_caret = 0;
    unsigned m_maxLength = DEFAULT_MAX_LENGTH;
    bool m_keepsFocus = false;
};

// Applies one key to a box: Delete, Backspace, Right and Left edit and
// move; any other key inserts its character, if it has one.
void Keystroke(Application* application, GWTextBox* box, KeyCode key, char character);
