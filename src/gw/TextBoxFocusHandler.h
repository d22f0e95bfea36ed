#pragma once

// Stands on top of the input stack while its text box is focused: takes
// every key press, repeats a held key, pastes on the release of Ctrl+V or
// Meta+V, and gives the focus up on the release of Return or Escape (which
// then passes on to the dialog) or on a press outside the box, unless the
// box keeps its focus.

#include "app/InputHandler.h"
#include "util/RefPtr.h"

class GWTextBox;
class KeyRepeater;

class TextBoxFocusHandler final : public InputHandler {
public:
    explicit TextBoxFocusHandler(GWTextBox* box);

    bool OnKeyPressed(Application* application, KeyCode key, char character, KeyModifier modifiers) override;
    bool OnKeyReleased(Application* application, KeyCode key, char character, KeyModifier modifiers) override;
    bool OnMousePressed(Application* application, MouseButton button, KeyModifier modifiers) override;
    bool OnMouseReleased(Application* application, MouseButton button, KeyModifier modifiers) override;
    bool OnMouseMoved(Application* application, int x, int y, int dx, int dy) override;

    // Removes the running repeat from the update list, if any.
    void StopRepeat(Application* application);

private:
    ~TextBoxFocusHandler() override;

    GWTextBox* m_box;  // owns this handler
    int m_x = 0;       // the last pointer position, logical screen
    int m_y = 0;
    RefPtr<KeyRepeater> m_repeater;
    bool m_pastePressed = false;  // the last key pressed was Ctrl+V or Meta+V
};
